// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>

#include "ui/kit/guard.h"
#include "ui/kit/message_box.h"
#include "ui/kit/utf8.h"

namespace ui {

TApplication* Application = nullptr;

namespace {

// Read as PNG and nothing else: left to guess, the reader (and QIcon::addFile)
// loads every image-format plugin first.
QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(ReadPng(QStringLiteral(":/icons/pda-fee-calculator-32.png")));
  icon.addPixmap(ReadPng(QStringLiteral(":/icons/pda-fee-calculator-64.png")));
  return icon;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), separators_(engine::LocaleSeparators()) {
  Application = this;
  // Every text of the program is Korean, whatever the locale: Qt's own
  // dialogs and buttons speak it too.
  auto* qtTexts = new QTranslator(this);
  if (qtTexts->load(QStringLiteral("qtbase_ko"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(qtTexts);
  }
  setWindowIcon(ProgramIcon());
  // Matches the launcher entry, so desktops group the window under it.
  setDesktopFileName(QStringLiteral("com.example.pdafee"));
  // The main window's close ends the program even while others are showing.
  setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

// Kept for the error box only: Qt would append a display name to every window caption.
void TApplication::SetTitle(const QString& title) { SetErrorBoxCaption(title); }

int TApplication::Run() {
  if (QWidget* main = MainForm()) main->show();
  return exec();
}

void TApplication::Terminate() { quit(); }

void TApplication::ShowWarning(std::string_view text, std::string_view title) {
  ShowModalBox(QMessageBox::Warning, FromUtf8(title), FromUtf8(text));
}

}  // namespace ui
