#pragma once
// The display patterns the calculator shows its figures in, and the titles
// of its warnings.
#include <string_view>

namespace engine {

inline constexpr std::string_view kWonPattern = "#,##0원";
inline constexpr std::string_view kWonCentsPattern = "#,##0.00원";
inline constexpr std::string_view kPacketPattern = "#,##0 패킷";
inline constexpr std::string_view kCallUnitPattern = "#,##0 도수";

inline constexpr std::string_view kWarningTitle = "경고";
inline constexpr std::string_view kErrorTitle = "오류";

}  // namespace engine
