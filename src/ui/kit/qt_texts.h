// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Korean: the buttons of its boxes and dialogs, the
// entries of its menus. Read at start they cost the program a tenth of its
// start-up, so they are read when first needed.
class QApplication;

namespace ui {

// Installs Qt's Korean texts once; later calls do nothing. Call it before
// making a box or a dialog of Qt's.
void LoadQtTexts();

// Has Qt's texts loaded before the first context menu of a control (a
// line's 실행 취소, 복사, 붙여넣기).
void LoadQtTextsBeforeAContextMenu(QApplication& application);

}  // namespace ui
