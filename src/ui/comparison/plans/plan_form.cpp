// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/plan_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "ui/comparison/plans/plan_window_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// What a field means, shown while nothing is wrong with it.
constexpr const char* kHelpProperty = "help";
// The warning sign a marked field carries.
constexpr const char* kMarkName = "ProblemMark";

QString Text(const QLineEdit& edit) { return edit.text(); }
// The text goes into the draft unparsed, so a half-typed number survives the trip.
std::string Typed(const QLineEdit& edit) { return Text(edit).toStdString(); }

// The order of `units` matters: SetDraft() and Draft() go by the index, not the caption.
QComboBox* MakeUnitBox(QWidget* parent, const char* name,
                       std::initializer_list<std::string_view> units) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (std::string_view unit : units) box->addItem(FromUtf8(unit));
  return box;
}

// Radio buttons with one parent exclude each other. The groups split them, so that a choice for
// talk does not clear the one for data.
QRadioButton* MakeChoice(QWidget* parent, std::string_view caption, const char* name,
                         QButtonGroup& group) {
  auto* button = new QRadioButton(FromUtf8(caption), parent);
  button->setObjectName(name);
  group.addButton(button);
  return button;
}

// The layout has no parent yet; the layout it is added to takes it over. The stretch keeps the
// widgets together at the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return row;
}

// The property keeps the help text for Mark(), which overwrites the tooltip with a problem and
// later needs the old words back.
void SetHelp(QWidget& field, std::string_view help) {
  field.setProperty(kHelpProperty, FromUtf8(help));
  field.setToolTip(FromUtf8(help));
  field.setAccessibleDescription(FromUtf8(help));
}

}  // namespace

// Makes the widgets first, since BuildLayout() places them and the connections name them. No radio
// button is checked until SetDraft() runs; read before that, Draft() gives no talk, no data and a
// charge after the quota.
PlanForm::PlanForm(QWidget* parent) : QWidget(parent) {
  Name = new QLineEdit(this);
  Name->setObjectName("PlanName");
  SetHelp(*Name, kPlanNameHelp);
  Group = new QLineEdit(this);
  Group->setObjectName("PlanGroup");
  SetHelp(*Group, kPlanGroupHelp);
  MonthlyFee = AddNumberField("MonthlyFee", kMonthlyFeeHelp);
  auto* talk = new QButtonGroup(this);
  TalkNone = MakeChoice(this, kTalkNoneCaption, "TalkNone", *talk);
  TalkPriced = MakeChoice(this, kTalkPricedCaption, "TalkPriced", *talk);
  TalkUnlimited = MakeChoice(this, kTalkUnlimitedCaption, "TalkUnlimited", *talk);
  IncludedMinutes = AddNumberField("IncludedMinutes", kIncludedMinutesHelp);
  PricePerSecond = AddNumberField("PricePerSecond", kPricePerSecondHelp);
  auto* data = new QButtonGroup(this);
  DataNone = MakeChoice(this, kDataNoneCaption, "DataNone", *data);
  DataLimited = MakeChoice(this, kDataLimitedCaption, "DataLimited", *data);
  DataUnlimited = MakeChoice(this, kDataUnlimitedCaption, "DataUnlimited", *data);
  Included = AddNumberField("Included", kIncludedHelp);
  // The items must stand in the order of engine::QuotaUnit, as the index is cast to it and back.
  QuotaUnit = MakeUnitBox(this, "QuotaUnit", {kPacketsUnit, kMegabytesUnit, kGigabytesUnit});
  auto* after = new QButtonGroup(this);
  Charge = MakeChoice(this, kChargeCaption, "Charge", *after);
  Slow = MakeChoice(this, kSlowCaption, "Slow", *after);
  Price = AddNumberField("Price", kPriceHelp);
  // Index 1 is read as a price per megabyte, index 0 as one per packet.
  PriceUnit = MakeUnitBox(this, "PriceUnit", {kPerPacketUnit, kPerMegabyteUnit});
  Cap = AddNumberField("Cap", kCapHelp);
  SlowSpeed = AddNumberField("SlowSpeed", kSlowSpeedHelp);
  SpeedUnit = MakeUnitBox(this, "SpeedUnit", {kKbpsUnit, kMbpsUnit});
  AddDiscount = new QPushButton(FromUtf8(kAddDiscountCaption), this);
  AddDiscount->setObjectName("AddDiscount");
  Mine = new QCheckBox(FromUtf8(kMineCaption), this);
  Mine->setObjectName("Mine");
  Preview = new QPlainTextEdit(this);
  Preview->setObjectName("Preview");
  Preview->setReadOnly(true);
  // Tab leaves the preview, so it does not hold up the way through the form.
  Preview->setTabChangesFocus(true);
  Preview->setAccessibleName(FromUtf8(kPreviewName));
  BuildLayout();

  // textEdited comes from the user's typing only, not from setText(), so filling these fields
  // reports nothing.
  for (QLineEdit* edit : {Name, Group}) {
    connect(edit, &QLineEdit::textEdited, this, Guarded([this] { Edited(); }));
  }
  // Going from one button to another toggles two of them, so Edited() runs twice for one click.
  // These signals, like those of the boxes below, also come when code sets the value, which is why
  // SetDraft() raises filling_.
  for (QButtonGroup* group : {talk, data, after}) {
    connect(group, &QButtonGroup::buttonToggled, this, Guarded([this] { Edited(); }));
  }
  for (QComboBox* box : {QuotaUnit, PriceUnit, SpeedUnit}) {
    connect(box, &QComboBox::currentIndexChanged, this, Guarded([this] { Edited(); }));
  }
  connect(Mine, &QCheckBox::toggled, this, Guarded([this] { Edited(); }));
  // The row is added before Edited() runs, so a listener that reads Draft() finds the new, empty
  // discount in it.
  connect(AddDiscount, &QPushButton::clicked, this, Guarded([this] {
            AddDiscountRow({});
            discounts_.back().name->setFocus();
            Edited();
          }));
}

