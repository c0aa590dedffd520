// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/plan_window.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "engine/plans/file_plan_working.h"
#include "engine/plans/plan_draft.h"
#include "engine/plans/plan_file_writer.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/plans/plan_window_texts.h"
#include "ui/comparison/save_question.h"
#include "ui/comparison/whole_file.h"
#include "ui/comparison/window_parts.h"
#include "ui/kit/guard.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/message_box.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Edits a plan file through a list and a form. The window works on its own copy, file_, which the
// list model reads through a pointer, and Publish hands that copy whole to the shared document
// after each change. Choosing a row fills the form from the plan; typing in the form goes back
// through ReadPlanDraft into file_. Adding, copying and deleting change file_ first, then publish,
// then reset the model and choose a row. When the document changes from elsewhere, file_ is loaded
// afresh and the window's fields with it.
constexpr FormSpec kPlanForm{
    .caption = kPlanWindowTitle,
    .size = {1100, 760},
    .border = FormBorder::Sizeable,
    .flags = Qt::Window,
    .rows = {},
    .minimumClient = {0, 320},
    .opening = Opening::BesideActiveWindow,
};

constexpr std::array<std::pair<engine::ValueLabel, std::string_view>, 4> kPreviewFigures{{
    {engine::ValueLabel::dbasiclabel, kPreviewBasic},
    {engine::ValueLabel::dvoicelabel, kPreviewVoice},
    {engine::ValueLabel::ddatalabel, kPreviewData},
    {engine::ValueLabel::dtotallabel, kPreviewTotal},
}};

// Stands in while the document holds no file. It lives in this window alone until the first
// Publish, so opening the window does not by itself make the document changed.
engine::PlanFile NewFile() {
  const QDate today = QDate::currentDate();
  engine::PlanFile file;
  file.title = std::string(kNewFileTitle);
  file.asOf = {today.year(), today.month(), today.day()};
  return file;
}

QLabel* Caption(QWidget* parent, std::string_view caption, QWidget* buddy) {
  auto* label = new QLabel(FromUtf8(caption), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

const FormSpec& TPlanWindow::Spec() { return kPlanForm; }

TPlanWindow::TPlanWindow(PlanDocument& document, engine::Separators separators)
    : TForm(Spec()),
      document_(document),
      separators_(std::move(separators)),
      model_(new PlanListModel(this, separators_)) {
  BuildControls();
  List = MakePlansTable(this, model_, "PlanList", kPlanListName);
  List->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  NewButton = MakeButton(this, kNewPlanCaption, "NewButton");
  CopyButton = MakeButton(this, kCopyPlanCaption, "CopyButton");
  DeleteButton = MakeButton(this, kDeletePlanCaption, "DeleteButton");
  SaveButton = MakeButton(this, kSavePlansCaption, "SaveButton");
  FileTitle = new QLineEdit(this);
  FileTitle->setObjectName("FileTitle");
  AsOf = new QDateEdit(this);
  AsOf->setObjectName("AsOf");
  AsOf->setDisplayFormat("yyyy-MM-dd");
  AsOf->setCalendarPopup(true);
  Source = new QLineEdit(this);
  Source->setObjectName("Source");
  Note = new QLabel(this);
  Note->setObjectName("Note");
  Note->setWordWrap(true);
  Form = new PlanForm(this);
  Form->setObjectName("PlanForm");
  BuildLayout();
  // Loaded before the handlers are connected, so the first filling and choice of row run none of
  // them. The form gets its first plan from Follow or from a later change of row.
  LoadFromDocument();
  ConnectHandlers();
}

void TPlanWindow::BuildLayout() {
  auto* fileFields = new QHBoxLayout;
  fileFields->addWidget(Caption(this, kFileTitleCaption, FileTitle));
  fileFields->addWidget(FileTitle, 2);
  fileFields->addWidget(Caption(this, kAsOfCaption, AsOf));
  fileFields->addWidget(AsOf);
  fileFields->addWidget(Caption(this, kSourceCaption, Source));
  fileFields->addWidget(Source, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {NewButton, CopyButton, DeleteButton}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(SaveButton);
  auto* listSide = new QWidget(this);
  auto* listLayout = new QVBoxLayout(listSide);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(List);
  listLayout->addLayout(buttons);
  // Made without a parent because setWidget below gives it to the scroll area, which then owns it.
  auto* formSide = new QWidget;
  auto* formLayout = new QVBoxLayout(formSide);
  formLayout->addWidget(Note);
  formLayout->addWidget(Form, 1);
  // The form keeps the height its fields need, scrolled in a low window.
  auto* formScroll = new QScrollArea(this);
  formScroll->setWidgetResizable(true);
  formScroll->setWidget(formSide);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(listSide);
  split->addWidget(formScroll);
  split->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fileFields);
  layout->addWidget(split, 1);
}

void TPlanWindow::ConnectHandlers() {
  // The selection model belongs to the model the table has now; giving the table another model
  // would need this connection made again.
  connect(List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          Guarded([this](const QModelIndex& current) { ShowRow(current.row()); }));
  connect(NewButton, &QPushButton::clicked, this, Guarded([this] { NewPlan(); }));
  connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyPlan(); }));
  connect(DeleteButton, &QPushButton::clicked, this, Guarded([this] { DeletePlan(); }));
  connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { SavePlansAs(); }));
  for (QLineEdit* edit : {FileTitle, Source}) {
    connect(edit, &QLineEdit::textEdited, this, Guarded([this] { FileFieldsEdited(); }));
  }
  // Unlike textEdited, which follows typing and not setText, this signal comes after setDate too,
  // so code that sets the date must block it.
  connect(AsOf, &QDateEdit::userDateChanged, this, Guarded([this] { FileFieldsEdited(); }));
  HideOnEscape(*this);
  Form->OnEdited([this] { FormEdited(); });
  // A file opened or closed elsewhere takes the place of the plans here.
  connect(&document_, &PlanDocument::changed, this, Guarded([this] {
    // Loading during our own Publish would replace file_ and jump to the file's first plan while
    // the user is still typing in another.
    if (!publishing_) LoadFromDocument();
  }));
}

