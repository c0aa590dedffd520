// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/plan_document.h"

#include <memory>
#include <utility>
#include <variant>

#include "engine/plans/plan_file_reader.h"
#include "ui/comparison/bounded_file.h"
#include "ui/kit/utf8.h"

namespace ui {

// Keeps the open plan file with the discounts switched off and the plan chosen, and tells its
// listeners once the new state is whole. A file is never edited in place: Take() and Replace()
// each make a new const object, so whoever holds the old one keeps it intact and can see the
// change by its pointer. The choices are positions in the file, and so are cleared or pruned when
// it changes.
PlanDocument::PlanDocument(QObject* parent) : QObject(parent) {}

// An empty result means success; a text is the reason for failure, with the former file still
// open.
std::optional<QString> PlanDocument::Open(const QString& path) {
  const BoundedFile bytes = ReadBoundedFile(path, engine::kPlanFileMaxBytes);
  if (bytes.problem) return bytes.problem;
  engine::PlanFileReading reading = engine::ReadPlanFile(bytes.bytes);
  if (const auto* problem = std::get_if<engine::PlanFileProblem>(&reading)) {
    return FromUtf8(engine::PlanFileProblemText(*problem));
  }
  Take(std::get<engine::PlanFile>(std::move(reading)), path);
  return std::nullopt;
}

void PlanDocument::Take(engine::PlanFile file, const QString& path) {
  choices_ = {std::make_shared<const engine::PlanFile>(std::move(file)), {}, std::nullopt};
  path_ = path;
  modified_ = false;
  emit changed();
}

void PlanDocument::Replace(engine::PlanFile file) {
  // Positions count as kept when both files have equally many plans: three for three keeps the
  // choices, four for three clears them.
  const bool samePlaces = File() && File()->plans.size() == file.plans.size();
  auto replaced = std::make_shared<const engine::PlanFile>(std::move(file));
  if (samePlaces) {
    // A discount no longer optional is on again.
    std::erase_if(choices_.switchedOff, [&replaced](const engine::DiscountSwitch& off) {
      const auto& discounts = replaced->plans[off.plan].terms.discounts;
      return off.discount >= discounts.size() || !discounts[off.discount].optional;
    });
    // Moved only after the pruning above, which still reads through this pointer.
    choices_.file = std::move(replaced);
  } else {
    choices_ = {std::move(replaced), {}, std::nullopt};
  }
  modified_ = true;
  emit changed();
}

// No changed() here, so whoever shows the path or the unsaved state must refresh it after this
// call.
void PlanDocument::MarkSaved(const QString& path) {
  path_ = path;
  modified_ = false;
}

void PlanDocument::Close() {
  if (!choices_.file) return;
  choices_ = {};
  path_.clear();
  modified_ = false;
  emit changed();
}

void PlanDocument::SetDiscountOn(engine::DiscountSwitch discount, bool on) {
  const engine::PlanFile* file = File();
  if (!file || discount.plan >= file->plans.size()) return;
  const auto& discounts = file->plans[discount.plan].terms.discounts;
  if (discount.discount >= discounts.size() || !discounts[discount.discount].optional) return;
  // Setting what already holds stays silent, so listeners are not called for nothing.
  if (on == DiscountOn(discount)) return;
  if (on) {
    choices_.switchedOff.erase(discount);
  } else {
    choices_.switchedOff.insert(discount);
  }
  emit changed();
}

bool PlanDocument::DiscountOn(engine::DiscountSwitch discount) const {
  return !choices_.switchedOff.contains(discount);
}

// An empty `plan` clears the choice; a position outside the file is ignored.
void PlanDocument::ChooseFilePlan(std::optional<std::size_t> plan) {
  if (plan && (!File() || *plan >= File()->plans.size())) return;
  if (plan == choices_.chosenFilePlan) return;
  choices_.chosenFilePlan = plan;
  emit changed();
}

}  // namespace ui
