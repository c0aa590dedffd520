// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plans of a file in each of today's shapes, for the engine's tests.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/plans/plan.h"
#include "engine/plans/plan_file.h"

namespace sample {

// data/plans/example.toml as it is shipped; "" when it cannot be read.
inline std::string ExampleFileText() {
  std::ifstream in(PDAFEE_EXAMPLE_PLAN_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// 33,000원, talk unlimited, 7 GB then slowed to 1 Mbps, 선택약정 25 % (optional).
inline engine::Plan Slowed() {
  engine::Plan plan;
  plan.name = plan.listText = "LTE 7GB+";
  plan.terms.monthlyFee = 33000;
  plan.terms.voice = engine::VoiceTerms{.unlimited = true};
  plan.terms.data = engine::DataTerms{.included = 7,
                                      .quotaUnit = engine::QuotaUnit::Gigabytes,
                                      .afterQuota = engine::AfterQuota::Slow,
                                      .slowKbps = 1000};
  plan.terms.discounts = {{.name = "선택약정", .percent = true, .value = 25, .optional = true}};
  return plan;
}

// 9,900원 less 선택약정 25 % and 결합 1,000원 (optional); 100 minutes then
// 1.98원 a second; 1 GB then 0.011원 a packet up to 19,800원.
inline engine::Plan Capped() {
  engine::Plan plan;
  plan.name = "알뜰 1GB";
  plan.group = "알뜰폰";
  plan.listText = "[알뜰폰] 알뜰 1GB";
  plan.terms.monthlyFee = 9900;
  plan.terms.voice = engine::VoiceTerms{.includedMinutes = 100, .pricePerSecond = 1.98};
  plan.terms.data = engine::DataTerms{
      .included = 1, .quotaUnit = engine::QuotaUnit::Gigabytes, .price = 0.011, .cap = 19800};
  plan.terms.discounts = {{.name = "선택약정", .percent = true, .value = 25},
                          {.name = "결합", .value = 1000, .optional = true}};
  return plan;
}

// 20,000원, no talk terms, 500 MB then 22.528원 a MB with no cap.
inline engine::Plan PerMegabyte() {
  engine::Plan plan;
  plan.name = plan.listText = "데이터 500MB";
  plan.terms.monthlyFee = 20000;
  plan.terms.data = engine::DataTerms{.included = 500,
                                      .quotaUnit = engine::QuotaUnit::Megabytes,
                                      .price = 22.528,
                                      .pricePerMegabyte = true};
  return plan;
}

inline std::shared_ptr<const engine::PlanFile> FileOf(std::vector<engine::Plan> plans) {
  auto file = std::make_shared<engine::PlanFile>();
  file->title = "시험용 요금제";
  file->asOf = {2026, 12, 1};
  file->plans = std::move(plans);
  return file;
}

}  // namespace sample
