// SPDX-License-Identifier: MIT
#pragma once
// TextPane: the plain-text pane both of LumTrans's panes are made of.
//
// Qt 6.4's text control dereferences the first format of pasted or dropped
// data without looking whether there is one, so a paste from a clipboard
// or selection that holds no data at all (a program copied something and
// closed) ends the program. The pane takes only data that carries text,
// and ignores the rest as the stock control ignores data it cannot read.
//
// It also leaves Alt+letter to the window: the menus' Alt keys would
// otherwise type their letter into the text when the menu bar has no
// mnemonic for it, changing the user's text without a word.

#include <QPlainTextEdit>

namespace lumic::translator {

class TextPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumic::translator
