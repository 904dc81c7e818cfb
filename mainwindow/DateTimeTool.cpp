// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DateTimeTool.h"

#include <QStandardPaths>

namespace tavorin {

std::optional<ExternalProgram> FindDateTimeTool(const std::function<bool(const QString&)>& isInstalled) {
  static const ExternalProgram tools[] = {
      {"gnome-control-center", {"datetime"}}, {"systemsettings", {"kcm_clock"}},
      {"kcmshell6", {"kcm_clock"}},           {"kcmshell5", {"clock"}},
      {"cinnamon-settings", {"calendar"}},    {"time-admin", {}},
  };
  for (const ExternalProgram& tool : tools)
    if (isInstalled(tool.program)) return tool;
  return std::nullopt;
}

bool ProgramInstalled(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

}  // namespace tavorin
