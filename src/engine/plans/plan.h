// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan the comparison weighs: one of the six built in, with their
// four rates, or one of a plan file, with today's terms (talk and data
// included up to a quota, data slowed or charged past it, discounts).
#include <optional>
#include <string>
#include <vector>

#include "engine/fee/rate_plan.h"

namespace engine {

struct VoiceTerms {
  bool unlimited = false;
  double includedMinutes = 0;
  double pricePerSecond = 0;  // won for each second beyond
};

// The unit the file gave the quota in, so that the working says it back.
enum class QuotaUnit { Packets, Megabytes, Gigabytes };
enum class AfterQuota { Charge, Slow };

struct DataTerms {
  bool unlimited = false;
  double included = 0;  // in `quotaUnit`
  QuotaUnit quotaUnit = QuotaUnit::Packets;
  AfterQuota afterQuota = AfterQuota::Charge;
  double slowKbps = 0;  // with AfterQuota::Slow: shown, never charged
  double price = 0;     // won per packet, or per MB with `pricePerMegabyte`
  bool pricePerMegabyte = false;
  std::optional<double> cap = std::nullopt;  // won a month

  double IncludedPackets() const;
  double PricePerPacket() const;
  // Past the quota nothing more is charged.
  bool NeverCharged() const { return unlimited || afterQuota == AfterQuota::Slow; }
};

struct Discount {
  std::string name;
  bool percent = false;  // `value` is a percent of the monthly fee; otherwise won a month
  double value = 0;
  bool optional = false;  // the user may switch it off
  bool on = true;
};

struct FilePlanTerms {
  double monthlyFee = 0;
  std::optional<VoiceTerms> voice;  // none: no talk included, talk costs 0
  std::optional<DataTerms> data;    // none: no data included, data costs 0
  std::vector<Discount> discounts;
};

struct Plan {
  std::string name;   // "Data 슬림형", "LTE 7GB+"
  std::string group;  // "데이터 중심", "알뜰폰"; empty for none
  std::string listText;  // "[데이터 중심] Data 슬림형", "[알뜰폰] LTE 7GB+", or the name alone
  int listRow = -1;     // ComboBox1's row for one of the six; -1 for a plan of a file
  TRatePlan rates;      // the six's rates
  FilePlanTerms terms;  // a file's plan's terms
  bool mine = false;    // the plan the user pays now, as the file marks it

  bool IsBuiltIn() const { return listRow >= 0; }
};

// How the list shows a plan: "[알뜰폰] LTE 7GB+", or the name alone.
std::string ListText(const std::string& group, const std::string& name);

// The six in list order, without the separator row.
std::vector<Plan> BuiltInPlans();

// A plan of the six's kind with `rates`, for what asks of rates alone: it
// takes the first row (its name and row are not used).
Plan RatesPlan(const TRatePlan& rates);

}  // namespace engine
