#pragma once
// Every text the engine shows: the display patterns of its figures, its
// warnings and their titles.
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

}  // namespace engine
