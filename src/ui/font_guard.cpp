#include "ui/font_guard.h"

#include <QEvent>
#include <QStyle>

namespace ui {
namespace {

// Watches every event of the application for the two ways a theme's font
// comes in: a new application font, and a new application style, on which
// Qt fills its fonts per control class from the platform theme again.
class FontGuard : public QObject {
 public:
  FontGuard(QApplication& application, const QFont& held)
      : QObject(&application), held_(held), style_(QApplication::style()) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationFontChange && watched == parent() &&
        QApplication::font() != held_) {
      // Put back inside the theme's own setFont(): the controls, told of the
      // change only after the application itself, never see its font.
      QApplication::setFont(held_);
      return true;  // the held font's own change went round already
    }
    if (event->type() == QEvent::StyleChange && QApplication::style() != style_) {
      style_ = QApplication::style();
      QApplication::setFont(held_);  // also empties the fonts per class
    }
    return false;
  }

 private:
  QFont held_;
  const QStyle* style_;
};

}  // namespace

void HoldApplicationFont(QApplication& application, const QFont& font) {
  QApplication::setFont(font);
  // As the application resolved it, so that setting it back ends the round.
  new FontGuard(application, QApplication::font());
}

}  // namespace ui
