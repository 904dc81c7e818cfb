// SPDX-License-Identifier: AGPL-3.0-or-later
// The window's Thai wording of the core's failures.
#pragma once

#include <QString>

#include "Failure.h"

namespace tavorin {

QString ThaiMessage(const FailureInfo& info);

// The Thai name of a field that a failure names in the program's own
// (English) names: "zone" is เขตเวลา. A name without a Thai one is kept.
QString ThaiFieldName(const std::string& field);

// The limit a zone ("zone"), latitude ("lat") or longitude ("long") may
// not pass, worded to follow "เกิน".
QString ThaiFieldLimit(const std::string& field);

}  // namespace tavorin
