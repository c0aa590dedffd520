// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words about today's plans: the saving against the user's own plan, the
// working of a file plan's figures, the line that dates a plan file, and why
// a plan file is refused. Each "{}" takes the next value in turn.
#include <string_view>

namespace engine {

// The saving against the plan a file marks as the user's own.
inline constexpr std::string_view kMineSavingSentence = "내 요금제 {}보다 한 달에 {} 아낍니다.";
inline constexpr std::string_view kYearMineSavingSentence =
    "내 요금제 {}보다 {}개월 동안 {} 아낍니다.";

// A file plan's working, figure by figure.
inline constexpr std::string_view kRatePattern = "#,##0.####원";
inline constexpr std::string_view kMonthlyFeeWorking = "월정액 {}";
inline constexpr std::string_view kPercentDiscountWorking = "{} {}%: − {}";  // of the monthly fee
inline constexpr std::string_view kAmountDiscountWorking = "{}: − {}";
inline constexpr std::string_view kDiscountOffWorking = "{}: 끔 (할인하지 않음)";
inline constexpr std::string_view kBasicAfterDiscountsWorking = "할인 뒤 기본료 {}";
inline constexpr std::string_view kBasicFloorWorking = "할인이 월정액보다 많아 기본료는 0원입니다.";
inline constexpr std::string_view kNoVoiceTermsWorking = "통화 요금이 없는 요금제 → {}";
inline constexpr std::string_view kUnlimitedTalkWorking = "통화 무제한 → {}";
// "통화 1,800초 ≤ 기본 제공 100분 (6,000초) → 0.00원"; past them, what is charged.
inline constexpr std::string_view kTalkWithinWorking = "통화 {} ≤ 기본 제공 {}분 ({}) → {}";
inline constexpr std::string_view kTalkBeyondWorking =
    "(통화 {} − 기본 제공 {}분 ({})) × {}/초 = {}";
inline constexpr std::string_view kNoDataTermsWorking = "데이터 요금이 없는 요금제 → {}";
inline constexpr std::string_view kUnlimitedDataWorking = "데이터 무제한 → {}";
inline constexpr std::string_view kQuotaPiece = "{} ({})";  // "7 GB (14,680,064 패킷)"
inline constexpr std::string_view kSlowedDataWorking =
    "기본 제공 {}, 넘으면 {}로 속도 제한, 추가 요금 없음 → {}";
inline constexpr std::string_view kDataWithinWorking = "{} ≤ 기본 제공 {} → {}";
inline constexpr std::string_view kDataBeyondWorking = "({} − 기본 제공 {}) 패킷 × {} = {}";
inline constexpr std::string_view kPricePerMegabytePiece = "{} (1 MB당 {})";
inline constexpr std::string_view kCapReachedWorking = "한 달 상한 {}에 닿아 {}";
inline constexpr std::string_view kCapNotReachedWorking = "한 달 상한 {}";
inline constexpr std::string_view kGigabyteWord = "GB";
inline constexpr std::string_view kKbpsPattern = "#,##0.## kbps";
inline constexpr std::string_view kMbpsPattern = "#,##0.## Mbps";

// The line that names a plan file under the table.
inline constexpr std::string_view kAsOfDate = "{}년 {}월 {}일 기준";
inline constexpr std::string_view kPlanFileSourcePiece = "출처: {}";
inline constexpr std::string_view kRatesMayHaveChanged = "요금이 바뀌었을 수 있습니다";
inline constexpr std::string_view kPlanFileLineJoiner = " · ";

// A plan file refused: where, then why.
inline constexpr std::string_view kPlanFileProblem = "{}행 {}열: {}";
inline constexpr std::string_view kPlanFileTooLarge = "파일이 1 MB보다 큽니다.";
inline constexpr std::string_view kPlanFileNotUtf8 = "UTF-8 텍스트가 아닙니다.";
inline constexpr std::string_view kPlanFileNotToml = "TOML 문법에 맞지 않습니다 ({}).";
inline constexpr std::string_view kPlanFileUnknownKey = "알 수 없는 키입니다: {}";
inline constexpr std::string_view kPlanFileMissingKey = "{} 키가 없습니다.";
inline constexpr std::string_view kPlanFileWrongType = "{}의 값은 {} 형식이어야 합니다.";
inline constexpr std::string_view kPlanFileNegative = "{}의 값은 0 이상이어야 합니다.";
inline constexpr std::string_view kPlanFileTwoKeys = "{} 키와 {} 키는 함께 쓸 수 없습니다.";
inline constexpr std::string_view kPlanFileNewerFormat =
    "이 프로그램보다 새로운 형식입니다 (format = {}). 프로그램을 새 판으로 바꾸세요.";
inline constexpr std::string_view kPlanFileUnknownFormat = "format은 1이어야 합니다.";
inline constexpr std::string_view kPlanFileNameLength = "name은 1자에서 40자까지입니다.";
inline constexpr std::string_view kPlanFileNameTwice = "같은 이름의 요금제가 이미 있습니다: {}";
inline constexpr std::string_view kPlanFileMineTwice =
    "mine = true는 한 요금제에만 쓸 수 있습니다.";
inline constexpr std::string_view kPlanFileTooManyPlans = "요금제가 200개를 넘습니다.";
inline constexpr std::string_view kPlanFileAfterQuota =
    "after_quota의 값은 \"charge\" 또는 \"slow\"여야 합니다.";
inline constexpr std::string_view kPlanFileEitherKey = "{} 또는 {}";  // for kPlanFileMissingKey
// The types kPlanFileWrongType names.
inline constexpr std::string_view kIntegerType = "정수";
inline constexpr std::string_view kNumberType = "수(무한대와 nan이 아닌)";
inline constexpr std::string_view kStringType = "문자열";
inline constexpr std::string_view kDateType = "날짜(예: 2026-12-01)";
inline constexpr std::string_view kBooleanType = "true 또는 false";
inline constexpr std::string_view kTableType = "표";
inline constexpr std::string_view kTableArrayType = "표의 배열([[…]])";

// A field of the plan window that does not read, or breaks a rule of the file.
inline constexpr std::string_view kDraftRequired = "비워 둘 수 없습니다.";
inline constexpr std::string_view kDraftNotANumber = "숫자로 읽을 수 없습니다.";
inline constexpr std::string_view kDraftNegative = "0 이상이어야 합니다.";
inline constexpr std::string_view kDraftNameTwice = "같은 이름의 요금제가 이미 있습니다.";
inline constexpr std::string_view kDraftMineTwice = "내 요금제는 한 요금제에만 고를 수 있습니다.";

// The plan window's list, a column at a time.
inline constexpr std::string_view kSummaryWonPattern = "#,##0.####원";
inline constexpr std::string_view kSummaryAmountPattern = "#,##0.####";
inline constexpr std::string_view kSummaryPercentPattern = "#,##0.####%";
inline constexpr std::string_view kSummaryNone = "없음";
inline constexpr std::string_view kSummaryUnlimited = "무제한";
inline constexpr std::string_view kSummaryMinutes = "{}분";
inline constexpr std::string_view kSummaryQuota = "{} {}";  // "7 GB"
inline constexpr std::string_view kSummarySlowed = "{}, 넘으면 {}";
inline constexpr std::string_view kSummaryPerSecond = "통화 {}/초";
inline constexpr std::string_view kSummaryPerPacket = "데이터 {}/패킷";
inline constexpr std::string_view kSummaryPerMegabyte = "데이터 {}/MB";
inline constexpr std::string_view kSummaryCapped = "{} (상한 {})";
inline constexpr std::string_view kSummaryDiscount = "{} {}";
inline constexpr std::string_view kSummaryOptionalDiscount = "{} {} (선택)";
inline constexpr std::string_view kSummaryJoiner = ", ";

}  // namespace engine