// No validator is set: any text can be typed, and what is wrong with it is shown later through
// ShowProblems().
QLineEdit* PlanForm::AddNumberField(const char* name, std::string_view help) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight);
  SetHelp(*edit, help);
  connect(edit, &QLineEdit::textEdited, this, Guarded([this] { Edited(); }));
  return edit;
}

// Each row's label gets a buddy, the control that a shortcut in the caption leads to; for a set of
// choices it is the first one.
void PlanForm::BuildLayout() {
  auto* form = new QFormLayout;
  const auto add = [this, form](std::string_view caption, QWidget* buddy, QLayout* field) {
    auto* label = new QLabel(FromUtf8(caption), this);
    label->setBuddy(buddy);
    form->addRow(label, field);
  };
  add(kPlanNameCaption, Name, Row({Name}));
  add(kPlanGroupCaption, Group, Row({Group}));
  add(kMonthlyFeeCaption, MonthlyFee, Row({MonthlyFee}));
  add(kTalkCaption, TalkNone, Row({TalkNone, TalkPriced, TalkUnlimited}));
  add(kIncludedMinutesCaption, IncludedMinutes, Row({IncludedMinutes}));
  add(kPricePerSecondCaption, PricePerSecond, Row({PricePerSecond}));
  add(kDataCaption, DataNone, Row({DataNone, DataLimited, DataUnlimited}));
  add(kIncludedCaption, Included, Row({Included, QuotaUnit}));
  add(kAfterQuotaCaption, Charge, Row({Charge, Slow}));
  add(kPriceCaption, Price, Row({Price, PriceUnit}));
  add(kCapCaption, Cap, Row({Cap}));
  add(kSlowSpeedCaption, SlowSpeed, Row({SlowSpeed, SpeedUnit}));
  // The rows have a layout of their own above the button, so that discounts added later still come
  // before it.
  discountRows_ = new QVBoxLayout;
  auto* discounts = new QVBoxLayout;
  discounts->addLayout(discountRows_);
  discounts->addLayout(Row({AddDiscount}));
  add(kDiscountsCaption, AddDiscount, discounts);
  form->addRow(Row({Mine}));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(form);
  // The stretch of 1 gives the preview the height left over.
  layout->addWidget(Preview, 1);
}