void TPlanWindow::Follow(const engine::Usage& usage, engine::Vat vat) {
  usage_ = usage;
  vat_ = vat;
  // Showing the row again works out its figures with the new usage. It also refills the form from
  // the stored plan, so typed text that did not read gives way to the last plan that did.
  ShowRow(List->currentIndex().row());
}

void TPlanWindow::LoadFromDocument() {
  // A copy, so edits here reach the document through Publish and not before.
  file_ = document_.File() ? *document_.File() : NewFile();
  model_->Reset(&file_);
  // Without the blockers setDate would run FileFieldsEdited while Source still shows the old text,
  // writing that text into the file just loaded and publishing it as a change.
  const QSignalBlocker titleBlocker(FileTitle), asOfBlocker(AsOf), sourceBlocker(Source);
  FileTitle->setText(FromUtf8(file_.title));
  AsOf->setDate(QDate(file_.asOf.year, file_.asOf.month, file_.asOf.day));
  Source->setText(FromUtf8(file_.source));
  ShowTitle();
  // The file's first plan is chosen, or the first built-in one when the file has none. With six
  // built-in plans the file's first is on row 6.
  List->setCurrentIndex(model_->index(file_.plans.empty() ? 0 : model_->RowOf(0), 0));
}

std::optional<std::size_t> TPlanWindow::CurrentFilePosition() const {
  return model_->FilePosition(List->currentIndex().row());
}

// Fills the form from the plan as stored and clears the marks of the plan shown before. A negative
// row, meaning no choice, leaves the form as it is.
void TPlanWindow::ShowRow(int row) {
  if (row < 0) return;
  const engine::Plan& plan = model_->PlanAt(row);
  const bool builtIn = plan.IsBuiltIn();
  // The form and the preview work on file plans, so a built-in one is first turned into the same
  // kind of plan CopyPlan makes of it, here under its own name.
  const engine::Plan shown = builtIn ? engine::FilePlanOf(plan, plan.name) : plan;
  Form->SetDraft(engine::DraftOf(shown, separators_));
  Form->ShowProblems({});
  Form->SetEditable(!builtIn);
  DeleteButton->setEnabled(!builtIn);
  Note->setText(builtIn ? FromUtf8(kBuiltInNote) : QString());
  Note->setVisible(builtIn);
  ShowPreview(shown);
}

