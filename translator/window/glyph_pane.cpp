// SPDX-License-Identifier: MIT
#include "translator/window/glyph_pane.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include "gui/cp1252_qt.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::translator {

namespace {

// The room left of the text and right of the widest line, in pixels.
constexpr int kMargin = 4;
// A row lays out at most this many bytes of its line: more than any screen
// is wide, so that a line of millions of bytes is not laid out at every
// repaint.
constexpr int kShownBytes = 1 << 16;

}  // namespace

// Keeps a view over a line vector owned elsewhere: paint, hit-testing and cursor scrolling each
// lay a row out afresh through layOut, so no layout is stored. Whoever changes the vector must
// then call linesReset or linesReplaced, which bring widths, scroll ranges and the selection back
// in step and emit rowsReplaced. Key and mouse input becomes a line and byte position that goes
// through moveCursor or select, which scroll it into view, repaint and emit selectionChanged.
// Widths come from a per-byte table that must be measured again whenever the font changes.
GlyphPane::GlyphPane(const std::vector<std::string>& lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  measureAdvances();
  // The pane scrolls by repainting: paintEvent reads both scroll bars afresh, so any change of
  // value has to invalidate the viewport.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
}

// --- The lines -------------------------------------------------------------

void GlyphPane::linesReset() {
  // lines_ must already hold the new text here, since the count and all widths are read from it.
  const int count = lineCount();
  anchor_ = cursor_ = {};
  // Starting from zero lets the horizontal range shrink when the new text is narrower;
  // linesReplaced can only widen it.
  widest_ = 0;
  for (const std::string& line : lines_) widest_ = std::max(widest_, widthOf(line));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  updateScrollBars();
  viewport()->update();
  // The -1 stands in for the number of removed rows, which is not known here because the vector
  // has already changed.
  emit rowsReplaced(0, -1, count);
  emit selectionChanged();
}

// Call this after the vector has changed: `first` and `added` index the new lines, while `removed`
// counts old ones that are gone. Only the added lines are measured, so the cost follows the size
// of the edit and widest_ may stay larger than the text now needs.
void GlyphPane::linesReplaced(int first, int removed, int added) {
  for (int line = first; line < first + added; ++line)
    widest_ = std::max(widest_, widthOf(lines_[static_cast<std::size_t>(line)]));
  // A position after the change moves with its line; one inside it goes to
  // the start of the first new line.
  const auto moved = [&](Position p) {
    if (p.line >= first + removed) {
      p.line += added - removed;
    } else if (p.line >= first) {
      p = {first, 0};
    }
    // Needed when the tail was removed with nothing added: `first` is then one past the last line.
    // The line is settled before the column, whose limit depends on it. An empty text gives {0,
    // 0}.
    p.line = std::clamp(p.line, 0, std::max(0, lineCount() - 1));
    p.column = std::min(p.column, lineLength(p.line));
    return p;
  };
  // Read before the ends move, because both may land on the same spot; listeners must still hear
  // that the selection has gone.
  const bool hadSelection = hasSelection();
  anchor_ = moved(anchor_);
  cursor_ = moved(cursor_);
  updateScrollBars();
  viewport()->update();
  emit rowsReplaced(first, removed, added);
  if (hadSelection) emit selectionChanged();
}

QString GlyphPane::shownLine(int line) const {
  if (line < 0 || line >= lineCount()) return {};
  const std::string& bytes = lines_[static_cast<std::size_t>(line)];
  // Cutting at any byte is harmless, as each byte is a whole character. Columns up to kShownBytes
  // therefore match indexes in the laid-out text.
  return gui::FromWin1252(std::string_view(bytes).substr(0, kShownBytes));
}

int GlyphPane::lineLength(int line) const {
  if (line < 0 || line >= lineCount()) return 0;
  return static_cast<int>(lines_[static_cast<std::size_t>(line)].size());
}

QString GlyphPane::toPlainText() const {
  std::string joined;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // The separator goes between lines only, so three lines give two breaks and no trailing one.
    // Unlike shownLine, this does not cut long lines.
    if (i > 0) joined += '\n';
    joined += lines_[i];
  }
  return gui::FromWin1252(joined);
}

// --- Selection -------------------------------------------------------------

