// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alt+letters a window's captions mark with "&", to find two controls
// answering the same letter (Qt then only cycles the focus between them).
#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// The letter "&" marks in `caption`, or a null QChar ("&&" is a plain "&").
inline QChar AltLetter(const QString& caption) {
  for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != u'&') continue;
    if (caption[at + 1] != u'&') return caption[at + 1].toUpper();
    ++at;
  }
  return {};
}

// The captions of `window` that share their Alt+letter with another.
inline QStringList CaptionsSharingAltLetters(const QWidget& window) {
  QMap<QChar, QStringList> byLetter;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (const QChar letter = AltLetter(button->text()); !letter.isNull()) {
      byLetter[letter] << button->text();
    }
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() == nullptr) continue;
    if (const QChar letter = AltLetter(label->text()); !letter.isNull()) {
      byLetter[letter] << label->text();
    }
  }
  QStringList shared;
  for (const QStringList& captions : byLetter) {
    if (captions.size() > 1) shared << captions;
  }
  return shared;
}
