// SPDX-License-Identifier: AGPL-3.0-or-later
// The desktop's own tool for setting the system's date and time.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavorin {

struct ExternalProgram {
  QString program;
  QStringList arguments;
  friend bool operator==(const ExternalProgram&, const ExternalProgram&) = default;
};

// The first installed of the date and time settings of the common desktops
// (GNOME, KDE Plasma 6 and 5, Cinnamon, the older GNOME and MATE tool), as
// a fixed program with fixed arguments; none when none is installed.
std::optional<ExternalProgram> FindDateTimeTool(const std::function<bool(const QString&)>& isInstalled);

// Whether a program of that name is on the search path.
bool ProgramInstalled(const QString& program);

}  // namespace tavorin