std::string GlyphPane::selectedGlyphs() const {
  if (!hasSelection()) return {};
  // The anchor lies after the cursor when the selection was made backwards, so the two are put in
  // order first.
  return text::TextBetween(lines_, std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

QString GlyphPane::selectedText() const { return gui::FromWin1252(selectedGlyphs()); }

void GlyphPane::select(Position anchor, Position cursor) {
  const auto valid = [this](Position p) {
    p.line = std::clamp(p.line, 0, std::max(0, lineCount() - 1));
    p.column = std::clamp(p.column, 0, lineLength(p.line));
    return p;
  };
  anchor_ = valid(anchor);
  cursor_ = valid(cursor);
  ensureVisible(cursor_);
  viewport()->update();
  emit selectionChanged();
}

// The pane stays where it is, as text panes do.
void GlyphPane::selectAll() {
  const int last = std::max(0, lineCount() - 1);
  anchor_ = {0, 0};
  cursor_ = {last, lineLength(last)};
  viewport()->update();
  emit selectionChanged();
}

void GlyphPane::copy() const {
  // With nothing selected the clipboard keeps what it had.
  if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void GlyphPane::copyUnicode() const {
  if (hasSelection())
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(unicode::GlyphTextToUnicode(selectedGlyphs())));
}

// Stores `to` unchecked, so callers must pass a position inside the text. Setting the anchor to
// the same place is what drops a selection.
void GlyphPane::moveCursor(Position to, bool keepAnchor) {
  cursor_ = to;
  if (!keepAnchor) anchor_ = to;
  ensureVisible(cursor_);
  viewport()->update();
  emit selectionChanged();
}

// --- Geometry --------------------------------------------------------------

int GlyphPane::rowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// Counts whole rows only: 105 pixels at 20 a row give 5. The minimum of 1 keeps Page Up and Page
// Down moving in a very low pane.
int GlyphPane::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

// The vertical scroll bar counts lines, not pixels, so its value is a line index.
int GlyphPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

// Where the text starts in viewport pixels; scrolled 30 pixels to the right, it is 4 - 30 = -26.
int GlyphPane::xOffset() const { return kMargin - horizontalScrollBar()->value(); }

void GlyphPane::measureAdvances() {
  const QFontMetricsF metrics(font());
  for (int b = 0; b < 256; ++b)
    advances_[b] =
        metrics.horizontalAdvance(gui::FromWin1252(std::string(1, static_cast<char>(b))));
}

// Adds up single-character advances instead of laying the line out, which keeps measuring a very
// long text cheap. It stops at kShownBytes, as the drawn row does.
double GlyphPane::widthOf(const std::string& line) const {
  double width = 0;
  const std::size_t shown = std::min(line.size(), static_cast<std::size_t>(kShownBytes));
  // The cast matters where char is signed: byte 0xE9 would otherwise index -23 instead of 233.
  for (std::size_t i = 0; i < shown; ++i) width += advances_[static_cast<unsigned char>(line[i])];
  return width;
}

void GlyphPane::updateScrollBars() {
  const int rows = visibleRows();
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  // The highest value puts the last line on the bottom whole row: 100 lines with 30 rows scroll to
  // 70.
  verticalScrollBar()->setRange(0, std::max(0, lineCount() - rows));
  const int width = static_cast<int>(std::ceil(widest_)) + 2 * kMargin;
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void GlyphPane::ensureVisible(Position position) {
  QScrollBar* vertical = verticalScrollBar();
  if (position.line < vertical->value())
    vertical->setValue(position.line);
  else if (position.line >= vertical->value() + visibleRows())
    vertical->setValue(position.line - visibleRows() + 1);
  // The x comes from a real layout, as in painting, so the scroll target agrees with where the
  // cursor is drawn.
  QTextLayout layout;
  layOut(layout, position.line);
  const double x = layout.lineAt(0).cursorToX(std::min(position.column, kShownBytes)) + kMargin;
  QScrollBar* horizontal = horizontalScrollBar();
  if (x < horizontal->value())
    horizontal->setValue(static_cast<int>(x) - kMargin);
  else if (x > horizontal->value() + viewport()->width() - kMargin)
    horizontal->setValue(static_cast<int>(x) - viewport()->width() + kMargin);
}

void GlyphPane::layOut(QTextLayout& layout, int line) const {
  layout.setText(shownLine(line));
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // Exactly one line is made, even for empty text, which is why callers can use lineAt(0) without
  // checking it.
  layout.createLine();
  layout.endLayout();
}

GlyphPane::Position GlyphPane::positionAt(const QPoint& point) const {
  if (lineCount() == 0) return {};
  // Integer division rounds towards zero, so y = -5 would give row 0. Using -1 picks the line
  // above the first one shown, and dragging past the top edge scrolls up.
  const int row = point.y() < 0 ? -1 : point.y() / rowHeight();
  const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
  QTextLayout layout;
  layOut(layout, line);
  const int column = layout.lineAt(0).xToCursor(point.x() - xOffset());
  return {line, std::clamp(column, 0, lineLength(line))};
}

// --- Events ----------------------------------------------------------------

void GlyphPane::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  const int height = rowHeight();
  const int first = firstVisibleLine();
  // One row beyond the whole ones covers the strip at the bottom where a row is only partly
  // visible.
  const int last = std::min(lineCount(), first + visibleRows() + 1);
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  for (int line = first; line < last; ++line) {
    QTextLayout layout;
    layOut(layout, line);
    QList<QTextLayout::FormatRange> selections;
    if (hasSelection() && line >= from.line && line <= to.line) {
      const int start = line == from.line ? from.column : 0;
      // A selection that goes on past the line's end covers its line break
      // too: one character's room more, as text panes show it.
      const int end = line == to.line ? to.column : lineLength(line) + 1;
      if (end > start) selections.append({start, end - start, selected});
    }
    const QPointF origin(xOffset(), (line - first) * height);
    // The range reaches one past the text only when the line break is selected. No character
    // stands there for the layout to highlight, so that cell is filled by hand.
    if (!selections.isEmpty() && selections[0].start + selections[0].length > lineLength(line)) {
      const double x = layout.lineAt(0).naturalTextWidth() + origin.x();
      painter.fillRect(QRectF(x, origin.y(), fontMetrics().averageCharWidth(), height),
                       selected.background());
    }
    layout.draw(&painter, origin, selections);
    if (line == cursor_.line && hasFocus())
      layout.drawCursor(&painter, origin, std::min(cursor_.column, kShownBytes));
  }
}

void GlyphPane::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Page steps and both ranges depend on the viewport's size.
  updateScrollBars();
}

void GlyphPane::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The table must be renewed before widthOf is used again, and widest_ restarted so that a
    // smaller font can narrow the range.
    measureAdvances();
    widest_ = 0;
    for (const std::string& line : lines_) widest_ = std::max(widest_, widthOf(line));
    updateScrollBars();
  }
}