// Adds one discount at the end, both on screen and in discounts_. The two keep the same order,
// because a problem names its discount by position. The parts are children of `row`, so deleting
// it deletes them too.
void PlanForm::AddDiscountRow(const engine::DiscountDraft& discount) {
  auto* row = new QWidget(this);
  row->setObjectName("DiscountRow");
  DiscountRow parts{row,
                    new QLineEdit(FromUtf8(discount.name), row),
                    MakeUnitBox(row, "DiscountKind", {kPercentUnit, kWonUnit}),
                    new QLineEdit(FromUtf8(discount.value), row),
                    new QCheckBox(FromUtf8(kOptionalCaption), row),
                    new QPushButton(FromUtf8(kRemoveDiscountCaption), row)};
  parts.name->setObjectName("DiscountName");
  SetHelp(*parts.name, kDiscountNameHelp);
  parts.value->setObjectName("DiscountValue");
  parts.value->setAlignment(Qt::AlignRight);
  SetHelp(*parts.value, kDiscountValueHelp);
  // Percent is index 0 and won index 1. Set before the signals are connected, so filling a row is
  // not taken for an edit.
  parts.kind->setCurrentIndex(discount.percent ? 0 : 1);
  parts.optional->setObjectName("DiscountOptional");
  parts.optional->setChecked(discount.optional);
  parts.remove->setObjectName("RemoveDiscount");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* part : {static_cast<QWidget*>(parts.name), static_cast<QWidget*>(parts.value),
                        static_cast<QWidget*>(parts.kind), static_cast<QWidget*>(parts.optional),
                        static_cast<QWidget*>(parts.remove)}) {
    // A row made while the form is locked starts out locked as well.
    part->setEnabled(editable_);
    layout->addWidget(part);
  }
  for (QLineEdit* edit : {parts.name, parts.value}) {
    connect(edit, &QLineEdit::textEdited, this, Guarded([this] { Edited(); }));
  }
  connect(parts.kind, &QComboBox::currentIndexChanged, this, Guarded([this] { Edited(); }));
  connect(parts.optional, &QCheckBox::toggled, this, Guarded([this] { Edited(); }));
  // Keeps the row's pointer, not its position: once the first of three rows is gone, the third is
  // at position 1, not 2.
  connect(parts.remove, &QPushButton::clicked, this, Guarded([this, row] {
            RemoveDiscountRow(row);
            Edited();
          }));
  discountRows_->addWidget(row);
  discounts_.push_back(parts);
}

// Called from the click of a button inside the row, so the row may only be deleted later, once
// that signal is over. It leaves discounts_ at once, and Draft() no longer counts it.
void PlanForm::RemoveDiscountRow(QWidget* row) {
  std::erase_if(discounts_, [row](const DiscountRow& parts) { return parts.row == row; });
  row->deleteLater();
  // The focus would otherwise be lost with the button just pressed.
  AddDiscount->setFocus();
}

// Fills the form without calling edited_. Marks from an earlier draft stay until ShowProblems() is
// called for the new one.
void PlanForm::SetDraft(const engine::PlanDraft& draft) {
  // Checking buttons and changing units below send their signals; while this is set, Edited()
  // ignores them and no listener sees a half-filled draft.
  filling_ = true;
  Name->setText(FromUtf8(draft.name));
  Group->setText(FromUtf8(draft.group));
  MonthlyFee->setText(FromUtf8(draft.monthlyFee));
  (draft.talk == engine::TalkTerms::None     ? TalkNone
   : draft.talk == engine::TalkTerms::Priced ? TalkPriced
                                             : TalkUnlimited)
      ->setChecked(true);
  IncludedMinutes->setText(FromUtf8(draft.includedMinutes));
  PricePerSecond->setText(FromUtf8(draft.pricePerSecond));
  (draft.data == engine::DataQuota::None      ? DataNone
   : draft.data == engine::DataQuota::Limited ? DataLimited
                                              : DataUnlimited)
      ->setChecked(true);
  Included->setText(FromUtf8(draft.included));
  QuotaUnit->setCurrentIndex(static_cast<int>(draft.quotaUnit));
  (draft.afterQuota == engine::AfterQuota::Charge ? Charge : Slow)->setChecked(true);
  Price->setText(FromUtf8(draft.price));
  PriceUnit->setCurrentIndex(draft.pricePerMegabyte ? 1 : 0);
  Cap->setText(FromUtf8(draft.cap));
  SlowSpeed->setText(FromUtf8(draft.slowSpeed));
  SpeedUnit->setCurrentIndex(draft.speedUnit == engine::SpeedUnit::Kbps ? 0 : 1);
  // The old rows live on until the event loop deletes them, so go by discounts_, not by the child
  // widgets, to know which rows count.
  for (const DiscountRow& parts : discounts_) parts.row->deleteLater();
  discounts_.clear();
  for (const engine::DiscountDraft& discount : draft.discounts) AddDiscountRow(discount);
  Mine->setChecked(draft.mine);
  filling_ = false;
  // Called directly, since the Edited() calls that would have done it were ignored.
  EnableByChoice();
}

