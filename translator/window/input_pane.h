// SPDX-License-Identifier: MIT
#pragma once
// InputPane: LumTrans's input pane, an editable view over the session's
// input lines (TranslatorSession::inputLines()), which it shows without
// holding a copy of them.
//
// A text control keeps the whole text again in its own document, with a
// block and a layout for every line: for a file of half a million lines
// that is several times the file and most of the time of opening it. The
// pane instead shows uniform rows, one per line, and lays out only the
// rows on the screen; its edits are made by an InputEditor, which hands
// each of them to the session as an edit of its lines, so that
// translation as you type follows them line by line.
//
// To the user it is a plain text pane: the caret moves with the arrows
// (Ctrl for words), Home, End, Page Up and Page Down (Ctrl+Home and
// Ctrl+End for the whole text), Shift selects, the mouse selects by
// dragging, Shift+click and double-click (a word); typing, Enter (a new
// line), Shift+Enter (a line separator inside the line, as text panes
// make it), Backspace and Delete (Ctrl for a word), input methods, Cut,
// Copy, Paste, Select All and Undo, and a context menu with them; text
// dropped on the pane, and the selection with the middle button where the
// platform has one, is pasted where it lands. Tab moves the focus on.
// Lines wrap at the pane's width; the pane scrolls by whole lines, as plain
// text panes do, so that only the lines on the screen are ever laid out.
//
// A paste from a clipboard that holds no text (empty, or an image) does
// nothing. Alt with a letter is left to the window: the menus' Alt keys
// would otherwise type their letter into the text when the menu bar has
// no mnemonic for it, changing the user's text without a word.
//
// Positions are (line, byte) pairs in the lines' UTF-8; the pane turns
// them into Qt's UTF-16 positions only for the rows it lays out.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include "translator/session/input_editor.h"
#include "translator/session/translator_session.h"

class QMimeData;
class QTextLayout;

namespace lumic::translator {

class InputPane : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using Position = InputEditor::Position;

  explicit InputPane(TranslatorSession& session, QWidget* parent = nullptr);

  // The session replaced its input (New, Open): the pane shows it from the
  // top, nothing selected, nothing to undo.
  void inputReset();

  // The front end's own text in place of the input: no edit of the user's
  // (it leaves the input unmodified), no undo.
  void setPlainText(const QString& text);
  // The text as the session holds it: the lines joined by '\n' (a line
  // separator typed with Shift+Enter stays U+2028).
  QString toPlainText() const;
  int lineCount() const { return static_cast<int>(editor_.lines().size()); }
  QString lineText(int line) const;

  bool hasSelection() const { return editor_.hasSelection(); }
  QString selectedText() const;
  Position cursorPosition() const { return editor_.cursor(); }
  void select(Position anchor, Position cursor);
  bool isUndoAvailable() const { return editor_.canUndo(); }

  // The height of each row, in pixels.
  int rowHeight() const;
  // The first line shown at the top.
  int firstVisibleLine() const;

 public slots:
  void undo();
  void cut();
  void copy();
  void paste();
  void selectAll();

 signals:
  // An edit of the user's changed the input, and translation as you type
  // answered with these output lines.
  void outputChanged(const lumic::translator::OutputChange& change);
  void selectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // The part of a line that is laid out, as Qt text, and the UTF-16
  // position of a byte column in it.
  QString shownLine(int line) const;
  int toShown(int line, int column) const;
  int fromShown(int line, int index) const;
  void layOut(QTextLayout& layout, int line) const;
  Position positionAt(const QPoint& viewportPoint) const;
  QRect caretRect() const;
  // How many rows line `line` wraps into, and where its first row stands
  // (above the pane: negative).
  int rowsOf(int line) const;
  int topOf(int line) const;
  std::pair<int, double> caretRow(const QTextLayout& layout) const;
  void moveByRow(int step, bool extend);

  void onChanged(int first, int removed, int added, const std::optional<OutputChange>& change);
  // After the caret moved or the text changed: the caret shown, in view.
  void caretMoved();
  void insertText(const QString& text);
  void insertFromMimeData(const QMimeData* source);
  void ensureVisible(Position position);
  void updateScrollBars();
  int visibleRows() const;
  void restartBlink();

  InputEditor editor_;
  double goalX_ = -1;  // where Up and Down came from, while they go on
  int firstRow_ = 0;   // rows of the first line shown above the pane: only in a line taller than it
  bool caretShown_ = true;
  QBasicTimer blink_;
  QString preedit_;  // what an input method is composing at the caret
};

}  // namespace lumic::translator
