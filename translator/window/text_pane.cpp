// SPDX-License-Identifier: MIT
#include "translator/window/text_pane.h"

#include <QKeyEvent>
#include <QMimeData>

namespace lumic::translator {

namespace {

bool CarriesText(const QMimeData* source) { return source != nullptr && source->hasText(); }

}  // namespace

bool TextPane::canInsertFromMimeData(const QMimeData* source) const {
  return CarriesText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextPane::insertFromMimeData(const QMimeData* source) {
  if (CarriesText(source)) QPlainTextEdit::insertFromMimeData(source);
}

void TextPane::keyPressEvent(QKeyEvent* event) {
#ifndef Q_OS_MACOS  // there Option+letter types accented letters
  // Alt with a letter is a menu's key, never text; AltGr (Ctrl+Alt on
  // Windows) still types what the layout gives it.
  const Qt::KeyboardModifiers mods = event->modifiers();
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty()) {
    event->ignore();
    return;
  }
#endif
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace lumic::translator
