// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FormFonts.h"

#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace tavorin {

bool IsSmallFacedThaiFamily(const QString& family) {
  static const QStringList families = {"AngsanaUPC",  "Angsana New",  "CordiaUPC",    "Cordia New",
                                       "EucrosiaUPC", "BrowalliaUPC", "Browallia New"};
  return families.contains(family, Qt::CaseInsensitive);
}

namespace {

// Whether fontconfig puts another face in the place of a small-faced
// family. The family is installed or it is not, so the answer is the same
// for every size and style: it is asked once per family, and of the size
// the stand-in would be drawn at, so that the face loaded to answer it is
// the one the text then uses.
bool StandsIn(const QFont& smaller, const QString& family) {
  static std::mutex mutex;
  static QHash<QString, bool> answers;
  const QString key = family.toCaseFolded();
  const std::lock_guard lock(mutex);
  if (const auto known = answers.constFind(key); known != answers.constEnd()) return *known;
  const bool standsIn = QFontInfo(smaller).family().compare(family, Qt::CaseInsensitive) != 0;
  answers.insert(key, standsIn);
  return standsIn;
}

}  // namespace

QFont FormFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  // Hinted as Debian's default (slight: vertical only) also when a screen
  // scale factor is set, where Qt would otherwise drop hinting: the same
  // text at one pixel per unit on every screen (the window image).
  font.setHintingPreference(QFont::PreferVerticalHinting);
  if (IsSmallFacedThaiFamily(family)) {
    QFont smaller = font;
    smaller.setPixelSize(std::max(1, static_cast<int>(pixelSize * SubstituteScale)));
    if (StandsIn(smaller, family)) return smaller;
  }
  return font;
}

}  // namespace tavorin