// Reads every field, greyed or not. Minutes typed under the priced choice stay in the draft after
// a switch to unlimited, and are there again on switching back.
engine::PlanDraft PlanForm::Draft() const {
  engine::PlanDraft draft;
  draft.name = Typed(*Name);
  draft.group = Typed(*Group);
  draft.monthlyFee = Typed(*MonthlyFee);
  draft.talk = TalkPriced->isChecked()      ? engine::TalkTerms::Priced
               : TalkUnlimited->isChecked() ? engine::TalkTerms::Unlimited
                                            : engine::TalkTerms::None;
  draft.includedMinutes = Typed(*IncludedMinutes);
  draft.pricePerSecond = Typed(*PricePerSecond);
  draft.data = DataLimited->isChecked()     ? engine::DataQuota::Limited
               : DataUnlimited->isChecked() ? engine::DataQuota::Unlimited
                                            : engine::DataQuota::None;
  draft.included = Typed(*Included);
  // The reverse of the cast in SetDraft().
  draft.quotaUnit = static_cast<engine::QuotaUnit>(QuotaUnit->currentIndex());
  draft.afterQuota = Slow->isChecked() ? engine::AfterQuota::Slow : engine::AfterQuota::Charge;
  draft.price = Typed(*Price);
  draft.pricePerMegabyte = PriceUnit->currentIndex() == 1;
  draft.cap = Typed(*Cap);
  draft.slowSpeed = Typed(*SlowSpeed);
  draft.speedUnit =
      SpeedUnit->currentIndex() == 0 ? engine::SpeedUnit::Kbps : engine::SpeedUnit::Mbps;
  // The order here gives each discount the position by which ShowProblems() finds its row again.
  for (const DiscountRow& parts : discounts_) {
    draft.discounts.push_back({Typed(*parts.name), parts.kind->currentIndex() == 0,
                               Typed(*parts.value), parts.optional->isChecked()});
  }
  draft.mine = Mine->isChecked();
  return draft;
}

// The problems must be those of the form as it stands now: a discount's position is looked up with
// at(), which throws when that row is gone.
void PlanForm::ShowProblems(const std::vector<engine::DraftProblem>& problems) {
  const auto fieldOf = [this](const engine::DraftProblem& problem) -> QWidget* {
    using engine::DraftField;
    switch (problem.field) {
      case DraftField::Name: return Name;
      case DraftField::MonthlyFee: return MonthlyFee;
      case DraftField::IncludedMinutes: return IncludedMinutes;
      case DraftField::PricePerSecond: return PricePerSecond;
      case DraftField::Included: return Included;
      case DraftField::Price: return Price;
      case DraftField::Cap: return Cap;
      case DraftField::SlowSpeed: return SlowSpeed;
      case DraftField::DiscountName: return discounts_.at(problem.discount).name;
      case DraftField::DiscountValue: return discounts_.at(problem.discount).value;
      case DraftField::Mine: return Mine;
    }
    // Matches none of the fields below, so such a problem marks nothing.
    return nullptr;
  };
  // Every field that can be marked is visited, not just those with a problem, so that a mark goes
  // away once its cause does. A new DraftField needs its place both here and in the switch above.
  std::vector<QWidget*> fields = {
      Name, MonthlyFee, IncludedMinutes, PricePerSecond, Included, Price, Cap, SlowSpeed, Mine};
  for (const DiscountRow& parts : discounts_) {
    fields.push_back(parts.name);
    fields.push_back(parts.value);
  }
  for (QWidget* field : fields) {
    QString reason;
    for (const engine::DraftProblem& problem : problems) {
      // With two problems on one field, the later one in the list is shown.
      if (fieldOf(problem) == field) reason = FromUtf8(problem.reason);
    }
    Mark(*field, reason);
  }
}

