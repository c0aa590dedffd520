// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The usage as the calculator read it from the entries, in words: what the
// estimate page says under its usage heading.
#include <string>

#include "engine/fee/usage_reading.h"
#include "engine/number/number_format.h"

namespace engine {

struct UsageLines {
  std::string talkTime;
  std::string dataAmount;
};

// The talk time of `reading` ("음성 통화 사용 시간: 0시간 30분 0초") and its
// data amount, in packets "데이터 사용량: 20,000 패킷", in KB or MB with the
// packets they make "데이터 사용량: 3 MB = 6,144 패킷". Every number is rendered
// with `separators` (kWorkingNumberPattern; the packets as the fee detail
// shows them), never copied from the entry, so a line stays short whatever
// was typed; packets past the double range are left out. For an entry that
// does not read, its line is the calculator's message for it, on one line;
// after a talk-time problem the data amount, never read, is empty.
UsageLines UsageAsRead(const UsageReading& reading, const Separators& separators);

}  // namespace engine
