// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the engine shows: the display patterns of its figures, its
// warnings and their titles, the words of the plan comparison, and the
// workings that explain the figures.
#include <array>
#include <string_view>

namespace engine {

inline constexpr std::string_view kWonPattern = "#,##0원";
inline constexpr std::string_view kWonCentsPattern = "#,##0.00원";
inline constexpr std::string_view kPacketPattern = "#,##0 패킷";
inline constexpr std::string_view kCallUnitPattern = "#,##0 도수";
// The data charge when no packet is charged: not in "#,##0.00원".
inline constexpr std::string_view kNoDataCharge = "0원";

inline constexpr std::string_view kWarningTitle = "경고";
inline constexpr std::string_view kErrorTitle = "오류";

inline constexpr std::string_view kWrongPlanWarning = "요금제를 잘못 선택하셨습니다";
inline constexpr std::string_view kNoPlanWarning = "요금제를 정확히 선택하세요";
inline constexpr std::string_view kTalkTimeWarning = "입력오류:\n음성 사용시간에 숫자만 입력하세요";
inline constexpr std::string_view kDataAmountWarning =
    "입력오류:\n데이터 사용량에 숫자만 입력하세요";
// The comparison's, for an entry below zero.
inline constexpr std::string_view kNegativeTalkTimeWarning =
    "입력오류:\n음성 사용시간에 0 이상인 수를 입력하세요";
inline constexpr std::string_view kNegativeDataAmountWarning =
    "입력오류:\n데이터 사용량에 0 이상인 수를 입력하세요";

// The plan comparison's table.
inline constexpr std::array<std::string_view, 6> kComparisonColumns{
    "요금제", "기본료", "음성 통화료", "데이터 사용", "총 사용료", "비고"};
inline constexpr std::string_view kLowestTotalNote = "최저";
inline constexpr std::string_view kChosenNote = "선택";  // the plan in force in the main window
inline constexpr std::string_view kOverflowedCell = "—";

// VAT in the comparison: the check box, and the note while it is off.
inline constexpr std::string_view kVatIncludedChoice = "부가세 10% 포함";
inline constexpr std::string_view kVatExcludedNote = "부가세 별도";

// The comparison's table for a spreadsheet: what it is for, then plain numbers
// under headers that carry the unit.
inline constexpr std::string_view kCopyHeading = "사용량: 통화 {}, 데이터 {} ({})";
inline constexpr std::array<std::string_view, 6> kCopyColumns{
    "요금제", "기본료(원)", "음성 통화료(원)", "데이터 사용(원)", "총 사용료(원)", "비고"};

// Data amounts along the comparison's chart, in each unit.
inline constexpr std::string_view kPacketAmountPattern = "#,##0.## 패킷";
inline constexpr std::string_view kKilobyteAmountPattern = "#,##0.## KB";
inline constexpr std::string_view kMegabyteAmountPattern = "#,##0.## MB";

// The comparison's sentences; each "{}" takes the next value in turn.
inline constexpr std::string_view kCheapestSentence = "가장 싼 요금제는 {} ({})입니다.";
inline constexpr std::string_view kSavingSentence = "지금 고른 {}보다 한 달에 {} 아낍니다.";
inline constexpr std::string_view kNoTotalSentence =
    "총 사용료가 너무 커서 요금제를 비교할 수 없습니다.";
inline constexpr std::string_view kCheapestAtAmountSentence = "{}에서 가장 싼 요금제는 {}입니다.";
// "가장 싼 요금제는 0 패킷부터 Data 슬림형, 5,000 패킷부터 Data 라이트입니다."
inline constexpr std::string_view kCheapestAlongSentence = "가장 싼 요금제는 {}입니다.";
inline constexpr std::string_view kCheapestFromPiece = "{}부터 {}";
inline constexpr std::string_view kCheapestNeverChangesSentence =
    "데이터 사용량이 늘어도 가장 싼 요금제는 바뀌지 않습니다.";
inline constexpr std::string_view kListJoiner = ", ";

// The line of the cheapest plan over each range of the data amount:
// "0 ~ 3.73 MB: Data 라이트 플러스 · 3.73 ~ 14.51 MB: Data 레귤러 플러스 (지금 사용량) · …"
inline constexpr std::string_view kRangeStartPattern = "#,##0.##";  // the end carries the unit
inline constexpr std::string_view kBoundedRangePiece = "{} ~ {}: {}";
inline constexpr std::string_view kOpenRangePiece = "{} 이상: {}";
inline constexpr std::string_view kTypedAmountMark = " (지금 사용량)";
inline constexpr std::string_view kRangeJoiner = " · ";

// How far the typed amount is from the next change of the cheapest plan each way:
// "데이터를 0.73 MB 더 쓰면 Data 레귤러 플러스가 더 쌉니다. 1.27 MB 덜 쓰면 …가 더 쌉니다."
// Each piece takes the amount, the plan(s) and the subject particle after them.
inline constexpr std::string_view kHeadroomSentence = "데이터를 {}.";
inline constexpr std::string_view kMoreDataPiece = "{} 더 쓰면 {}{} 더 쌉니다";
inline constexpr std::string_view kLessDataPiece = "{} 덜 쓰면 {}{} 더 쌉니다";
inline constexpr std::string_view kHeadroomJoiner = ". ";
inline constexpr std::string_view kParticleAfterConsonant = "이";
inline constexpr std::string_view kParticleAfterVowel = "가";
inline constexpr std::string_view kParticleAfterOther = "이(가)";  // a name not ending in Hangul

// The comparison chart's tip on a plan's line: its name, an amount and its total there.
inline constexpr std::string_view kLineTip = "{}\n{}: {}";
// A change of the cheapest plan pointed at: its amount, the plan(s) cheapest
// from there, those cheapest before it, and the total there.
inline constexpr std::string_view kCrossingTip =
    "{}부터 가장 싼 요금제: {} (그 전: {})\n총 사용료: {}";

// What each rate of the plan summary means.
inline constexpr std::string_view kBasicRateMeaning = "한 달 기본요금입니다.";
inline constexpr std::string_view kPacketRateMeaning =
    "무료 패킷을 넘게 쓴 데이터 1 패킷(512 Byte)의 요금입니다.";
inline constexpr std::string_view kVoiceRateMeaning = "음성 통화 1 도수(10초)의 요금입니다.";
inline constexpr std::string_view kFreePacketsMeaning = "매달 요금 없이 쓸 수 있는 패킷 수입니다.";

// The workings of the fee detail; each "{}" takes the next value in turn.
inline constexpr std::string_view kBasicWorking = "요금제의 한 달 기본요금 {}";
// Typed quantities and packets, as precise as a working needs them.
inline constexpr std::string_view kWorkingNumberPattern = "#,##0.####";
inline constexpr std::string_view kAmountWithUnit = "{} {}";
// Talk time: "1시간 2분 3초 = 3,723초 = 372.3 도수 (1 도수 = 10초)".
inline constexpr std::string_view kHoursPiece = "{}시간";
inline constexpr std::string_view kMinutesPiece = "{}분";
inline constexpr std::string_view kSecondsPiece = "{}초";
inline constexpr std::string_view kCallUnitCountPattern = "#,##0.##### 도수";
inline constexpr std::string_view kCallUnitsWorking = "{} = {} (1 도수 = 10초)";
inline constexpr std::string_view kPartialUnitsNote = "부분 도수는 올림하지 않습니다.";
inline constexpr std::string_view kCallUnitFigureNote =
    "표시된 {}는 통화 시간을 초로 나타낸 값으로, 도수의 10배입니다.";
inline constexpr std::string_view kVoiceWorking = "{} × {} = {}";
// Packets: "3 MB × 2,048 = 6,144 패킷 (1 MB = 2,048 패킷, 1 패킷 = 512 Byte)".
inline constexpr std::string_view kPacketsWorking = "{} (1 패킷 = 512 Byte)";
inline constexpr std::string_view kPacketConversionWorking =
    "{} × {} = {} ({} = {}, 1 패킷 = 512 Byte)";
inline constexpr std::string_view kConversionFactorPattern = "#,##0";
inline constexpr std::string_view kRoundedPacketsNote =
    "표시된 {}은 소수점 아래를 반올림한 값이며, 요금은 {}으로 계산합니다.";
// Data: "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원".
inline constexpr std::string_view kDataChargedWorking = "({} − 무료 {}) 패킷 × {} = {}";
inline constexpr std::string_view kNoDataChargeWorking = "{} ≤ 무료 {} → {}";
// Sums: "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원"; a negative part
// goes in brackets, and parts that do not add up as shown are never given "=".
inline constexpr std::string_view kPlus = " + ";
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kNotEquals = " ≠ ";
inline constexpr std::string_view kNegativePart = "({})";
inline constexpr std::string_view kRoundedSumNote =
    "각 금액을 0.01원 단위로 반올림해 보여 주므로 합이 맞지 않습니다. "
    "합계는 반올림하기 전의 금액으로 구합니다.";
inline constexpr std::string_view kVatPart = "부가세 {}";
// A figure its step could not reach.
inline constexpr std::string_view kOverflowedWorking =
    "값이 너무 커서 이 금액을 계산할 수 없습니다 (Floating point overflow).";
inline constexpr std::string_view kNotReachedWorking =
    "앞 단계의 값이 너무 커서 여기까지 계산하지 못했습니다.";
// The comparison's working of one plan: each figure under a heading
// "음성 통화료: 11,700.00원", named as the fee detail's captions name it.
inline constexpr std::string_view kWorkingHeading = "{}: {}";
inline constexpr std::string_view kBasicFigureName = "기본료";
inline constexpr std::string_view kCallUnitsFigureName = "도수 사용";
inline constexpr std::string_view kVoiceFigureName = "음성 통화료";
inline constexpr std::string_view kPacketsFigureName = "패킷 사용";
inline constexpr std::string_view kDataFigureName = "데이터 사용";
inline constexpr std::string_view kTotalFigureName = "총 사용료";
// A figure that 계산 would not write as it stands; the last working follows.
inline constexpr std::string_view kOutOfDateNote =
    "이전 계산 결과: 계산한 뒤에 요금제나 입력값이 바뀌었습니다.";

// The usage as read, on the estimate page; each "{}" takes the next value in turn.
inline constexpr std::string_view kEstimateTalkTime = "음성 통화 사용 시간: {}시간 {}분 {}초";
inline constexpr std::string_view kEstimateDataAmount = "데이터 사용량: {} {}";
// In KB or MB, with the packets they make: "데이터 사용량: 3 MB = 6,144 패킷".
inline constexpr std::string_view kEstimateConvertedDataAmount = "데이터 사용량: {} {} = {}";

// A year of usage ("1년 요금 비교"): twelve months of talk time and data
// amount, each plan's total over the months filled, the cheapest month by
// month; each "{}" takes the next value in turn.
inline constexpr std::string_view kYearWindowTitle = "1년 요금 비교";
inline constexpr std::string_view kMonthName = "{}월";
inline constexpr std::string_view kMonthCount = "{}개월";
inline constexpr std::array<std::string_view, 5> kYearColumns{"요금제", "합계", "한 달 평균",
                                                              "가장 싼 달", "비고"};
// What stops the year's figures: the first cell that does not read, in month
// order and talk before data, or a total beyond the double range.
inline constexpr std::string_view kTalkCellProblem = "{}월 통화 시간을 읽을 수 없습니다";
inline constexpr std::string_view kDataCellProblem = "{}월 데이터 사용량을 읽을 수 없습니다";
inline constexpr std::string_view kMonthOverflowProblem =
    "{}월 요금이 너무 커서 계산할 수 없습니다";
inline constexpr std::string_view kSumOverflowProblem =
    "{}월까지 더한 요금이 너무 커서 계산할 수 없습니다";
// Why a cell does not read, as its tip says it.
inline constexpr std::string_view kEmptyCellReason =
    "같은 달의 다른 칸에 값이 있으면 이 칸도 채워야 합니다.";
inline constexpr std::string_view kNotANumberCellReason = "숫자만 입력하세요.";
inline constexpr std::string_view kTooLargeCellReason = "수가 너무 커서 계산할 수 없습니다.";
inline constexpr std::string_view kNegativeCellReason = "0 이상인 수를 입력하세요.";
inline constexpr std::string_view kNoMonthSentence = "사용량을 입력한 달이 없습니다.";
// The year's sentences, said in this order, each only when it applies.
inline constexpr std::string_view kYearCheapestSentence =
    "{}개월 동안 가장 싼 요금제는 {} ({})입니다.";
inline constexpr std::string_view kYearSavingSentence = "지금 고른 {}보다 {}개월 동안 {} 아낍니다.";
// "한 달 평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 …이지만,
// 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다."
inline constexpr std::string_view kAverageMonthSentence =
    "한 달 평균 사용량({})에서 가장 싼 요금제는 {}이지만, 달마다 계산하면 {}개월 동안 {} 더 "
    "듭니다.";
inline constexpr std::string_view kAverageUsagePiece = "통화 {}, 데이터 {}";
inline constexpr std::string_view kMinutesPattern = "#,##0.##분";
// A month's tip: "3월: 통화 90분, 데이터 1 MB (부가세 별도)", then a line per plan.
inline constexpr std::string_view kMonthFiguresHeading = "{}: 통화 {}, 데이터 {} ({})";
inline constexpr std::string_view kMonthPlanFigure = "{}: {}";
inline constexpr std::string_view kMonthCheapestFigure = "{}: {} ({})";
inline constexpr std::string_view kMostMonthsSentence =
    "가장 싼 달이 가장 많은 요금제는 {} ({})입니다.";

// The year as a CSV file: a header, then a line per month filled.
inline constexpr std::string_view kCsvMonthHeader = "월";
inline constexpr std::string_view kCsvTalkHeader = "통화 시간(분)";
inline constexpr std::string_view kCsvDataHeader = "데이터 사용량({})";  // the unit word
inline constexpr std::string_view kTalkCellName = "통화 시간";
inline constexpr std::string_view kDataCellName = "데이터 사용량";
// A file that is no text, refused whole.
inline constexpr std::string_view kCsvUtf16 =
    "CSV 파일이 아닙니다. UTF-16으로 저장된 파일입니다. UTF-8로 저장해서 여세요.";
inline constexpr std::string_view kCsvNulBytes =
    "CSV 파일이 아닙니다. 글자가 아닌 바이트(NUL)가 들어 있습니다.";
inline constexpr std::string_view kCsvNotUtf8 =
    "CSV 파일이 아닙니다. UTF-8 글자가 아닌 바이트가 들어 있습니다. UTF-8로 저장해서 여세요.";
// A file refused: its line, then why.
inline constexpr std::string_view kCsvLineProblem = "{}번째 줄: {}";
inline constexpr std::string_view kCsvMissingColumn =
    "첫 줄에 {} 칸이 없습니다. 첫 줄에는 \"월,통화 시간(분),데이터 사용량(MB)\"처럼 월, 통화 "
    "시간(분), 데이터 사용량(패킷, KB, MB 또는 GB) 칸의 이름이 있어야 합니다.";
inline constexpr std::string_view kCsvMonthColumn = "월";
inline constexpr std::string_view kCsvNoUnit =
    "데이터 칸의 이름에 단위가 없습니다: \"{}\" (패킷, KB, MB 또는 GB)";
inline constexpr std::string_view kCsvColumnCount = "칸이 {}개입니다. {}칸은 있어야 합니다.";
inline constexpr std::string_view kCsvTooManyFields = "칸이 {}개를 넘습니다.";
inline constexpr std::string_view kCsvNotAMonth =
    "월을 읽을 수 없습니다: \"{}\" (1부터 12까지, 또는 1월부터 12월까지)";
inline constexpr std::string_view kCsvMonthTwice = "{}월이 {}번째 줄에 이미 있습니다.";
inline constexpr std::string_view kCsvNotANumber =
    "{}을 숫자로 읽을 수 없습니다: \"{}\" (소수점은 \"{}\")";
inline constexpr std::string_view kCsvNegative = "{}이 음수입니다: \"{}\"";
inline constexpr std::string_view kCsvTooLong = "{}이 {}자로 너무 깁니다: \"{}\" ({}자까지)";
inline constexpr std::string_view kCsvTooManyMonths = "달이 12개를 넘습니다.";
inline constexpr std::string_view kCsvOpenQuote = "따옴표가 닫히지 않았습니다.";
inline constexpr std::string_view kCsvTextAfterQuote =
    "닫는 따옴표 바로 뒤에는 칸 구분자나 줄바꿈만 올 수 있습니다.";

// A block pasted from a spreadsheet that does not fit where it was pasted.
inline constexpr std::string_view kPasteEmpty = "붙여 넣을 내용이 없습니다.";
inline constexpr std::string_view kPasteTooManyRows =
    "{}줄을 붙여 넣을 수 없습니다. {}월부터는 {}개월만 남았습니다.";
inline constexpr std::string_view kPasteTooManyColumns =
    "{}칸짜리 줄은 붙여 넣을 수 없습니다. 통화 시간과 데이터 사용량, 두 칸까지만 붙여 넣을 수 "
    "있습니다.";
inline constexpr std::string_view kPasteTwoColumnsIntoData =
    "두 칸짜리 줄은 통화 시간 칸에서 붙여 넣으세요. 데이터 사용량 칸 오른쪽에는 칸이 없습니다.";
inline constexpr std::string_view kPasteMonthTwice = "{}월이 두 번 있습니다.";
inline constexpr std::string_view kPasteTooLong =
    "{}번째 줄 {}번째 칸이 {}자로 너무 깁니다: \"{}\" (한 칸에 {}자까지)";
inline constexpr std::string_view kPasteUnequalRows =
    "{}번째 줄은 {}칸이고 첫 줄은 {}칸입니다. 모든 줄의 칸 수가 같아야 합니다.";

// The year for a spreadsheet: what it is for, the months, then the plans,
// with plain numbers under headers that carry the unit.
inline constexpr std::string_view kYearCopyHeading = "1년 요금 비교: {} ({})";  // months, VAT
inline constexpr std::array<std::string_view, 4> kYearCopyMonthColumns{
    "월", "통화 시간(분)", "데이터 사용량({})", "그 달 최저"};
inline constexpr std::array<std::string_view, 5> kYearCopyPlanColumns{
    "요금제", "합계(원)", "한 달 평균(원)", "가장 싼 달", "비고"};

}  // namespace engine
