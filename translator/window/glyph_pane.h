// SPDX-License-Identifier: MIT
#pragma once
// GlyphPane: LumTrans's output pane, a read-only view over the session's
// glyph lines (TranslatorSession::outputLines()), which it shows without
// holding a copy of them.
//
// A text control keeps a laid-out block for every line; with hundreds of
// thousands of lines that is many times the text itself, and filling it
// takes longer than translating. The pane instead shows uniform rows, one
// per line, and lays out only the rows on the screen when it paints: a
// file of half a million lines costs no more to show than ten lines.
//
// It still behaves as a read-only text pane: the text can be selected with
// the mouse (drag, Shift+click, double-click for a word) and the keyboard
// (the arrows, Home, End, Page Up, Page Down, with Ctrl for the whole text
// and Shift to extend the selection; Ctrl+A selects all), and its context
// menu copies the selection as glyph text (each byte as its Windows-1252
// character, as the font shows it) or as Unicode Tengwar. Lines are not
// wrapped; the pane scrolls sideways to the end of the widest line.
//
// Positions are (line, byte) pairs: each glyph byte is one character of
// the shown text.

#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QString>

#include "text/line_span.h"

class QTextLayout;

namespace lumic::translator {

class GlyphPane : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using Position = text::LinePosition;

  // Shows `lines`, which must outlive the pane.
  explicit GlyphPane(const std::vector<std::string>& lines, QWidget* parent = nullptr);

  // Every line was replaced: the pane starts again at the top, nothing
  // selected.
  void linesReset();
  // Lines [first, first + removed) were replaced by `added` lines.
  void linesReplaced(int first, int removed, int added);

  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The text as shown: the lines joined by '\n', each byte as its
  // Windows-1252 character.
  QString toPlainText() const;

  bool hasSelection() const { return anchor_ != cursor_; }
  // The selected glyph bytes, lines joined by '\n'.
  std::string selectedGlyphs() const;
  QString selectedText() const;
  Position cursorPosition() const { return cursor_; }
  void select(Position anchor, Position cursor);
  void selectAll();
  // The selection to the clipboard as glyph text, and as Unicode Tengwar.
  void copy() const;
  void copyUnicode() const;

  // The height of each row, in pixels.
  int rowHeight() const;
  // The first line shown at the top.
  int firstVisibleLine() const;

 signals:
  void selectionChanged();
  // The rows [first, first + removed) were replaced by `added` rows.
  void rowsReplaced(int first, int removed, int added);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString shownLine(int line) const;
  int lineLength(int line) const;
  void layOut(QTextLayout& layout, int line) const;
  Position positionAt(const QPoint& viewportPoint) const;
  void moveCursor(Position to, bool keepAnchor);
  void ensureVisible(Position position);
  void updateScrollBars();
  void measureAdvances();
  double widthOf(const std::string& line) const;
  int visibleRows() const;
  int xOffset() const;

  const std::vector<std::string>& lines_;
  Position anchor_;
  Position cursor_;
  double advances_[256] = {};
  double widest_ = 0;  // the widest line's width in pixels, as far as it is known
};

}  // namespace lumic::translator
