// SPDX-License-Identifier: MIT
#include "translator/window/input_pane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

namespace lumic::translator {

namespace {

// The room left of the text and right of the widest line, in pixels.
constexpr int kMargin = 4;
// A row lays out at most this many bytes of its line: more than any screen
// is wide, so that a line of millions of bytes is not laid out at every
// repaint.
constexpr int kShownBytes = 1 << 16;
// What a line separator inside a line (Shift+Enter, a pasted NEL) shows as:
// one character in its place, so that positions stay as they are.
constexpr char16_t kLineEndMark = u'\u21B5';

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Qt text as UTF-8. A lone surrogate (pasted from a broken source) becomes
// U+FFFD, which translation drops as it drops every character without a
// Windows-1252 byte, rather than the '?' of QString::toUtf8().
std::string Utf8Of(QString text) {
  if (!text.isValidUtf16()) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        ++i;
      else if (text[i].isSurrogate())
        text[i] = QChar(QChar::ReplacementCharacter);
    }
  }
  return text.toStdString();
}

// The bytes of `line` that are laid out: at most kShownBytes, cut at a
// character's start.
int ShownBytes(const std::string& line) {
  int size = std::min(static_cast<int>(line.size()), kShownBytes);
  while (size > 0 && size < static_cast<int>(line.size()) &&
         IsContinuation(line[static_cast<std::size_t>(size)]))
    --size;
  return size;
}

// Typed text that is a character, not a control key.
bool IsPrintable(const QString& text) {
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.isPrint() || c.isSurrogate() || c.category() == QChar::Other_Format;
  });
}

}  // namespace

InputPane::InputPane(TranslatorSession& session, QWidget* parent)
    : QAbstractScrollArea(parent), editor_(session) {
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  // Lines wrap at the pane's width, so there is nothing to scroll sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editor_.setOnChanged(
      [this](int first, int removed, int added, const std::optional<OutputChange>& change) {
        onChanged(first, removed, added, change);
      });
  // Moving the scroll bar shows its line from the top.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    firstRow_ = 0;
    viewport()->update();
  });
  inputReset();
}

// --- The text --------------------------------------------------------------

void InputPane::inputReset() {
  editor_.reset();
  preedit_.clear();
  updateScrollBars();
  verticalScrollBar()->setValue(0);
  viewport()->update();
  emit selectionChanged();
}

void InputPane::setPlainText(const QString& text) {
  editor_.replaceAll(Utf8Of(text));
  inputReset();
}

QString InputPane::toPlainText() const { return QString::fromStdString(editor_.text()); }

QString InputPane::lineText(int line) const {
  if (line < 0 || line >= lineCount()) return {};
  return QString::fromStdString(editor_.lines()[static_cast<std::size_t>(line)]);
}

void InputPane::onChanged(int /*first*/, int /*removed*/, int /*added*/,
                          const std::optional<OutputChange>& change) {
  updateScrollBars();
  viewport()->update();
  if (change) emit outputChanged(*change);
}

// --- Positions ---------------------------------------------------------------

QString InputPane::shownLine(int line) const {
  if (line < 0 || line >= lineCount()) return {};
  const std::string& bytes = editor_.lines()[static_cast<std::size_t>(line)];
  QString text = QString::fromUtf8(bytes.data(), ShownBytes(bytes));
  for (QChar& c : text)
    if (c == QChar::LineSeparator || c == QChar(0x85)) c = QChar(kLineEndMark);
  return text;
}

int InputPane::toShown(int line, int column) const {
  if (line < 0 || line >= lineCount()) return 0;
  const std::string& bytes = editor_.lines()[static_cast<std::size_t>(line)];
  return static_cast<int>(
      QString::fromUtf8(bytes.data(), std::min(column, ShownBytes(bytes))).size());
}

int InputPane::fromShown(int line, int index) const {
  if (line < 0 || line >= lineCount()) return 0;
  const std::string& bytes = editor_.lines()[static_cast<std::size_t>(line)];
  const int size = ShownBytes(bytes);
  int column = 0;
  for (int units = 0; column < size && units < index;) {
    const auto lead = static_cast<unsigned char>(bytes[static_cast<std::size_t>(column)]);
    units += lead >= 0xF0 ? 2 : 1;  // beyond the BMP: a surrogate pair
    ++column;
    while (column < size && IsContinuation(bytes[static_cast<std::size_t>(column)])) ++column;
  }
  return column;
}

