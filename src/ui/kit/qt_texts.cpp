// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/qt_texts.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {
namespace {

// Found by name: the program and the module each hold a copy of this kit.
constexpr const char* kTranslatorName = "QtKoreanTexts";

// Loads Qt's texts on the first context menu asked for, then leaves.
class FirstContextMenu : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      LoadQtTexts();
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void LoadQtTexts() {
  if (qApp == nullptr || qApp->findChild<QTranslator*>(kTranslatorName) != nullptr) return;
  auto* texts = new QTranslator(qApp);
  texts->setObjectName(kTranslatorName);
  if (texts->load(QStringLiteral("qtbase_ko"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(texts);
  }
}

void LoadQtTextsBeforeAContextMenu(QApplication& application) {
  application.installEventFilter(new FirstContextMenu(&application));
}

}  // namespace ui
