// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "ChartTexts.h"
#include "Utf8Text.h"

namespace tavorin {
namespace {

TEST(HeaderStartTexts, SayNothingIsCastYet) {
  const HeaderLabelTexts natal = {"ดวงกำเนิด -", "วันเดือนปี -", "เวลา -", "เขตเวลา -", "แลตติจูด -", "ลองกิจูด -"};
  HeaderLabelTexts transit = natal;
  transit[0] = "ดวงจร -";
  EXPECT_EQ(HeaderStartTexts(false), natal);
  EXPECT_EQ(HeaderStartTexts(true), transit);
}

TEST(HeaderTexts, JoinEachPrefixAndOneBlankToItsField) {
  TChartWin chart;
  chart.Entry.Name = "นายทดสอบ";
  chart.Entry.TimeText = " 9.05.07";  // one-digit hour keeps its blank
  chart.Entry.ZoneText = "105.00E";
  chart.Entry.LatText = "13.45N";
  chart.Entry.LongText = "100.30E";
  chart.Entry.Place = "กรุงเทพฯ";                // kept with the chart, shown nowhere
  chart.DateCaption = "05 กุมภาพันธ์ 2543(2000)";  // 24 characters, the longest there is

  const HeaderLabelTexts expected = {"ดวงกำเนิด นายทดสอบ", "วันที่ 05 กุมภาพันธ์ 2543(2000)",
                                     "เวลา  9.05.07",     "เขตเวลา 105.00E",
                                     "แลตติจูด 13.45N",     "ลองกิจูด 100.30E"};
  EXPECT_EQ(HeaderTexts(chart, false), expected);
  const HeaderLabelTexts transit = HeaderTexts(chart, true);
  EXPECT_EQ(transit[0], "ดวงจร นายทดสอบ");
  EXPECT_TRUE(std::equal(transit.begin() + 1, transit.end(), expected.begin() + 1));
}

TEST(HeaderTexts, ShowANameOfFullCapacityWholeAndAnEmptyNameAsThePrefixAlone) {
  TChartWin chart;
  const std::string thirty = "กขคฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภ";
  ASSERT_EQ(CharCount(thirty), 30u);
  chart.Entry.Name = thirty;
  EXPECT_EQ(HeaderTexts(chart, false)[0], "ดวงกำเนิด " + thirty);
  EXPECT_EQ(HeaderTexts(chart, true)[0], "ดวงจร " + thirty);
  chart.Entry.Name = "";
  EXPECT_EQ(HeaderTexts(chart, false)[0], "ดวงกำเนิด ");
  EXPECT_EQ(HeaderTexts(chart, true)[0], "ดวงจร ");
}

}  // namespace
}  // namespace tavorin
