// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form for one plan of a plan file: every field of the file, each saying
// what it means and its unit. It holds the texts as typed; reading them is
// the engine's (ReadPlanDraft), and a field that does not read is marked
// with its reason as the year's cells are: a warning sign, its tooltip and
// its description.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/plans/plan_draft.h"

namespace ui {

class PlanForm : public QWidget {
 public:
  explicit PlanForm(QWidget* parent);

  // Called on each change the user makes, not on SetDraft.
  void OnEdited(std::function<void()> edited) { edited_ = std::move(edited); }

  void SetDraft(const engine::PlanDraft& draft);
  engine::PlanDraft Draft() const;
  // Every field of `problems` marked, every other one plain again.
  void ShowProblems(const std::vector<engine::DraftProblem>& problems);
  // One of the six is shown, not changed.
  void SetEditable(bool editable);
  // The plan's figures for the usage typed in the main window, with their working.
  void ShowPreview(const QString& text);

 private:
  struct DiscountRow {
    QWidget* row;
    QLineEdit* name;
    QComboBox* kind;
    QLineEdit* value;
    QCheckBox* optional;
    QPushButton* remove;
  };

  QLineEdit* AddNumberField(const char* name, std::string_view help);
  void BuildLayout();
  void AddDiscountRow(const engine::DiscountDraft& discount);
  void RemoveDiscountRow(QWidget* row);
  void EnableByChoice();
  void Edited();
  void Mark(QWidget& field, const QString& reason);

  std::function<void()> edited_;
  bool filling_ = false;
  bool editable_ = true;
  QLineEdit* Name;
  QLineEdit* Group;
  QLineEdit* MonthlyFee;
  QRadioButton* TalkNone;
  QRadioButton* TalkPriced;
  QRadioButton* TalkUnlimited;
  QLineEdit* IncludedMinutes;
  QLineEdit* PricePerSecond;
  QRadioButton* DataNone;
  QRadioButton* DataLimited;
  QRadioButton* DataUnlimited;
  QLineEdit* Included;
  QComboBox* QuotaUnit;
  QRadioButton* Charge;
  QRadioButton* Slow;
  QLineEdit* Price;
  QComboBox* PriceUnit;
  QLineEdit* Cap;
  QLineEdit* SlowSpeed;
  QComboBox* SpeedUnit;
  QVBoxLayout* discountRows_;
  std::vector<DiscountRow> discounts_;
  QPushButton* AddDiscount;
  QCheckBox* Mine;
  QPlainTextEdit* Preview;
};

}  // namespace ui
