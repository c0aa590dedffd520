#pragma once
// The words of the comparison window and its chart that the window itself
// shows: captions, names for screen readers and notes. The figures, their
// sentences and workings are the engine's (engine/texts.h). "&" marks a
// caption's Alt+letter.
#include <array>
#include <string_view>

namespace ui {

inline constexpr std::string_view kVatBoxCaption = "부가세 10% 포함(&V)";
inline constexpr std::string_view kCopyButtonCaption = "표 복사(&C)";
inline constexpr std::string_view kCopiedNote = "표를 복사했습니다.";
inline constexpr std::string_view kFitAllCaption = "전체 보기(&F)";
inline constexpr std::string_view kPrintCaption = "인쇄(&P)…";
inline constexpr std::string_view kSavePdfCaption = "&PDF로 저장…";

// What a screen reader calls the parts that have no caption.
inline constexpr std::string_view kTableName = "요금제 비교 표";
inline constexpr std::string_view kWorkingPaneName = "계산 근거";
inline constexpr std::string_view kCheapestRangesName = "구간별 최저 요금제";
inline constexpr std::string_view kChartName = "요금제별 총 사용료 그래프";

// The chart's axes.
inline constexpr std::string_view kTotalAxisTitle = "총 사용료 (원)";
inline constexpr std::string_view kAmountAxisTitle = "데이터 사용량";

// The year's window ("1년 요금 비교"), opened from the comparison; each "{}"
// takes the next value in turn.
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
// The window's title once the months are in a file: "1년 요금 비교 - 내 1년.csv".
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
