// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A resizable window's content inside a frame that scrolls, so that on a
// screen too small for everything at its least readable size (a large scale
// on a small screen) the window stays on the screen and scrolls. It never
// scrolls sideways: the window is never narrower than its parts.
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

inline void ShowScrolled(QWidget& window, QWidget* content) {
  auto* scroll = new QScrollArea(&window);
  scroll->setFocusPolicy(Qt::NoFocus);  // not a control: Tab passes over it
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  scroll->setMinimumWidth(content->minimumSizeHint().width() +
                          scroll->verticalScrollBar()->sizeHint().width());
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

}  // namespace ui
