// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests expect the program to show, written out here once and
// independently of the program's own tables: its warnings, the order of its
// value labels and the shape of the text each may show.
#include <array>
#include <string_view>

namespace expected {

struct Warning {
  std::string_view title;
  std::string_view text;
};

inline constexpr Warning kWrongPlan{"경고", "요금제를 잘못 선택하셨습니다"};
inline constexpr Warning kNoPlan{"경고", "요금제를 정확히 선택하세요"};
inline constexpr Warning kBadTalkTime{"오류", "입력오류:\n음성 사용시간에 숫자만 입력하세요"};
inline constexpr Warning kBadDataAmount{"오류", "입력오류:\n데이터 사용량에 숫자만 입력하세요"};
// The general error box: the application title and the overflow's message.
inline constexpr Warning kOverflow{"pdafee.example.com", "Floating point overflow."};

// The plan summary and the fee detail, each in the order the engine writes it.
inline constexpr std::array<std::string_view, 4> kSummaryLabels{"basiclabel", "packetlabel",
                                                                "voicelabel", "freelabel"};
inline constexpr std::array<std::string_view, 7> kDetailLabels{
    "dbasiclabel", "ddosulabel", "dvoicelabel", "dpacketlabel",
    "ddatalabel",  "Label12",    "dtotallabel"};

inline constexpr std::array<std::string_view, 4> kInitialSummary{"0원", "0원", "0원", "0 패킷"};
inline constexpr std::array<std::string_view, 7> kInitialDetail{"0원", "0 도수", "0원", "0 패킷",
                                                                "0원", "0 원",   "0원"};

// The texts of each value label, as regular expressions: `written`, what
// the program writes there (a figure in its display pattern with the default
// separators, or the scientific form of a huge one); `shown`, what the label
// may show, which adds its first text.
struct LabelShape {
  std::string_view label;
  std::string_view written;
  std::string_view shown;
};

#define PDAFEE_WHOLE R"(-?\d{1,3}(,\d{3})*)"
#define PDAFEE_CENTS PDAFEE_WHOLE R"(\.\d\d)"
#define PDAFEE_SCIENTIFIC R"(-?\d(\.\d+)?E\d+)"
#define PDAFEE_SHAPE(label, written, first)               \
  {                                                       \
    label, "^(" written "|" PDAFEE_SCIENTIFIC ")$",       \
        "^(" written "|" PDAFEE_SCIENTIFIC "|" first ")$" \
  }
inline constexpr std::array<LabelShape, 11> kLabelShapes{{
    PDAFEE_SHAPE("basiclabel", PDAFEE_WHOLE "원", "0원"),
    PDAFEE_SHAPE("packetlabel", PDAFEE_CENTS "원", "0원"),
    PDAFEE_SHAPE("voicelabel", PDAFEE_WHOLE "원", "0원"),
    PDAFEE_SHAPE("freelabel", PDAFEE_WHOLE " 패킷", "0 패킷"),
    PDAFEE_SHAPE("dbasiclabel", PDAFEE_CENTS "원", "0원"),
    PDAFEE_SHAPE("ddosulabel", PDAFEE_WHOLE " 도수", "0 도수"),
    PDAFEE_SHAPE("dvoicelabel", PDAFEE_CENTS "원", "0원"),
    PDAFEE_SHAPE("dpacketlabel", PDAFEE_WHOLE " 패킷", "0 패킷"),
    PDAFEE_SHAPE("ddatalabel", PDAFEE_CENTS "원|0원", "0원"),  // 0원: no packets to pay for
    PDAFEE_SHAPE("Label12", PDAFEE_CENTS "원", "0 원"),
    PDAFEE_SHAPE("dtotallabel", PDAFEE_CENTS "원", "0원"),
}};
#undef PDAFEE_SHAPE
#undef PDAFEE_WHOLE
#undef PDAFEE_CENTS
#undef PDAFEE_SCIENTIFIC

}  // namespace expected