// The line wrapped at the pane's width into rows of rowHeight() each; the
// layout's rows stand at y = 0, rowHeight(), ...
void InputPane::layOut(QTextLayout& layout, int line) const {
  layout.setText(shownLine(line));
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  if (!preedit_.isEmpty() && line == editor_.cursor().line)
    layout.setPreeditArea(toShown(line, editor_.cursor().column), preedit_);
  const double width = std::max(1, viewport()->width() - 2 * kMargin);
  layout.beginLayout();
  for (int row = 0;; ++row) {
    QTextLine textLine = layout.createLine();
    if (!textLine.isValid()) break;
    textLine.setLineWidth(width);
    textLine.setPosition(QPointF(0, row * rowHeight()));
  }
  layout.endLayout();
}

int InputPane::rowsOf(int line) const {
  QTextLayout layout;
  layOut(layout, line);
  return std::max(1, layout.lineCount());
}

int InputPane::topOf(int line) const {
  int top = -firstRow_ * rowHeight();
  for (int n = firstVisibleLine(); n < line && top < viewport()->height(); ++n)
    top += rowsOf(n) * rowHeight();
  return line < firstVisibleLine() ? -rowHeight() : top;
}

// The row of the caret's line that holds it, and the caret's x there.
std::pair<int, double> InputPane::caretRow(const QTextLayout& layout) const {
  const Position caret = editor_.cursor();
  const int index = toShown(caret.line, caret.column);
  const QTextLine textLine = layout.lineForTextPosition(index);
  if (!textLine.isValid()) return {0, 0};
  return {textLine.lineNumber(), textLine.cursorToX(index)};
}

InputPane::Position InputPane::positionAt(const QPoint& point) const {
  int line = firstVisibleLine();
  int top = -firstRow_ * rowHeight();
  QTextLayout layout;
  layOut(layout, line);
  if (point.y() < top && line > 0) {
    // Above the first line: the last row of the line before.
    --line;
    QTextLayout before;
    layOut(before, line);
    const int index = before.lineAt(before.lineCount() - 1).xToCursor(point.x() - kMargin);
    return {line, fromShown(line, index)};
  }
  while (line + 1 < lineCount()) {
    const int height = layout.lineCount() * rowHeight();
    if (point.y() < top + height) break;
    top += height;
    ++line;
    layout.clearLayout();
    layOut(layout, line);
  }
  const int row = std::clamp((point.y() - top) / rowHeight(), 0, layout.lineCount() - 1);
  const int index = layout.lineAt(row).xToCursor(point.x() - kMargin);
  return {line, fromShown(line, index)};
}

QRect InputPane::caretRect() const {
  QTextLayout layout;
  layOut(layout, editor_.cursor().line);
  const auto [row, x] = caretRow(layout);
  const int y = topOf(editor_.cursor().line) + row * rowHeight();
  return {static_cast<int>(x) + kMargin, y, 1, rowHeight()};
}

// --- Geometry ----------------------------------------------------------------

int InputPane::rowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

int InputPane::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

int InputPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

// The scroll bar counts lines, as a plain text pane's does: its value is
// the first line shown, and its end the first line from which the rest
// fits, found by laying out no more than the last screenful.
void InputPane::updateScrollBars() {
  const int rows = visibleRows();
  int last = lineCount() - 1;
  for (int used = rowsOf(last); last > 0; --last) {
    used += rowsOf(last - 1);
    if (used > rows) break;
  }
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setRange(0, last);
}

// Scrolls by whole lines until the caret's row is on the screen; within
// a line taller than the pane, by its rows.
void InputPane::ensureVisible(Position position) {
  QScrollBar* vertical = verticalScrollBar();
  QTextLayout layout;
  layOut(layout, position.line);
  const int row = caretRow(layout).first;
  const int rows = visibleRows();
  const auto showFrom = [&](int first) {
    vertical->setValue(first);
    firstRow_ = first == position.line ? std::max(0, row + 1 - rows) : 0;
    viewport()->update();
  };
  if (position.line < vertical->value() || (position.line == vertical->value() && row < firstRow_))
    return showFrom(position.line);
  // Far below: no need to lay out every line on the way.
  if (position.line - vertical->value() < rows &&
      topOf(position.line) + (row + 1) * rowHeight() <= viewport()->height())
    return;
  int first = position.line;
  for (int used = row + 1; first > 0; --first) {
    used += rowsOf(first - 1);
    if (used > rows) break;
  }
  showFrom(first);
}

// --- Editing -----------------------------------------------------------------

