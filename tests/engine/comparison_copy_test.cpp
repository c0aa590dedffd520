/*
 * Checks the two texts made from a plan comparison: tab-separated plain text and an HTML table.
 * Entries are typed into a RecordingWindow, read with ReadEntries, priced for the plans by
 * ComparePlans and then rendered. The window's separators are used twice, to read the entries and
 * to write the figures, so a test that changes them has to do so before reading.
 */
#include "engine/comparison_copy.h"

#include <gtest/gtest.h>

#include "engine/plan_comparison.h"
#include "recording_window.h"

namespace {

using engine::PlanComparison;
using engine::PlanTable;
using engine::Vat;

// The worked example, Data 라이트 chosen.
PlanComparison WorkedExample(RecordingWindow& window, Vat vat) {
  // Thirty minutes are 180 call units, and 20,000 packets are 5,000 over 라이트's allowance, so that
  // plan costs 15,000 + 180 × 65 + 5,000 × 1.2 = 32,700, or 35,970 with VAT.
  window.Enter("0", "30", "0", "20000");
  // The rates given to ReadEntries decide which row is marked 선택; the tests that pass {} choose no
  // plan.
  return engine::ComparePlans(
      engine::ReadEntries(engine::Typed(window), PlanTable[1].rates, window.separators), vat);
}

// Plain numbers a spreadsheet reads: no unit, no grouping, the user's decimal
// separator (a German one here); the units go to the header.
TEST(ComparisonCopyTest, PlainTextHasPlainNumbersUnderHeadersWithUnits) {
  RecordingWindow window;
  // The grouping mark comes first, the decimal mark second: the usage line groups 20.000, while
  // the cells stay ungrouped, as in 8250,00.
  window.separators = {".", ","};
  const PlanComparison comparison = WorkedExample(window, Vat::Included);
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
  struct FirstLineCase {
    const char* name;
    const char *hours, *amount;
    bool kilobytes;
    Vat vat;
    std::string line;
  };
  // The entries' decimals are kept in the usage line, and an entry that can't be read puts its
  // error message there instead.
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
    EXPECT_EQ(text.substr(0, text.find('\n')), c.line);
  }
}

// 1.5e308 packets: the dearer packets overflow, and their figures say so.
TEST(ComparisonCopyTest, OverflowedFiguresAreDashes) {
  RecordingWindow window;
  // At 슬림형's 1.5 a packet this is 2.25e308, past the largest double (about 1.8e308); the basic fee
  // and talk charge still have figures.
  window.Enter("0", "0", "0", "1.5e308");
  const std::string text = engine::ComparisonPlainText(
      engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators)),
      window.separators);
  EXPECT_NE(text.find("[데이터 중심] Data 슬림형\t7500.00\t0.00\t—\t—\t\n"), std::string::npos)
      << text;
}

TEST(ComparisonCopyTest, HtmlShowsTheFiguresAsTheWindowDoes) {
  RecordingWindow window;
  const std::string html =
      engine::ComparisonHtml(WorkedExample(window, Vat::Excluded), window.separators);
  // Compares everything before the second plan's row, so the header and the first row must match
  // exactly.
  EXPECT_EQ(html.substr(0, html.find("<tr><td>[데이터 중심] Data 라이트")),
            "<meta charset=\"utf-8\">\n"
            "<p>사용량: 통화 0시간 30분 0초, 데이터 20,000 패킷 (부가세 별도)</p>\n"
            "<table>\n"
            "<tr><th>요금제</th><th>기본료</th><th>음성 통화료</th><th>데이터 사용</th>"
            "<th>총 사용료</th><th>비고</th></tr>\n"
            "<tr><td>[데이터 중심] Data 슬림형</td><td>7,500.00원</td><td>11,700.00원</td>"
            "<td>30,000.00원</td><td>49,200.00원</td><td></td></tr>\n");
  // 레귤러 플러스 has the lowest total, 22,000 + 3,420 + 3,750 = 29,170, hence 최저.
  EXPECT_NE(html.find("<tr><td>[데이터 음성 혼합형] Data 레귤러 플러스</td><td>22,000.00원</td>"
                      "<td>3,420.00원</td><td>3,750.00원</td><td>29,170.00원</td>"
                      "<td>최저</td></tr>\n"),
            std::string::npos)
      << html;
}

}  // namespace