void GlyphPane::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::SelectAll) {
    selectAll();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  // Ctrl changes only Home and End here; the arrows and page keys move the same with or without
  // it.
  const bool whole = event->modifiers() & Qt::ControlModifier;
  const int last = std::max(0, lineCount() - 1);
  Position to = cursor_;
  switch (event->key()) {
    case Qt::Key_Left:
      // Left at column 0 goes on to the end of the line before, and Right does the reverse, so the
      // arrows cross line breaks.
      if (to.column > 0)
        --to.column;
      else if (to.line > 0)
        to = {to.line - 1, lineLength(to.line - 1)};
      break;
    case Qt::Key_Right:
      if (to.column < lineLength(to.line))
        ++to.column;
      else if (to.line < last)
        to = {to.line + 1, 0};
      break;
    case Qt::Key_Up: to.line = std::max(0, to.line - 1); break;
    case Qt::Key_Down: to.line = std::min(last, to.line + 1); break;
    case Qt::Key_PageUp: to.line = std::max(0, to.line - visibleRows()); break;
    case Qt::Key_PageDown: to.line = std::min(last, to.line + visibleRows()); break;
    case Qt::Key_Home: to = whole ? Position{0, 0} : Position{to.line, 0}; break;
    case Qt::Key_End:
      to = whole ? Position{last, lineLength(last)} : Position{to.line, lineLength(to.line)};
      break;
    default:
      // Everything else (letters, Alt+letter, the window's shortcuts) is
      // the window's: the pane is read-only.
      event->ignore();
      return;
  }
  // Up, Down and the page keys carry the old column along: from column 10 to a line of 3 bytes the
  // cursor lands at 3.
  to.column = std::min(to.column, lineLength(to.line));
  moveCursor(to, extend);
}

void GlyphPane::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  moveCursor(positionAt(event->position().toPoint()),
             (event->modifiers() & Qt::ShiftModifier) != 0);
}

void GlyphPane::mouseMoveEvent(QMouseEvent* event) {
  // A move event reports no single button as its cause, so the held buttons are tested instead.
  if (!(event->buttons() & Qt::LeftButton)) return;
  moveCursor(positionAt(event->position().toPoint()), true);
}

void GlyphPane::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Position at = positionAt(event->position().toPoint());
  if (lineCount() == 0) return;
  const text::ByteRange word =
      text::WordAround(lines_[static_cast<std::size_t>(at.line)], at.column);
  select({at.line, word.start}, {at.line, word.end});
}

void GlyphPane::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyGlyphs = menu.addAction(tr("&Copy"), this, &GlyphPane::copy);
  QAction* copyAsUnicode = menu.addAction(tr("Copy U&nicode"), this, &GlyphPane::copyUnicode);
  // exec blocks until the menu closes, so the enabled states are set once, from the selection at
  // opening.
  copyGlyphs->setEnabled(hasSelection());
  copyAsUnicode->setEnabled(hasSelection());
  menu.addSeparator();
  menu.addAction(tr("Select &All"), this, &GlyphPane::selectAll)->setEnabled(lineCount() > 0);
  menu.exec(event->globalPos());
}

void GlyphPane::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The cursor is drawn only while the pane has focus, so gaining or losing it needs a repaint.
  viewport()->update();
}

void GlyphPane::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace lumic::translator
