// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/comparison_copy.h"

#include <gtest/gtest.h>

#include "engine/comparison/plan_comparison.h"
#include "recording_window.h"

namespace {

using engine::PlanComparison;
using engine::PlanTable;
using engine::Vat;

// The worked example, Data 라이트 chosen.
PlanComparison WorkedExample(RecordingWindow& window, Vat vat) {
  // Half an hour is 180 call units of ten seconds. A test that wants other separators must set
  // them on the window before this call, because ComparePlans gets them only through the entries
  // read here.
  window.Enter("0", "30", "0", "20000");
  return engine::ComparePlans(
      engine::ReadEntries(engine::Typed(window), PlanTable[1].rates, window.separators), vat);
}

// Plain numbers a spreadsheet reads: no unit, no grouping, the user's decimal
// separator (a German one here); the units go to the header.
TEST(ComparisonCopyTest, PlainTextHasPlainNumbersUnderHeadersWithUnits) {
  RecordingWindow window;
  window.separators = {".", ","};
  const PlanComparison comparison = WorkedExample(window, Vat::Included);
  // Data 라이트 with VAT is 15,000 × 1.1 = 16,500, 180 × 65 × 1.1 = 12,870 and 5,000 charged packets
  // × 1.2 × 1.1 = 6,600, together 35,970. The usage line keeps its grouping (20.000) because it is
  // text to read, while the figures drop theirs. A row without a note still ends in a tab, so each
  // row has six columns.
  EXPECT_EQ(engine::ComparisonPlainText(comparison, window.separators),
            "사용량: 통화 0시간 30분 0초, 데이터 20.000 패킷 (부가세 10% 포함)\n"
            "요금제\t기본료(원)\t음성 통화료(원)\t데이터 사용(원)\t총 사용료(원)\t비고\n"
            "[데이터 중심] Data 슬림형\t8250,00\t12870,00\t33000,00\t54120,00\t\n"
            "[데이터 중심] Data 라이트\t16500,00\t12870,00\t6600,00\t35970,00\t선택\n"
            "[데이터 중심] Data 레귤러\t24200,00\t12870,00\t0,00\t37070,00\t\n"
            "[데이터 음성 혼합형] Data 라이트 플러스\t16500,00\t3960,00\t23760,00\t44220,00\t\n"
            "[데이터 음성 혼합형] Data 레귤러 플러스\t24200,00\t3762,00\t4125,00\t32087,00\t최저\n"
            "[데이터 음성 혼합형] Data 프리미엄\t46200,00\t3564,00\t0,00\t49764,00\t\n");
}

TEST(ComparisonCopyTest, FirstLineSaysWhatTheFiguresAreFor) {
  // Each case sets only the hours and the amount; minutes and seconds are 0. The hours must come
  // back as typed, 1.5, and not be turned into 1 hour 30 minutes. With an entry that cannot be
  // read, the error takes the place of the usage.
  struct FirstLineCase {
    const char* name;
    const char *hours, *amount;
    bool kilobytes;
    Vat vat;
    std::string line;
  };
  const FirstLineCase cases[] = {
      {"without VAT", "1.5", "2.25", true, Vat::Excluded,
       "사용량: 통화 1.5시간 0분 0초, 데이터 2.25 KB (부가세 별도)"},
      {"an entry that is not a number", "x", "0", false, Vat::Excluded,
       "입력오류: 음성 사용시간에 숫자만 입력하세요"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow window;
    window.Enter(c.hours, "0", "0", c.amount,
                 c.kilobytes ? engine::DataUnit::Kilobytes : engine::DataUnit::Packets);
    const std::string text = engine::ComparisonPlainText(
        engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators),
                             c.vat),
        window.separators);
    // Only the text before the first line break is compared, so these cases do not depend on the
    // table below it.
    EXPECT_EQ(text.substr(0, text.find('\n')), c.line);
  }
}

// A figure cell as a spreadsheet reads it: the value in "." whatever the
// user's separators, and the text as the plain copy has it.
std::string FigureCell(const std::string& value, const std::string& text) {
  // The value is written twice because spreadsheets look in different places: LibreOffice reads
  // sdval and sdnum, Excel reads x:num and the mso-number-format style. The style attribute is in
  // single quotes because the format inside it needs double ones.
  return "<td sdval=\"" + value + "\" sdnum=\"1033;0;0.00\" x:num=\"" + value +
         "\" style='mso-number-format:\"0\\.00\"'>" + text + "</td>";
}

