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
inline constexpr std::string_view kCopyButton = "표 복사";
inline constexpr std::string_view kCopiedNote = "표를 복사했습니다.";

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
inline constexpr std::string_view kCheapestRangesName = "구간별 최저 요금제";
inline constexpr std::string_view kRangeStartPattern = "#,##0.##";  // the end carries the unit
inline constexpr std::string_view kBoundedRangePiece = "{} ~ {}: {}";
inline constexpr std::string_view kOpenRangePiece = "{} 이상: {}";
inline constexpr std::string_view kTypedAmountMark = " (지금 사용량)";
inline constexpr std::string_view kRangeJoiner = " · ";

// The comparison chart's tip on a plan's line: its name, an amount and its total there.
inline constexpr std::string_view kLineTip = "{}\n{}: {}";
// Puts the chart back to the axes fitted to the usage after zooming.
inline constexpr std::string_view kFitAllCaption = "전체 보기";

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
inline constexpr std::string_view kWorkingPaneName = "계산 근거";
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

// The estimate on paper, printed or saved as a PDF; each "{}" takes the next
// value in turn.
inline constexpr std::string_view kProgramName = "WOLU PDA 전용 요금 계산기";
inline constexpr std::string_view kEstimateTitle = "요금 견적서";
inline constexpr std::string_view kEstimateDate = "작성일: {}";
// Today, as a Korean reader writes a date, whatever the locale.
inline constexpr std::string_view kEstimateDay = "{}년 {}월 {}일";  // year, month, day
inline constexpr std::string_view kEstimatePlanHeading = "선택한 요금제";
inline constexpr std::string_view kNoPlanChosen = "요금제 미선택";
// The plan summary's four rates, in the order basic, packet, voice, free packets.
inline constexpr std::array<std::string_view, 4> kEstimateRateCaptions{"기본요금", "데이터 (패킷)",
                                                                       "음성(도수)", "무료패킷"};
inline constexpr std::string_view kEstimateUsageHeading = "사용량";
inline constexpr std::string_view kEstimateTalkTime = "음성 통화 사용 시간: {}시간 {}분 {}초";
inline constexpr std::string_view kEstimateDataAmount = "데이터 사용량: {} {}";
inline constexpr std::string_view kEstimateDetailHeading = "상세 요금 내역";
// The fee detail's figures on paper, in the order of kFeeDetailLabels; the
// large total repeats the detail's total, so it has none.
inline constexpr std::array<std::string_view, 7> kEstimateDetailCaptions{
    "기본료", "도수 사용", "음성 통화료", "패킷 사용", "데이터 사용", "", "총 사용료"};
inline constexpr std::string_view kEstimateComparisonHeading = "요금제 비교";
inline constexpr std::string_view kEstimateChartHeading = "데이터 사용량에 따른 요금제별 총 사용료";
inline constexpr std::string_view kEstimateFooter = "{} {}";  // the program's name, its version

// Printing and saving the estimate.
inline constexpr std::string_view kPrintButton = "인쇄…";
inline constexpr std::string_view kSavePdfButton = "PDF로 저장…";
inline constexpr std::string_view kSavePdfTitle = "PDF로 저장";
inline constexpr std::string_view kPdfFileName = "요금견적-{}.pdf";  // the date, YYYY-MM-DD
inline constexpr std::string_view kPdfFilter = "PDF 문서 (*.pdf)";
inline constexpr std::string_view kPreviewShortcutDescription =
    "Ctrl+P: 요금 견적서를 인쇄하기 전에 미리 봅니다.";
inline constexpr std::string_view kSaveFailedMessage =
    "PDF를 저장하지 못했습니다.\n{}\n{}";  // path, reason
inline constexpr std::string_view kPathIsFolderReason = "같은 이름의 폴더가 있습니다.";
inline constexpr std::string_view kNoFolderReason = "폴더가 없습니다.";
inline constexpr std::string_view kNameTooLongReason = "파일 이름이 너무 깁니다.";
inline constexpr std::string_view kFolderNotWritableReason = "폴더에 파일을 만들 수 없습니다 ({}).";
inline constexpr std::string_view kWriteFailedReason =
    "파일을 끝까지 쓰지 못했습니다. 디스크 공간을 확인하세요 ({}).";
inline constexpr std::string_view kPrintSystemSilentMessage =
    "프린터 목록을 가져오지 못했습니다. 인쇄 시스템(CUPS)이 응답하지 않습니다.\n잠시 뒤에 다시 "
    "시도하거나 \"PDF로 저장…\"으로 저장하세요.";
inline constexpr std::string_view kPrintFailedMessage =
    "인쇄하지 못했습니다.\n{}\n{}";  // the printer, the print system's reason
inline constexpr std::string_view kNoPrinterMessage =
    "사용할 수 있는 프린터가 없습니다.\n프린터를 설치하거나 \"PDF로 저장…\"으로 저장하세요.";

}  // namespace engine
