// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the plan window "요금제 목록" and its form.
#include <string_view>

namespace ui {

// Holds the Korean texts of the plan window, its list, its form and its save dialog, as constants
// built into the program. They are UTF-8 views that the window code turns into Qt strings with
// FromUtf8 where it shows them. Some are more than labels: the names for a new file and a new plan
// are stored in the plan file, and the suffix and filter decide which files the save dialog
// offers. Texts with {} are patterns filled by engine::Filled, so the number and order of their
// braces must match the values given at the call.
inline constexpr std::string_view kPlanWindowTitle = "요금제 목록";
inline constexpr std::string_view kPlanListName = "요금제 목록";
inline constexpr std::string_view kEditPlansCaption = "요금제 편집(&E)…";  // in the comparison

// The list's columns.
inline constexpr std::string_view kKindHeader = "구분";
// The order of the columns is set by the model's header table and its Column enum, not by the
// order of these lines.
inline constexpr std::string_view kNameHeader = "요금제";
inline constexpr std::string_view kGroupHeader = "묶음";
inline constexpr std::string_view kMonthlyFeeHeader = "월정액";
inline constexpr std::string_view kTalkHeader = "기본 통화";
inline constexpr std::string_view kDataHeader = "기본 데이터";
inline constexpr std::string_view kBeyondHeader = "넘으면";
inline constexpr std::string_view kDiscountsHeader = "할인";
inline constexpr std::string_view kMineHeader = "내 요금제";
inline constexpr std::string_view kBuiltInKind = "기본 요금제";
inline constexpr std::string_view kFileKind = "파일";
inline constexpr std::string_view kMineMark = "내 요금제";

// The buttons and the file's own fields.
inline constexpr std::string_view kNewPlanCaption = "새 요금제(&N)";
// The letter after & is the access key. Buttons, file fields and form share one window, so each
// letter is used once among them: N, L, R, S, T, A, U here and M, G, F, I, Y in the form. With a
// shared letter Qt moves the focus between the two instead of pressing a button.
inline constexpr std::string_view kCopyPlanCaption = "복제(&L)";
inline constexpr std::string_view kDeletePlanCaption = "삭제(&R)";
inline constexpr std::string_view kSavePlansCaption = "요금제 파일로 저장(&S)…";
inline constexpr std::string_view kFileTitleCaption = "파일 제목(&T):";
inline constexpr std::string_view kAsOfCaption = "요금 기준일(&A):";
inline constexpr std::string_view kSourceCaption = "출처(&U):";
inline constexpr std::string_view kNewFileTitle = "내 요금제";
// Becomes the plan's real name, numbered by UnusedName when it is taken.
inline constexpr std::string_view kNewPlanName = "새 요금제";
inline constexpr std::string_view kCopyName = "{} 사본";  // "Data 슬림형 사본"
inline constexpr std::string_view kNumberedCopyName = "{} 사본 {}";
inline constexpr std::string_view kBuiltInNote =
    "기본 요금제는 바꿀 수 없습니다. 복제하면 같은 요금으로 고칠 수 있는 요금제가 생깁니다.";

// The form: each field says what it means and its unit.
inline constexpr std::string_view kPlanNameCaption = "이름(&M):";
// These limits are words for the user; changing them here does not change what the reading of a
// draft accepts.
inline constexpr std::string_view kPlanNameHelp =
    "요금제 이름, 1자에서 40자까지. 파일 안에서 하나뿐이어야 합니다.";
inline constexpr std::string_view kPlanGroupCaption = "묶음(&G):";
inline constexpr std::string_view kPlanGroupHelp =
    "목록에서 [묶음] 이름으로 보입니다. 비워 두어도 됩니다.";
inline constexpr std::string_view kMonthlyFeeCaption = "월정액(&F), 원:";
inline constexpr std::string_view kMonthlyFeeHelp = "한 달 기본료, 원. 0 이상.";
inline constexpr std::string_view kTalkCaption = "통화:";
inline constexpr std::string_view kTalkNoneCaption = "통화 요금 없음";
inline constexpr std::string_view kTalkPricedCaption = "기본 제공 분, 넘으면 초당 요금";
inline constexpr std::string_view kTalkUnlimitedCaption = "통화 무제한";
inline constexpr std::string_view kIncludedMinutesCaption = "기본 제공 통화, 분:";
inline constexpr std::string_view kIncludedMinutesHelp =
    "한 달에 요금 없이 쓰는 통화, 분. 비우면 0분.";
inline constexpr std::string_view kPricePerSecondCaption = "넘으면, 원/초:";
inline constexpr std::string_view kPricePerSecondHelp = "기본 제공을 넘은 통화 1초의 요금, 원.";
inline constexpr std::string_view kDataCaption = "데이터:";
inline constexpr std::string_view kDataNoneCaption = "데이터 요금 없음";
inline constexpr std::string_view kDataLimitedCaption = "기본 제공량까지";
inline constexpr std::string_view kDataUnlimitedCaption = "데이터 무제한";
inline constexpr std::string_view kIncludedCaption = "기본 제공 데이터:";
inline constexpr std::string_view kIncludedHelp =
    "한 달에 요금 없이 쓰는 데이터. 단위는 옆에서 고릅니다. 비우면 0.";
inline constexpr std::string_view kPacketsUnit = "패킷";
inline constexpr std::string_view kMegabytesUnit = "MB";
inline constexpr std::string_view kGigabytesUnit = "GB";
inline constexpr std::string_view kAfterQuotaCaption = "넘으면:";
inline constexpr std::string_view kChargeCaption = "요금을 냄";
inline constexpr std::string_view kSlowCaption = "속도 제한 (요금 없음)";
inline constexpr std::string_view kPriceCaption = "데이터 요금, 원:";
// The two units agree: 2,048 packets of 0.5 KB make 1,024 KB, which is 1 MB. A price of 1 won per
// packet is therefore 2,048 won per MB.
inline constexpr std::string_view kPriceHelp =
    "기본 제공을 넘은 데이터의 요금, 원. 1 패킷은 0.5 KB, 1 MB는 2,048 패킷.";
inline constexpr std::string_view kPerPacketUnit = "패킷당";
inline constexpr std::string_view kPerMegabyteUnit = "MB당";
inline constexpr std::string_view kCapCaption = "한 달 상한, 원:";
// Blank means no cap at all, unlike the included minutes and data, where blank means 0.
inline constexpr std::string_view kCapHelp =
    "데이터 요금이 한 달에 이보다 많아지지 않습니다, 원. 비우면 상한 없음.";
inline constexpr std::string_view kSlowSpeedCaption = "제한 속도:";
inline constexpr std::string_view kSlowSpeedHelp =
    "기본 제공을 넘은 뒤의 속도. 보여 주기만 하고 요금은 없습니다.";
inline constexpr std::string_view kKbpsUnit = "kbps";
inline constexpr std::string_view kMbpsUnit = "Mbps";
inline constexpr std::string_view kDiscountsCaption = "할인:";
inline constexpr std::string_view kDiscountNameHelp = "할인 이름 (예: 선택약정, 결합).";
// Percent is taken of the monthly fee: 10% of a 50,000 won fee takes off 5,000 won, the same as a
// discount typed as 5,000 won.
inline constexpr std::string_view kDiscountValueHelp =
    "월정액에서 빼는 만큼: 퍼센트(월정액의 %) 또는 원.";
inline constexpr std::string_view kPercentUnit = "%";
inline constexpr std::string_view kWonUnit = "원";
inline constexpr std::string_view kOptionalCaption = "끌 수 있음";
inline constexpr std::string_view kAddDiscountCaption = "할인 추가(&I)";
inline constexpr std::string_view kRemoveDiscountCaption = "빼기";
inline constexpr std::string_view kMineCaption = "내 요금제 (지금 내는 요금제)(&Y)";
inline constexpr std::string_view kPreviewName = "이 요금제의 요금";
// Each figure of the preview, then its working.
inline constexpr std::string_view kPreviewBasic = "기본료";
inline constexpr std::string_view kPreviewVoice = "통화료";
inline constexpr std::string_view kPreviewData = "데이터 요금";
inline constexpr std::string_view kPreviewTotal = "합계";
// Takes the place of all four figures, since they are worked out from a whole plan and not from
// single fields.
inline constexpr std::string_view kPreviewNotRead = "고칠 칸이 있어 요금을 계산하지 않았습니다.";

// Saving.
inline constexpr std::string_view kSavePlansTitle = "요금제 파일로 저장";
// Two semicolons part the dialog's choices, and the patterns in parentheses are what Qt matches,
// so both must survive a change of wording.
inline constexpr std::string_view kPlansFilter =
    "요금제 파일 (*.pdaplans.toml);;TOML 파일 (*.toml)";
// Written without a leading dot. A name typed as "내 요금제" is saved as "내 요금제.pdaplans.toml".
inline constexpr std::string_view kPlansSuffix = "pdaplans.toml";
inline constexpr std::string_view kPlansFileName = "내 요금제.pdaplans.toml";
// The path comes first and the reason second, each on its own line.
inline constexpr std::string_view kPlansSaveFailed = "요금제 파일을 저장하지 못했습니다.\n{}\n{}";
inline constexpr std::string_view kSavePlansQuestion =
    "요금제를 바꾼 뒤 저장하지 않았습니다.\n저장할까요?";
// Qt shows [*] as an asterisk while the window is marked modified and hides it otherwise; without
// it in the title setWindowModified has nowhere to put the mark.
inline constexpr std::string_view kTitleWithModified = "{}[*]";

}  // namespace ui
