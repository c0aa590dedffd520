// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_copy.h"

#include <gtest/gtest.h>

namespace {

using engine::Separators;
using engine::Vat;

// February: 30 minutes, 2 MB; May: 30 minutes, 30.5 MB.
engine::YearComparison TwoMonths(const Separators& separators, Vat vat = Vat::Excluded) {
  engine::YearInput input{.cells = {},
                          .unit = engine::DataUnit::Megabytes,
                          .chosen = engine::PlanTable[5].rates,
                          .separators = separators,
                          .vat = vat};
  input.cells[1] = {"30", "2"};
  input.cells[4] = {"30", separators.decimal == "," ? "30,5" : "30.5"};
  return engine::CompareYear(input);
}

// Plain numbers a spreadsheet adds up: no grouping, no unit, the user's
// decimal separator (a German one here); the units go to the headers.
TEST(YearCopyTest, PlainTextHasTheMonthsThePlansAndTheSentence) {
  const Separators german{".", ","};
  const engine::YearComparison year = TwoMonths(german);
  EXPECT_EQ(engine::YearPlainText(year, german),
            "1년 요금 비교: 2개월 (부가세 별도)\n"
            "월\t통화 시간(분)\t데이터 사용량(MB)\t그 달 최저\n"
            "2월\t30\t2\tData 라이트 플러스\n"
            "5월\t30\t30,5\tData 프리미엄\n"
            "\n"
            "요금제\t합계(원)\t한 달 평균(원)\t가장 싼 달\t비고\n"
            "[데이터 중심] Data 슬림형\t138240,00\t69120,00\t0\t\n"
            "[데이터 중심] Data 라이트\t110356,80\t55178,40\t0\t\n"
            "[데이터 중심] Data 레귤러\t91748,00\t45874,00\t0\t\n"
            "[데이터 음성 혼합형] Data 라이트 플러스\t112272,00\t56136,00\t1\t\n"
            "[데이터 음성 혼합형] Data 레귤러 플러스\t86438,00\t43219,00\t0\t최저, 선택\n"
            "[데이터 음성 혼합형] Data 프리미엄\t90480,00\t45240,00\t1\t\n"
            "\n" +
                year.summary + "\n");
}

// A figure's HTML cell as a spreadsheet reads it: its value in "." whatever
// the user's separators, its number format, and the text the plain copy has.
std::string NumberCell(const std::string& value, const std::string& text, const std::string& format,
                       const std::string& excelFormat) {
  return "<td sdval=\"" + value + "\" sdnum=\"1033;0;" + format + "\" x:num=\"" + value +
         "\" style='mso-number-format:" + excelFormat + "'>" + text + "</td>";
}

// The HTML cells carry the same plain numbers, as numbers to a spreadsheet in
// any locale (a German user's here), so a paste gives numbers too.
TEST(YearCopyTest, HtmlHasTheSameCells) {
  const Separators german{".", ","};
  const engine::YearComparison year = TwoMonths(german, Vat::Included);
  const std::string html = engine::YearHtml(year, german);
  EXPECT_EQ(html.substr(0, html.find("<tr><td>5월")),
            "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
            "<head><meta charset=\"utf-8\"></head>\n<body>\n"
            "<p>1년 요금 비교: 2개월 (부가세 10% 포함)</p>\n"
            "<table>\n"
            "<tr><th>월</th><th>통화 시간(분)</th><th>데이터 사용량(MB)</th><th>그 달 최저</th>"
            "</tr>\n"
            "<tr><td>2월</td>" +
                NumberCell("30", "30", "General", "General") +
                NumberCell("2", "2", "General", "General") + "<td>Data 라이트 플러스</td></tr>\n");
  EXPECT_NE(html.find(NumberCell("30.5", "30,5", "General", "General")), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td>[데이터 음성 혼합형] Data 레귤러 플러스</td>" +
                      NumberCell("95081.80", "95081,80", "0.00", "\"0\\.00\"") +
                      NumberCell("47540.90", "47540,90", "0.00", "\"0\\.00\"") +
                      NumberCell("0", "0", "0", "\"0\"") + "<td>최저, 선택</td></tr>\n"),
            std::string::npos)
      << html;
  EXPECT_TRUE(html.ends_with("</table>\n<p>" + year.summary + "</p>\n</body>\n</html>\n")) << html;
}

TEST(YearCopyTest, WithoutFiguresOnlyTheMessageIsCopied) {
  const Separators english;
  engine::YearInput input{};
  input.cells[0] = {"x", "1"};
  EXPECT_EQ(engine::YearPlainText(engine::CompareYear(input), english),
            "1월 통화 시간을 읽을 수 없습니다\n");
  EXPECT_EQ(engine::YearHtml(engine::CompareYear(engine::YearInput{}), english),
            "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
            "<head><meta charset=\"utf-8\"></head>\n<body>\n"
            "<p>사용량을 입력한 달이 없습니다.</p>\n</body>\n</html>\n");
}

}  // namespace
