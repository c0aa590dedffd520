// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/usage_as_read.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DataUnit;

// Entries of the longest a field takes, 32,767 characters.
const std::string kLongOne = std::string(32766, '0') + "1";            // 1
const std::string kLongOnePointZero = "1." + std::string(32765, '0');  // 1
// Its 1 stands at the 32,765th decimal place, far below the smallest double, and the entry must
// still read as 0 and not as an error.
const std::string kLongTiny = "0." + std::string(32764, '0') + "1";    // 1e-32765, read as 0
const std::string kLongTwo = std::string(32766, '0') + "2";            // 2
const std::string kLongTooLarge = "1" + std::string(32766, '0');       // past the double range

// UsageAsRead gets only what ReadUsage made of the entries, so the lines show parsed numbers and
// stay short even for an entry of 32,767 characters.
TEST(UsageAsReadTest, SaysTheUsageAsReadInShortLines) {
  struct LinesCase {
    const char* name;
    std::string hours, minutes, seconds, amount;
    DataUnit unit;
    std::string talkTime, dataAmount;
  };
  // An unreadable talk time replaces the first line with an error and leaves the second empty,
  // while an unreadable data amount leaves the talk time line intact. When the conversion
  // overflows, as 1e308 × 2,048 does, the data line keeps the amount in its own unit and drops the
  // packet part. Negative zero shows as plain 0.
  const LinesCase cases[] = {
      {"the worked example", "0", "30", "0", "20000", DataUnit::Packets,
       "음성 통화 사용 시간: 0시간 30분 0초", "데이터 사용량: 20,000 패킷"},
      {"megabytes", "0", "40", "0", "3", DataUnit::Megabytes, "음성 통화 사용 시간: 0시간 40분 0초",
       "데이터 사용량: 3 MB = 6,144 패킷"},
      // 4.5 packets, shown as the fee detail shows packets.
      {"kilobytes", "0", "0", "0", "2.25", DataUnit::Kilobytes,
       "음성 통화 사용 시간: 0시간 0분 0초", "데이터 사용량: 2.25 KB = 5 패킷"},
      {"numbers as read, not as typed", " 01.50 ", "1e1", "-0", "-.5", DataUnit::Packets,
       "음성 통화 사용 시간: 1.5시간 10분 0초", "데이터 사용량: -0.5 패킷"},
      {"entries of 32,767 characters", kLongOne, kLongOnePointZero, kLongTiny, kLongTwo,
       DataUnit::Megabytes, "음성 통화 사용 시간: 1시간 1분 0초",
       "데이터 사용량: 2 MB = 4,096 패킷"},
      {"packets past the double range", "0", "0", "0", "1e308", DataUnit::Megabytes,
       "음성 통화 사용 시간: 0시간 0분 0초", "데이터 사용량: 1E308 MB"},
      {"a talk time that does not read", "0", kLongTooLarge, "0", "x", DataUnit::Packets,
       "입력오류: 음성 사용시간에 숫자만 입력하세요", ""},
      {"a data amount that does not read", "2", "0", "0", kLongTooLarge, DataUnit::Kilobytes,
       "음성 통화 사용 시간: 2시간 0분 0초", "입력오류: 데이터 사용량에 숫자만 입력하세요"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Separators separators;
    // Reading and writing share one set of separators; with different sets, a typed decimal mark
    // could fail to read or come back as another one.
    const engine::UsageLines lines = engine::UsageAsRead(
        engine::ReadUsage({{c.hours, c.minutes, c.seconds, c.amount}, c.unit}, separators),
        separators);
    EXPECT_EQ(lines.talkTime, c.talkTime);
    EXPECT_EQ(lines.dataAmount, c.dataAmount);
  }
}

// Made-up separators of several bytes, so that no default can pass.
TEST(UsageAsReadTest, NumbersUseTheUsersSeparators) {
  // The grouping mark takes three bytes in UTF-8 and the decimal mark two, so code that handles a
  // separator as a single char would fail. The decimal mark is tried in both directions, read from
  // 1·5 and written back, the grouping mark only in output such as 3,072 packets.
  const engine::Separators separators{"\u202f", "·"};
  const engine::UsageLines lines = engine::UsageAsRead(
      engine::ReadUsage({{"1·5", "0", "12345", "1·5"}, DataUnit::Megabytes}, separators),
      separators);
  EXPECT_EQ(lines.talkTime, "음성 통화 사용 시간: 1·5시간 0분 12\u202f345초");
  EXPECT_EQ(lines.dataAmount, "데이터 사용량: 1·5 MB = 3\u202f072 패킷");
}

}  // namespace
