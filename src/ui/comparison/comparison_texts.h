#pragma once
// The words of the comparison window and its chart that the window itself
// shows: captions, names for screen readers and notes. The figures, their
// sentences and workings are the engine's (engine/texts.h). "&" marks a
// caption's Alt+letter.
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

}  // namespace ui