void InputPane::caretMoved() {
  goalX_ = -1;
  ensureVisible(editor_.cursor());
  restartBlink();
  viewport()->update();
  emit selectionChanged();
}

void InputPane::insertText(const QString& text) {
  editor_.insert(Utf8Of(text));
  caretMoved();
}

void InputPane::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  const QString text = source->text();
  if (text.isEmpty()) return;
  insertText(text);
}

void InputPane::select(Position anchor, Position cursor) {
  editor_.select(anchor, cursor);
  caretMoved();
}

QString InputPane::selectedText() const { return QString::fromStdString(editor_.selectedText()); }

void InputPane::undo() {
  if (!editor_.canUndo()) return;
  editor_.undo();
  caretMoved();
}

void InputPane::cut() {
  if (!hasSelection()) return;
  copy();
  editor_.deleteBackward();
  caretMoved();
}

void InputPane::copy() {
  if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void InputPane::paste() { insertFromMimeData(QGuiApplication::clipboard()->mimeData()); }

// The pane stays where it is, as text panes do.
void InputPane::selectAll() {
  editor_.selectAll();
  restartBlink();
  viewport()->update();
  emit selectionChanged();
}

// --- Events ------------------------------------------------------------------

void InputPane::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const Position from = std::min(editor_.anchor(), editor_.cursor());
  const Position to = std::max(editor_.anchor(), editor_.cursor());
  const Position caret = editor_.cursor();
  const int height = rowHeight();
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  int top = -firstRow_ * rowHeight();
  for (int line = firstVisibleLine(); line < lineCount() && top < viewport()->height(); ++line) {
    QTextLayout layout;
    layOut(layout, line);
    QList<QTextLayout::FormatRange> selections;
    const QPointF origin(kMargin, top);
    if (hasSelection() && line >= from.line && line <= to.line) {
      const int start = line == from.line ? toShown(line, from.column) : 0;
      const int end =
          line == to.line ? toShown(line, to.column) : static_cast<int>(layout.text().size());
      if (end > start) selections.append({start, end - start, selected});
      // A selection that goes on past the line's end covers its line break
      // too: one character's room more, as text panes show it.
      if (line < to.line) {
        const QTextLine lastRow = layout.lineAt(layout.lineCount() - 1);
        painter.fillRect(QRectF(origin.x() + lastRow.naturalTextWidth(), origin.y() + lastRow.y(),
                                fontMetrics().averageCharWidth(), height),
                         selected.background());
      }
    }
    layout.draw(&painter, origin, selections);
    if (line == caret.line && hasFocus() && caretShown_) {
      int at = toShown(line, caret.column);
      if (!preedit_.isEmpty()) at += static_cast<int>(preedit_.size());
      layout.drawCursor(&painter, origin, at);
    }
    top += std::max(1, layout.lineCount()) * height;
  }
}

void InputPane::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void InputPane::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) updateScrollBars();
}

// Up and Down go a row on the screen, through the rows of a wrapped line,
// keeping the x they started from.
void InputPane::moveByRow(int step, bool extend) {
  const Position caret = editor_.cursor();
  QTextLayout layout;
  layOut(layout, caret.line);
  const auto [row, x] = caretRow(layout);
  if (goalX_ < 0) goalX_ = x;
  const double goal = goalX_;
  int line = caret.line;
  int targetRow = row + step;
  if (targetRow < 0 || targetRow >= layout.lineCount()) {
    line += step;
    if (line < 0 || line >= lineCount()) {
      // Past the first row or the last: to the start or the end, as
      // text panes go.
      editor_.move(step < 0 ? InputEditor::Move::kTextStart : InputEditor::Move::kTextEnd, extend);
      caretMoved();
      return;
    }
    layOut(layout, line);
    targetRow = step < 0 ? layout.lineCount() - 1 : 0;
  }
  const int index = layout.lineAt(targetRow).xToCursor(goal);
  editor_.setCursor({line, fromShown(line, index)}, extend);
  caretMoved();
  goalX_ = goal;
}

