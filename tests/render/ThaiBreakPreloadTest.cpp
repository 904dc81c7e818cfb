// SPDX-License-Identifier: AGPL-3.0-or-later
// The Thai word-break dictionary read on another thread at start: Qt's own
// word breaking then uses the breaker made there, and without the library
// Qt is left to break as it would have.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QString>
#include <QTextBoundaryFinder>
#include <vector>

#include "ThaiBreakPreload.h"

namespace tavorin::test {
namespace {

std::vector<qsizetype> WordBoundaries(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  std::vector<qsizetype> at;
  for (qsizetype p = finder.toNextBoundary(); p != -1; p = finder.toNextBoundary()) at.push_back(p);
  return at;
}

// "สวัสดีชาวโลก" ("hello, world") is three dictionary words with no space
// between them: สวัสดี | ชาว | โลก. Only the dictionary finds the two
// inner boundaries.
const QString Greeting = QString::fromUtf8("สวัสดีชาวโลก");
const std::vector<qsizetype> GreetingWords = {6, 9, 12};

TEST(ThaiBreakPreload, QtBreaksThaiWordsWithTheBreakerMadeAhead) {
  if (void* lib = dlopen("libthai.so.0", RTLD_NOW | RTLD_LOCAL)) {
    dlclose(lib);
  } else {
    GTEST_SKIP() << "libthai is not installed: Qt breaks Thai text without a dictionary";
  }
  ThaiBreakPreload preload;
  EXPECT_TRUE(preload.Wait());
  EXPECT_TRUE(preload.Wait()) << "a second wait returns the same answer";
  EXPECT_EQ(WordBoundaries(Greeting), GreetingWords);
}

TEST(ThaiBreakPreload, AMissingLibraryLeavesTheBreakingToQt) {
  const std::vector<qsizetype> before = WordBoundaries(Greeting);
  ThaiBreakPreload preload("libtavorin-no-such-thai.so.0");
  EXPECT_FALSE(preload.Wait());
  EXPECT_EQ(WordBoundaries(Greeting), before);
}

}  // namespace
}  // namespace tavorin::test
