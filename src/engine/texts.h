#pragma once
// Every text the engine shows: the display patterns of its figures, its
// warnings and their titles, and the words of the plan comparison.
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
inline constexpr std::string_view kDataAmountWarning = "입력오류:\n데이터 사용량에 숫자만 입력하세요";

// The plan comparison's table.
inline constexpr std::array<std::string_view, 6> kComparisonColumns{
    "요금제", "기본료", "음성 통화료", "데이터 사용", "총 사용료", "비고"};
inline constexpr std::string_view kLowestTotalNote = "최저";
inline constexpr std::string_view kOverflowedCell = "—";

// Data amounts along the comparison's chart, in each unit.
inline constexpr std::string_view kPacketAmountPattern = "#,##0.## 패킷";
inline constexpr std::string_view kKilobyteAmountPattern = "#,##0.## KB";
inline constexpr std::string_view kMegabyteAmountPattern = "#,##0.## MB";

// The comparison's sentences; each "{}" takes the next value in turn.
inline constexpr std::string_view kCheapestSentence = "가장 싼 요금제는 {} ({})입니다.";
inline constexpr std::string_view kSavingSentence = "지금 고른 {}보다 한 달에 {} 아낍니다.";
inline constexpr std::string_view kNoTotalSentence = "총 사용료가 너무 커서 요금제를 비교할 수 없습니다.";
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

}  // namespace engine
