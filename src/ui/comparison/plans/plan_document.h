// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan file open in the comparison module, one for all its windows: the
// comparison, the year and the plan editor weigh the same plans, with the
// same optional discounts switched off and the same plan of the file chosen.
// Each change is told once through changed().
#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>

#include "engine/plans/plan_file.h"
#include "engine/plans/plan_lineup.h"

namespace ui {

class PlanDocument : public QObject {
  Q_OBJECT

 public:
  explicit PlanDocument(QObject* parent);

  // The file open, if one is, what is switched off and what is chosen.
  const engine::PlanChoices& Choices() const { return choices_; }
  const engine::PlanFile* File() const { return choices_.file.get(); }
  // Where the file open was read from; empty with none.
  const QString& Path() const { return path_; }

  // The plans of the file at `path` in place of those open. A file that is
  // not read, or is refused, changes nothing: why, in Korean (with the line
  // and column of a refused file's first problem).
  std::optional<QString> Open(const QString& path);
  // `file` in place of the one open, every discount on and no plan of it chosen.
  void Take(engine::PlanFile file, const QString& path);
  // The six alone again.
  void Close();

  // The plans changed by hand in place of those open, at the same path and
  // not yet saved. While the plans stay where they were, the discounts
  // switched off and the plan chosen stay so.
  void Replace(engine::PlanFile file);
  // Changed by hand since it was opened, taken or saved.
  bool Modified() const { return modified_; }
  // Saved whole at `path`: nothing is left to save.
  void MarkSaved(const QString& path);

  // Only an optional discount switches off.
  void SetDiscountOn(engine::DiscountSwitch discount, bool on);
  bool DiscountOn(engine::DiscountSwitch discount) const;
  // A plan of the file (its position there) chosen as 선택, or none: the
  // main window's plan is 선택 again.
  void ChooseFilePlan(std::optional<std::size_t> plan);

 signals:
  void changed();

 private:
  engine::PlanChoices choices_;
  QString path_;
  bool modified_ = false;
};

}  // namespace ui