// The sign goes inside a text field, beside a check box; the reason in
// the tooltip and the description, in place of what the field means.
void PlanForm::Mark(QWidget& field, const QString& reason) {
  const QString help = field.property(kHelpProperty).toString();
  field.setToolTip(reason.isEmpty() ? help : reason);
  field.setAccessibleDescription(reason.isEmpty() ? help : reason);
  const QIcon sign = reason.isEmpty()
                         ? QIcon()
                         : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  // A check box has no room inside for an action, so its icon carries the sign; an empty icon
  // takes it away.
  if (auto* check = qobject_cast<QCheckBox*>(&field)) return check->setIcon(sign);
  // What is not a check box must be a line edit, as the result is used untested.
  auto* edit = qobject_cast<QLineEdit*>(&field);
  // The sign is a named child of the field, so it is found again and a field never gets a second
  // one.
  QAction* mark = edit->findChild<QAction*>(kMarkName);
  if (reason.isEmpty()) {
    // Deleting the action also takes it out of the field; with no mark there is nothing to delete.
    delete mark;
  } else if (!mark) {
    mark = edit->addAction(sign, QLineEdit::TrailingPosition);
    mark->setObjectName(kMarkName);
    mark->setToolTip(reason);
  } else {
    // The sign is already there; only its reason may be new.
    mark->setToolTip(reason);
  }
}

// Locks or unlocks the form, and remembers which for rows added later and for EnableByChoice().
void PlanForm::SetEditable(bool editable) {
  editable_ = editable;
  for (QWidget* field : findChildren<QWidget*>()) {
    // The search goes down through all levels, so the parent test leaves out the inner parts of
    // combo boxes. The preview stays enabled, so its text can still be scrolled and selected.
    if (field != Preview && field->parentWidget() == this) field->setEnabled(editable);
  }
  for (const DiscountRow& parts : discounts_) {
    // Enabling a row does not enable parts that were disabled one by one, as AddDiscountRow() does
    // in a locked form, so each part is set here.
    for (QWidget* part : parts.row->findChildren<QWidget*>()) part->setEnabled(editable);
  }
  // Everything has just been enabled, including fields the current choices do not use; this greys
  // those again.
  if (editable) EnableByChoice();
}

void PlanForm::ShowPreview(const QString& text) { Preview->setPlainText(text); }

// Only the fields the choices above them ask for take text.
void PlanForm::EnableByChoice() {
  // In a locked form the choices must not open any field.
  if (!editable_) return;
  const bool priced = TalkPriced->isChecked();
  IncludedMinutes->setEnabled(priced);
  PricePerSecond->setEnabled(priced);
  const bool limited = DataLimited->isChecked();
  // Charge and Slow count only under a limited quota. With limited data and Slow checked, the
  // price, its unit and the cap are greyed while the speed and its unit open; with unlimited data
  // all of these are greyed.
  const bool charged = limited && Charge->isChecked();
  const bool slowed = limited && Slow->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(Included), static_cast<QWidget*>(QuotaUnit),
                         static_cast<QWidget*>(Charge), static_cast<QWidget*>(Slow)}) {
    field->setEnabled(limited);
  }
  for (QWidget* field : {static_cast<QWidget*>(Price), static_cast<QWidget*>(PriceUnit),
                         static_cast<QWidget*>(Cap)}) {
    field->setEnabled(charged);
  }
  SlowSpeed->setEnabled(slowed);
  SpeedUnit->setEnabled(slowed);
}

// Where every change by the user ends up. The fields are enabled first, so the listener meets a
// form that already fits the new choice; with no listener set, only that happens.
void PlanForm::Edited() {
  if (filling_) return;
  EnableByChoice();
  if (edited_) edited_();
}

}  // namespace ui
