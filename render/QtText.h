// SPDX-License-Identifier: AGPL-3.0-or-later
// The core's UTF-8 texts as Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace tavorin {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavorin
