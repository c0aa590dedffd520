// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/one_line_delegate.h"

#include <QApplication>
#include <QPainter>

namespace ui {

// Paints a cell in two passes. initStyleOption fills a copy of the option from the index, the text
// is moved out of that copy, and the style draws what remains. The text is then cut to the cell's
// width and drawn on top in one line, with the font, alignment and palette the copy carries.
void OneLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = std::exchange(cell.text, QString());
  const QWidget* view = option.widget;
  const QStyle* style = view != nullptr ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);  // all but the text

  // CellPadding in widening_columns.cpp counts this same margin on both sides, so a column widened
  // there leaves its longest text uncut.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                           : QPalette::Inactive;
  painter->save();
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(
      group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(room, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine,
                    cell.fontMetrics.elidedText(text, cell.textElideMode, room.width()));
  painter->restore();
}

}  // namespace ui
