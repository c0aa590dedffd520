// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {
namespace {

// Above this a double may not be a whole number TOML can hold as an integer.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

std::string NumberText(double value) {
  // Both tests come before the cast, which is undefined for a double that long long cannot hold:
  // NaN fails the first, infinity the second. 9900.0 passes and becomes "9900"; 1.98 goes on to
  // to_chars.
  if (std::trunc(value) == value && std::abs(value) <= kLargestExactInteger) {
    return std::to_string(static_cast<long long>(value));
  }
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  // to_chars writes no terminating null, so the end comes from written.ptr. The shortest form of a
  // double takes at most 24 characters and fits the 32.
  return std::string(digits.data(), written.ptr);
}

// A TOML basic string: UTF-8 as it is, the quote, the backslash and control
// characters escaped.
std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // The bytes of a Korean name are 0x80 and up, negative where char is signed; compared as char
    // they would fall below 0x20 and be escaped one by one.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '\r': quoted += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          std::array<char, 8> escape{};
          std::snprintf(escape.data(), escape.size(), "\\u%04X", byte);
          quoted += escape.data();
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string DateText(const Date& date) {
  std::array<char, 16> text{};
  // A TOML date needs the zero padding: 2026, 12 and 1 give 2026-12-01, which Text writes without
  // quotes.
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
  return text.data();
}

// Appends the file to one stream from top to bottom. The order carries meaning, as a TOML key
// belongs to the last header above it: the root keys come before the first [[plan]], a plan's own
// keys before its [plan.voice], and each [[plan.discount]] joins the latest [[plan]]. The stream
// is never cleared, so one Writer serves one call of Text.
class Writer {
 public:
  std::string Text(const PlanFile& file) {
    Key("format", std::to_string(file.format));
    Key("title", QuotedText(file.title));
    Key("as_of", DateText(file.asOf));
    if (!file.source.empty()) Key("source", QuotedText(file.source));
    for (const Plan& plan : file.plans) PlanOf(plan);
    return out_.str();
  }

 private:
  void Key(std::string_view key, const std::string& value) {
    out_ << key << " = " << value << '\n';
  }

  void Header(std::string_view header) { out_ << '\n' << header << '\n'; }

  void PlanOf(const Plan& plan) {
    Header("[[plan]]");
    Key("name", QuotedText(plan.name));
    if (!plan.group.empty()) Key("group", QuotedText(plan.group));
    Key("monthly_fee", NumberText(plan.terms.monthlyFee));
    if (plan.mine) Key("mine", "true");
    if (plan.terms.voice) VoiceOf(*plan.terms.voice);
    if (plan.terms.data) DataOf(*plan.terms.data);
    for (const Discount& discount : plan.terms.discounts) DiscountOf(discount);
  }

  void VoiceOf(const VoiceTerms& voice) {
    Header("[plan.voice]");
    if (voice.unlimited) return Key("unlimited", "true");
    if (voice.includedMinutes != 0) Key("included_minutes", NumberText(voice.includedMinutes));
    Key("price_per_second", NumberText(voice.pricePerSecond));
  }

  void DataOf(const DataTerms& data) {
    Header("[plan.data]");
    if (data.unlimited) return Key("unlimited", "true");
    // No quota in packets is what the file says by leaving the key out; in
    // MB or GB the unit is kept so that the working says it back.
    if (data.included != 0 || data.quotaUnit != QuotaUnit::Packets) {
      Key(IncludedKey(data.quotaUnit), NumberText(data.included));
    }
    // Slowed terms are written without price or cap, and charged terms without after_quota: the
    // price key alone stands for charging.
    if (data.afterQuota == AfterQuota::Slow) {
      Key("after_quota", QuotedText("slow"));
      return Key("slow_kbps", NumberText(data.slowKbps));
    }
    Key(data.pricePerMegabyte ? "price_per_mb" : "price_per_packet", NumberText(data.price));
    if (data.cap) Key("charge_cap", NumberText(*data.cap));
  }

  static std::string_view IncludedKey(QuotaUnit unit) {
    switch (unit) {
      case QuotaUnit::Packets: return "included_packets";
      case QuotaUnit::Megabytes: return "included_mb";
      case QuotaUnit::Gigabytes: return "included_gb";
    }
    return "included_packets";
  }

  // One stored value serves both kinds and the key tells them apart: 25 with `percent` set gives
  // percent = 25. Whether the discount is switched on is not written.
  void DiscountOf(const Discount& discount) {
    Header("[[plan.discount]]");
    Key("name", QuotedText(discount.name));
    Key(discount.percent ? "percent" : "amount", NumberText(discount.value));
    if (discount.optional) Key("optional", "true");
  }

  std::ostringstream out_;
};

}  // namespace

std::string PlanFileText(const PlanFile& file) { return Writer().Text(file); }

}  // namespace engine
