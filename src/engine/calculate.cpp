#include "engine/calculate.h"

#include <cmath>

#include "engine/rate_plan.h"
#include "engine/texts.h"

namespace engine {
namespace {

constexpr double kPacketsPerKilobyte = 2;
constexpr double kPacketsPerMegabyte = 2048;

// Every stored working value passes here: the inputs are finite, so an
// infinite result is an overflow of that step.
double Stored(double result) {
  if (std::isinf(result)) throw FloatingPointOverflow();
  return result;
}

class DetailWriter {
 public:
  explicit DetailWriter(const WindowSeams& window) : window_(window) {}
  void Write(ValueLabel label, std::string_view pattern, double value) const {
    Write(label, FormatNumber(pattern, value, window_.separators));
  }
  void Write(ValueLabel label, std::string_view text) const {
    window_.fields.SetLabelText(label, text);
  }

 private:
  const WindowSeams& window_;
};

std::optional<double> ReadEntry(const WindowSeams& window, Entry entry) {
  return ReadNumber(window.fields.EntryText(entry), window.separators);
}

double PacketsFor(double amount, const MainWindowFields& fields) {
  if (fields.IsChecked(UnitButton::RadioButton1)) return amount;
  if (fields.IsChecked(UnitButton::RadioButton2)) return Stored(amount * kPacketsPerKilobyte);
  return Stored(amount * kPacketsPerMegabyte);
}

}  // namespace

void Calculate(const WindowSeams& window) {
  const TRatePlan& plan = CurrentPlan;
  if (!(plan.basicfee > 0)) {
    window.warnings.ShowWarning(kNoPlanWarning, kWarningTitle);
    return;
  }
  const DetailWriter detail(window);
  double total = plan.basicfee;
  detail.Write(ValueLabel::dbasiclabel, kWonCentsPattern, plan.basicfee);

  const auto hours = ReadEntry(window, Entry::Edit1);
  const auto minutes = ReadEntry(window, Entry::Edit2);
  const auto seconds = ReadEntry(window, Entry::Edit3);
  if (!hours || !minutes || !seconds) {
    window.warnings.ShowWarning(kTalkTimeWarning, kErrorTitle);
    return;
  }
  // One call unit is ten seconds; partial units count as they are.
  const double hourUnits = Stored(Stored(*hours * 3600) / 10);
  const double minuteUnits = Stored(Stored(*minutes * 60) / 10);
  const double secondUnits = *seconds / 10;
  const double units = Stored(Stored(hourUnits + minuteUnits) + secondUnits);
  // Shown as ten times the units, which is the talk time in seconds.
  detail.Write(ValueLabel::ddosulabel, kCallUnitPattern, Stored(units * 10));

  const double voicecharge = Stored(units * plan.voicefee);
  total = Stored(total + voicecharge);
  detail.Write(ValueLabel::dvoicelabel, kWonCentsPattern, voicecharge);

  const auto amount = ReadEntry(window, Entry::Edit4);
  if (!amount) {
    window.warnings.ShowWarning(kDataAmountWarning, kErrorTitle);
    return;
  }
  const double packets = PacketsFor(*amount, window.fields);
  detail.Write(ValueLabel::dpacketlabel, kPacketPattern, packets);

  const double excess = Stored(packets - plan.freepacket);
  if (excess > 0) {
    const double datacharge = Stored(excess * plan.packetfee);
    total = Stored(total + datacharge);
    detail.Write(ValueLabel::ddatalabel, kWonCentsPattern, datacharge);
  } else {
    detail.Write(ValueLabel::ddatalabel, kNoDataCharge);
  }

  const std::string totalText = FormatNumber(kWonCentsPattern, total, window.separators);
  detail.Write(ValueLabel::Label12, totalText);
  detail.Write(ValueLabel::dtotallabel, totalText);
}

}  // namespace engine