void InputPane::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) return selectAll();
  if (event->matches(QKeySequence::Copy)) return copy();
  if (event->matches(QKeySequence::Cut)) return cut();
  if (event->matches(QKeySequence::Paste)) return paste();
  if (event->matches(QKeySequence::Undo)) return undo();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool extend = mods & Qt::ShiftModifier;
  const bool control = mods & Qt::ControlModifier;
  using Move = InputEditor::Move;
  const auto move = [&](Move m) {
    editor_.move(m, extend, visibleRows());
    caretMoved();
  };
  switch (event->key()) {
    case Qt::Key_Left: return move(control ? Move::kWordLeft : Move::kLeft);
    case Qt::Key_Right: return move(control ? Move::kWordRight : Move::kRight);
    case Qt::Key_Up: return moveByRow(-1, extend);
    case Qt::Key_Down: return moveByRow(1, extend);
    case Qt::Key_PageUp: return move(Move::kPageUp);
    case Qt::Key_PageDown: return move(Move::kPageDown);
    case Qt::Key_Home: return move(control ? Move::kTextStart : Move::kLineStart);
    case Qt::Key_End: return move(control ? Move::kTextEnd : Move::kLineEnd);
    case Qt::Key_Backspace: editor_.deleteBackward(control); return caretMoved();
    case Qt::Key_Delete: editor_.deleteForward(control); return caretMoved();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Shift+Enter breaks the line inside the paragraph, as text panes do.
      return insertText(extend ? QString(QChar::LineSeparator) : QStringLiteral("\n"));
    default: break;
  }
#ifndef Q_OS_MACOS  // there Option+letter types accented letters
  // Alt with a letter is a menu's key, never text; AltGr (Ctrl+Alt on
  // Windows) still types what the layout gives it.
  if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) {
    event->ignore();
    return;
  }
#endif
  const QString text = event->text();
  if (IsPrintable(text) && (!control || (mods & Qt::AltModifier))) return insertText(text);
  event->ignore();
}

void InputPane::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    editor_.setCursor(positionAt(event->position().toPoint()), false);
    insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
    caretMoved();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  editor_.setCursor(positionAt(event->position().toPoint()),
                    (event->modifiers() & Qt::ShiftModifier) != 0);
  caretMoved();
}

void InputPane::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  editor_.setCursor(positionAt(event->position().toPoint()), true);
  caretMoved();
}

void InputPane::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && hasSelection() &&
      QGuiApplication::clipboard()->supportsSelection())
    QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void InputPane::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  editor_.selectWord(positionAt(event->position().toPoint()));
  caretMoved();
}

void InputPane::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData() != nullptr && event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void InputPane::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData() != nullptr && event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void InputPane::dropEvent(QDropEvent* event) {
  if (event->mimeData() == nullptr || !event->mimeData()->hasText()) return event->ignore();
  editor_.setCursor(positionAt(event->position().toPoint()), false);
  insertFromMimeData(event->mimeData());
  event->acceptProposedAction();
}

void InputPane::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(tr("&Undo"), this, &InputPane::undo)->setEnabled(editor_.canUndo());
  menu.addSeparator();
  menu.addAction(tr("Cu&t"), this, &InputPane::cut)->setEnabled(hasSelection());
  menu.addAction(tr("&Copy"), this, &InputPane::copy)->setEnabled(hasSelection());
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  menu.addAction(tr("&Paste"), this, &InputPane::paste)
      ->setEnabled(clipboard != nullptr && clipboard->hasText());
  menu.addAction(tr("Delete"), this,
                 [this] {
                   editor_.deleteBackward();
                   caretMoved();
                 })
      ->setEnabled(hasSelection());
  menu.addSeparator();
  menu.addAction(tr("Select &All"), this, &InputPane::selectAll);
  menu.exec(event->globalPos());
}

void InputPane::inputMethodEvent(QInputMethodEvent* event) {
  preedit_ = event->preeditString();
  if (!event->commitString().isEmpty())
    insertText(event->commitString());
  else
    viewport()->update();
  event->accept();
}

QVariant InputPane::inputMethodQuery(Qt::InputMethodQuery query) const {
  const Position caret = editor_.cursor();
  const Position anchor = editor_.anchor();
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return caretRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return toShown(caret.line, caret.column);
    case Qt::ImAnchorPosition:
      return anchor.line == caret.line ? toShown(anchor.line, anchor.column)
                                       : toShown(caret.line, caret.column);
    case Qt::ImSurroundingText: return shownLine(caret.line);
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void InputPane::restartBlink() {
  caretShown_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flash > 0)
    blink_.start(flash / 2, this);
  else
    blink_.stop();
}

void InputPane::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  caretShown_ = !caretShown_;
  viewport()->update(caretRect().adjusted(-2, 0, 2, 0));
}

void InputPane::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  restartBlink();
  viewport()->update();
}

void InputPane::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  viewport()->update();
}

}  // namespace lumic::translator
