// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the comparison module itself shows: the comparison window's
// captions, names for screen readers and notes, its chart's titles, the
// estimate page's headings and the dialogs and boxes of printing and saving.
// The figures, their sentences and workings are the engine's
// (engine/words/texts.h). "&" marks a caption's Alt+letter; each "{}" takes the
// next value in turn.
#include <array>
#include <string_view>

namespace ui {

inline constexpr std::string_view kVatBoxCaption = "부가세 10% 포함(&V)";
inline constexpr std::string_view kCopyButtonCaption = "표 복사(&C)";
inline constexpr std::string_view kCopiedNote = "표를 복사했습니다.";
inline constexpr std::string_view kFitAllCaption = "전체 보기(&F)";
inline constexpr std::string_view kPrintCaption = "인쇄(&P)…";
inline constexpr std::string_view kSavePdfCaption = "PDF로 저장(&D)…";

// Today's plans from a plan file, beside the six.
inline constexpr std::string_view kOpenPlanFileCaption = "요금제 파일 열기(&L)…";
inline constexpr std::string_view kClosePlanFileCaption = "요금제 파일 닫기(&K)";
inline constexpr std::string_view kOpenPlanFileTitle = "요금제 파일 열기";
inline constexpr std::string_view kPlanFileFilter = "요금제 파일 (*.toml)";
inline constexpr std::string_view kPlanFileOpenFailed =
    "요금제 파일을 열지 못했습니다.\n{}\n{}";                         // path, why
inline constexpr std::string_view kDiscountSwitchCaption = "{}: {}";  // the plan, the discount
inline constexpr std::string_view kPlanFileLineName = "요금제 파일";

// What a screen reader calls the parts that have no caption.
inline constexpr std::string_view kTableName = "요금제 비교 표";
inline constexpr std::string_view kWorkingPaneName = "계산 근거";
inline constexpr std::string_view kCheapestRangesName = "구간별 최저 요금제";
inline constexpr std::string_view kChartName = "요금제별 총 사용료 그래프";

// The chart's axes.
inline constexpr std::string_view kTotalAxisTitle = "총 사용료 (원)";
inline constexpr std::string_view kAmountAxisTitle = "데이터 사용량";

// The estimate on paper, printed or saved as a PDF.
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
inline constexpr std::string_view kEstimateDetailHeading = "상세 요금 내역";
// The fee detail's figures on paper, in the order of kFeeDetailLabels; the
// large total repeats the detail's total, so it has none.
inline constexpr std::array<std::string_view, 7> kEstimateDetailCaptions{
    "기본료", "도수 사용", "음성 통화료", "패킷 사용", "데이터 사용", "", "총 사용료"};
inline constexpr std::string_view kEstimateComparisonHeading = "요금제 비교";
inline constexpr std::string_view kEstimateChartHeading = "데이터 사용량에 따른 요금제별 총 사용료";
inline constexpr std::string_view kEstimateFooter = "{} {}";  // the program's name, its version

// Printing and saving the estimate.
inline constexpr std::string_view kSavePdfTitle = "PDF로 저장";
inline constexpr std::string_view kPdfFileName = "요금견적-{}.pdf";  // the date, YYYY-MM-DD
inline constexpr std::string_view kPdfFilter = "PDF 문서 (*.pdf)";
inline constexpr std::string_view kSaveFailedMessage =
    "PDF를 저장하지 못했습니다.\n{}\n{}";  // path, reason
inline constexpr std::string_view kPathIsFolderReason = "같은 이름의 폴더가 있습니다.";
inline constexpr std::string_view kNoFolderReason = "폴더가 없습니다.";
// A file chosen to open that is not read.
inline constexpr std::string_view kFileTooLargeReason =
    "파일이 너무 큽니다. {}까지 열 수 있습니다.";
inline constexpr std::string_view kFolderNotFileReason = "폴더입니다. 파일을 고르세요.";
inline constexpr std::string_view kFifoNotFileReason =
    "파이프(FIFO)라서 열 수 없습니다. 일반 파일을 고르세요.";
inline constexpr std::string_view kSocketNotFileReason =
    "소켓이라서 열 수 없습니다. 일반 파일을 고르세요.";
inline constexpr std::string_view kDeviceNotFileReason =
    "장치 파일이라서 열 수 없습니다. 일반 파일을 고르세요.";
inline constexpr std::string_view kOtherNotFileReason = "일반 파일이 아니라서 열 수 없습니다.";
inline constexpr std::string_view kNameTooLongReason = "파일 이름이 너무 깁니다.";
inline constexpr std::string_view kFolderNotWritableReason = "폴더에 파일을 만들 수 없습니다 ({}).";
inline constexpr std::string_view kWriteFailedReason =
    "파일을 끝까지 쓰지 못했습니다. 디스크 공간을 확인하세요 ({}).";
inline constexpr std::string_view kPrintSystemSilentMessage =
    "프린터 목록을 가져오지 못했습니다. 인쇄 시스템(CUPS)이 응답하지 않습니다.\n잠시 뒤에 다시 "
    "시도하거나 \"PDF로 저장…\"으로 저장하세요.";
inline constexpr std::string_view kPrintFailedMessage =
    "인쇄하지 못했습니다.\n{}\n{}";  // the printer, the print system's reason
inline constexpr std::string_view kPrintJobSilentMessage =
    "인쇄하지 못했습니다. 인쇄 시스템(CUPS)이 응답하지 않습니다.\n잠시 뒤에 다시 시도하거나 "
    "\"PDF로 저장…\"으로 저장하세요.";
inline constexpr std::string_view kPrinterChoiceTitle = "인쇄";
inline constexpr std::string_view kPrinterListCaption = "프린터(&R):";
inline constexpr std::string_view kCopiesCaption = "매수(&C):";
inline constexpr std::string_view kPrintAnswer = "인쇄";
inline constexpr std::string_view kNoPrinterMessage =
    "사용할 수 있는 프린터가 없습니다.\n프린터를 설치하거나 \"PDF로 저장…\"으로 저장하세요.";

// The year's window ("1년 요금 비교"), opened from the comparison.
inline constexpr std::string_view kYearButtonCaption = "1년 비교(&Y)…";
inline constexpr std::string_view kUnitCaption = "데이터 단위(&U):";
inline constexpr std::string_view kOpenCsvCaption = "CSV 열기(&O)…";
inline constexpr std::string_view kSaveCsvCaption = "CSV로 저장(&S)…";
inline constexpr std::array<std::string_view, 4> kMonthColumns{"월", "통화 시간 (분)",
                                                               "데이터 사용량", "그 달 최저"};
inline constexpr std::string_view kMonthsTableName = "월별 사용량";
inline constexpr std::string_view kYearTableName = "요금제별 합계";
inline constexpr std::string_view kYearSentenceName = "1년 비교 결과";
inline constexpr std::string_view kYearChartName = "요금제별 월 총 사용료 그래프";
inline constexpr std::string_view kMonthAxisTitle = "월";
// The year on paper.
inline constexpr std::string_view kYearChartHeading = "달마다 요금제별 총 사용료";
inline constexpr std::string_view kYearPdfFileName = "1년요금비교-{}.pdf";  // the date, YYYY-MM-DD
inline constexpr std::string_view kUnitInHeader = "{} ({})";  // "데이터 사용량 (MB)"
// The window's title once the months are in a file: "내 1년.csv - 1년 요금 비교".
inline constexpr std::string_view kTitleWithFile = "{} - {}";

// The year in the user's own file.
inline constexpr std::string_view kOpenCsvTitle = "CSV 열기";
inline constexpr std::string_view kSaveCsvTitle = "CSV로 저장";
inline constexpr std::string_view kCsvFilter = "CSV 파일 (*.csv)";
inline constexpr std::string_view kCsvSuffix = "csv";
inline constexpr std::string_view kYearFileName = "1년 사용량.csv";
inline constexpr std::string_view kCsvOpenFailed = "파일을 열지 못했습니다.\n{}\n{}";  // path, why
inline constexpr std::string_view kCsvSaveFailed = "파일을 저장하지 못했습니다.\n{}\n{}";
// Asked when the program ends with months changed since they were last saved.
inline constexpr std::string_view kSaveYearQuestion =
    "1년 사용량을 바꾼 뒤 저장하지 않았습니다.\n저장할까요?";
inline constexpr std::string_view kSaveAnswer = "저장";
inline constexpr std::string_view kDontSaveAnswer = "저장 안 함";
inline constexpr std::string_view kCancelAnswer = "취소";

}  // namespace ui