// 1.5e308 packets: the dearer packets overflow, and their figures say so.
TEST(ComparisonCopyTest, OverflowedFiguresAreDashes) {
  RecordingWindow window;
  // At 1.5원 a packet this is 2.25e308, past the largest double of about 1.8e308. At 0.75원 it is
  // 1.125e308, which still fits, so one comparison has both dashes and very large figures.
  window.Enter("0", "0", "0", "1.5e308");
  const PlanComparison comparison =
      engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators));
  const std::string text = engine::ComparisonPlainText(comparison, window.separators);
  // The basic charge and the talk charge are still known and stay numbers; only the data charge
  // and the total that includes it become dashes.
  EXPECT_NE(text.find("[데이터 중심] Data 슬림형\t7500.00\t0.00\t—\t—\t\n"), std::string::npos)
      << text;
  const std::string html = engine::ComparisonHtml(comparison, window.separators);
  // A dash sits in a bare cell without the number attributes, so a spreadsheet takes it as text
  // and not as a value.
  EXPECT_NE(html.find("<tr><td>[데이터 중심] Data 슬림형</td>" + FigureCell("7500.00", "7500.00") +
                      FigureCell("0.00", "0.00") + "<td>—</td><td>—</td><td></td></tr>\n"),
            std::string::npos)
      << html;
  // A figure too long for plain digits keeps its exponent form both as the value and as the text,
  // and still counts as a number cell.
  EXPECT_NE(html.find(FigureCell("1.125E308", "1.125E308")), std::string::npos) << html;
}

// Plain numbers, as in the plain text, that a spreadsheet adds up whichever
// separators it reads text in (a German user's here); the texts around them stay.
TEST(ComparisonCopyTest, HtmlHasPlainNumbersUnderHeadersWithUnits) {
  RecordingWindow window;
  window.separators = {".", ","};
  const std::string html =
      engine::ComparisonHtml(WorkedExample(window, Vat::Included), window.separators);
  // This compares everything up to the third plan: the head, the usage line, the header row and
  // two whole plan rows. The second one carries the 선택 note. Value and text differ here, 8250.00
  // against 8250,00, so a mix-up of the two would show.
  EXPECT_EQ(html.substr(0, html.find("<tr><td>[데이터 중심] Data 레귤러</td>")),
            "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
            "<head><meta charset=\"utf-8\"></head>\n<body>\n"
            "<p>사용량: 통화 0시간 30분 0초, 데이터 20.000 패킷 (부가세 10% 포함)</p>\n"
            "<table>\n"
            "<tr><th>요금제</th><th>기본료(원)</th><th>음성 통화료(원)</th><th>데이터 사용(원)</th>"
            "<th>총 사용료(원)</th><th>비고</th></tr>\n"
            "<tr><td>[데이터 중심] Data 슬림형</td>" +
                FigureCell("8250.00", "8250,00") + FigureCell("12870.00", "12870,00") +
                FigureCell("33000.00", "33000,00") + FigureCell("54120.00", "54120,00") +
                "<td></td></tr>\n"
                "<tr><td>[데이터 중심] Data 라이트</td>" +
                FigureCell("16500.00", "16500,00") + FigureCell("12870.00", "12870,00") +
                FigureCell("6600.00", "6600,00") + FigureCell("35970.00", "35970,00") +
                "<td>선택</td></tr>\n");
  // A row from the second group with the 최저 note, searched for on its own because the comparison
  // above stops before it.
  EXPECT_NE(html.find("<tr><td>[데이터 음성 혼합형] Data 레귤러 플러스</td>" +
                      FigureCell("24200.00", "24200,00") + FigureCell("3762.00", "3762,00") +
                      FigureCell("4125.00", "4125,00") + FigureCell("32087.00", "32087,00") +
                      "<td>최저</td></tr>\n"),
            std::string::npos)
      << html;
  // The closing tags must end the text, with nothing after them.
  EXPECT_TRUE(html.ends_with("</table>\n</body>\n</html>\n")) << html;
}

// The window shows no figure then, and neither does the copy: no zeros to add up.
TEST(ComparisonCopyTest, AnEntryThatIsNotANumberLeavesTheFiguresEmpty) {
  RecordingWindow window;
  // One unreadable entry is enough to drop the figures of every plan, although the other entries
  // are fine.
  window.Enter("x", "0", "0", "0");
  const PlanComparison comparison =
      engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators));
  const std::string text = engine::ComparisonPlainText(comparison, window.separators);
  // Five tabs follow the name: four empty figures and an empty note, so the columns still line up
  // with the header.
  EXPECT_NE(text.find("\n[데이터 중심] Data 슬림형\t\t\t\t\t\n"), std::string::npos) << text;
  const std::string html = engine::ComparisonHtml(comparison, window.separators);
  EXPECT_NE(html.find("<p>입력오류: 음성 사용시간에 숫자만 입력하세요</p>\n"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<tr><td>[데이터 중심] Data 슬림형</td><td></td><td></td><td></td><td></td>"
                      "<td></td></tr>\n"),
            std::string::npos)
      << html;
  // No cell may carry a number value at all, as an empty-looking cell with a value of 0 would
  // still be added up.
  EXPECT_EQ(html.find("sdval"), std::string::npos) << html;
}

}  // namespace