// A plan is taken only once every field of it reads.
void TPlanWindow::FormEdited() {
  // Built-in plans have no position in the file, so an edit reported for one of them changes
  // nothing.
  const std::optional<std::size_t> position = CurrentFilePosition();
  if (!position) return;
  engine::DraftReading reading = engine::ReadPlanDraft(Form->Draft(), separators_, file_, position);
  Form->ShowProblems(reading.problems);
  // Shown before the plan is moved into the file below, since the move leaves reading.plan without
  // its contents.
  ShowPreview(reading.plan);
  // The file and the document keep the last plan that read, while the form keeps the text as
  // typed, with its marks.
  if (!reading.plan) return;
  file_.plans[*position] = std::move(*reading.plan);
  Publish();
  const int row = model_->RowOf(*position);
  // One row is reported as changed instead of a model reset, which would drop the current row and
  // refill the form under the user's cursor.
  emit model_->dataChanged(model_->index(row, 0),
                           model_->index(row, PlanListModel::ColumnCount - 1));
}

// All three fields are taken whichever one changed, so each must already show the file's value
// when this runs; LoadFromDocument sees to that.
void TPlanWindow::FileFieldsEdited() {
  file_.title = FileTitle->text().toStdString();
  const QDate date = AsOf->date();
  file_.asOf = {date.year(), date.month(), date.day()};
  file_.source = Source->text().toStdString();
  Publish();
}

// The document tells every window, this one too, which already shows it.
void TPlanWindow::Publish() {
  publishing_ = true;
  document_.Replace(file_);
  publishing_ = false;
  ShowTitle();
}

void TPlanWindow::Select(std::size_t filePosition) {
  // The reset makes the table forget its current row, so the choice below counts as a change and
  // fills the form even when the row number is the same, as after deleting a plan that has another
  // below it.
  model_->Reset(&file_);
  List->setCurrentIndex(model_->index(model_->RowOf(filePosition), 0));
}

// Tries the base name, then the base with 2, 3 and so on. If "새 요금제" and "새 요금제 2" are taken, the
// result is "새 요금제 3". The file holds a finite number of plans, so the loop ends.
std::string TPlanWindow::UnusedName(const std::string& base) const {
  const auto used = [this](const std::string& name) {
    return std::any_of(file_.plans.begin(), file_.plans.end(),
                       [&name](const engine::Plan& plan) { return plan.name == name; });
  };
  if (!used(base)) return base;
  for (int number = 2;; ++number) {
    const std::string name = base + " " + std::to_string(number);
    if (!used(name)) return name;
  }
}

void TPlanWindow::NewPlan() {
  engine::Plan plan;
  plan.name = plan.listText = UnusedName(std::string(kNewPlanName));
  file_.plans.push_back(std::move(plan));
  Publish();
  Select(file_.plans.size() - 1);
  // Found by object name: the form's name field must stay called PlanName for this line to work.
  Form->findChild<QLineEdit*>("PlanName")->setFocus();
}

// A copy of one of the six is a plan of the file with its figures.
void TPlanWindow::CopyPlan() {
  const int row = List->currentIndex().row();
  if (row < 0) return;
  const engine::Plan& plan = model_->PlanAt(row);
  const std::string name = UnusedName(engine::Filled(kCopyName, {plan.name}));
  // Copied by value before the insertion, which may move the file's plans in memory and leave the
  // reference above pointing at nothing.
  engine::Plan copy = plan.IsBuiltIn() ? engine::FilePlanOf(plan, name) : plan;
  if (!plan.IsBuiltIn()) {
    copy.name = name;
    copy.listText = engine::ListText(copy.group, name);
    copy.mine = false;  // only one plan of a file is mine
  }
  const std::optional<std::size_t> position = CurrentFilePosition();
  // A copy of a file plan goes right below it, a copy of a built-in one to the end. With three
  // plans in the file, copying the one at position 0 inserts at 1, and copying a built-in one
  // inserts at 3.
  const std::size_t at = position ? *position + 1 : file_.plans.size();
  file_.plans.insert(file_.plans.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
  Publish();
  Select(at);
}

void TPlanWindow::DeletePlan() {
  const std::optional<std::size_t> position = CurrentFilePosition();
  if (!position) return;
  file_.plans.erase(file_.plans.begin() + static_cast<std::ptrdiff_t>(*position));
  Publish();
  if (file_.plans.empty()) {
    // Select needs a plan at the position it is given, so an empty file resets the model here and
    // falls back to the first built-in plan.
    model_->Reset(&file_);
    List->setCurrentIndex(model_->index(0, 0));
  } else {
    // The plan that moved up into the gap is chosen, or the new last one. Deleting position 2 of
    // three plans leaves two, and min(2, 1) chooses position 1.
    Select(std::min(*position, file_.plans.size() - 1));
  }
}

void TPlanWindow::ShowPreview(const std::optional<engine::Plan>& plan) {
  if (!plan) return Form->ShowPreview(FromUtf8(kPreviewNotRead));
  QString text;
  for (const auto& [label, caption] : kPreviewFigures) {
    if (!text.isEmpty()) text += "\n\n";
    text += FromUtf8(caption) + "\n" +
            FromUtf8(engine::FilePlanWorking(label, *plan, usage_, separators_, vat_));
  }
  Form->ShowPreview(text);
}

void TPlanWindow::SavePlansAs() {
  const QString path = AskForPath();
  if (!path.isEmpty()) SavePlansFile(path);
}

bool TPlanWindow::SavePlansFile(const QString& path) {
  const std::string text = engine::PlanFileText(file_);
  const auto write = [&text](QIODevice& file) {
    // A short write counts as a failure, not just an error from the device.
    return file.write(text.data(), qint64(text.size())) == qint64(text.size());
  };
  if (const auto failure = WriteWholeFile(path, write)) {
    ShowModalBox(
        QMessageBox::Warning, FromUtf8(engine::kErrorTitle),
        FromUtf8(engine::Filled(kPlansSaveFailed, {QDir::toNativeSeparators(path).toStdString(),
                                                   failure->toStdString()})));
    return false;
  }
  // Publish has to come before MarkSaved, because it leaves the document marked as changed.
  if (!document_.File()) Publish();  // a new file, saved before any change
  document_.MarkSaved(path);
  ShowTitle();
  return true;
}

bool TPlanWindow::MayLetGo() {
  if (!document_.Modified()) return true;
  show();
  raise();
  switch (AskToSave(*this, FromUtf8(kPlanWindowTitle), FromUtf8(kSavePlansQuestion))) {
    case SaveAnswer::Save: {
      // A document that already has a path is saved there without asking. A cancelled dialog or a
      // failed save gives false, so the caller keeps the plans.
      const QString path = document_.Path().isEmpty() ? AskForPath() : document_.Path();
      return !path.isEmpty() && SavePlansFile(path);
    }
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: return false;
  }
  return false;
}

// Qt's file dialog, modal: the questions wait for its answer.
QString TPlanWindow::AskForPath() {
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  const QString& path = document_.Path();
  // A file that has a path starts from it; a new one starts in the documents folder under the
  // suggested name.
  const QString start = path.isEmpty() ? documents.filePath(FromUtf8(kPlansFileName)) : path;
  QFileDialog dialog(this, FromUtf8(kSavePlansTitle), start, FromUtf8(kPlansFilter));
  dialog.setFont(KoreanFont());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(FromUtf8(kPlansSuffix));  // for a name typed without it
  const bool chosen = dialog.exec() == QDialog::Accepted;
  activateWindow();
  return chosen ? dialog.selectedFiles().value(0) : QString();
}

// "요금제 목록 - 내 요금제.pdaplans.toml*" while changes are unsaved.
void TPlanWindow::ShowTitle() {
  const QString& path = document_.Path();
  const std::string named =
      path.isEmpty() ? std::string(kPlanWindowTitle)
                     : engine::Filled(kTitleWithFile,
                                      {kPlanWindowTitle, QFileInfo(path).fileName().toStdString()});
  // The title is set before the file path, since Qt makes a title from the path when a window has
  // none of its own.
  setWindowTitle(FromUtf8(engine::Filled(kTitleWithModified, {named})));
  setWindowFilePath(path);
  setWindowModified(document_.Modified());
}

}  // namespace ui
