// SPDX-License-Identifier: MIT
#include "translator/window/input_pane.h"

#include <algorithm>
#include <cmath>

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
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editor_.setOnChanged(
      [this](int first, int removed, int added, const std::optional<OutputChange>& change) {
        onChanged(first, removed, added, change);
      });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
          qOverload<>(&QWidget::update));
  inputReset();
}

// --- The text --------------------------------------------------------------

void InputPane::inputReset() {
  editor_.reset();
  preedit_.clear();
  widestBytes_ = 0;
  measureWidest(0, lineCount());
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  updateScrollBars();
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

void InputPane::onChanged(int first, int /*removed*/, int added,
                          const std::optional<OutputChange>& change) {
  measureWidest(first, added);
  updateScrollBars();
  viewport()->update();
  if (change) emit outputChanged(*change);
}

void InputPane::measureWidest(int first, int count) {
  const auto& lines = editor_.lines();
  for (int line = first; line < first + count && line < lineCount(); ++line)
    widestBytes_ =
        std::max(widestBytes_, static_cast<int>(lines[static_cast<std::size_t>(line)].size()));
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

void InputPane::layOut(QTextLayout& layout, int line) const {
  layout.setText(shownLine(line));
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  if (!preedit_.isEmpty() && line == editor_.cursor().line)
    layout.setPreeditArea(toShown(line, editor_.cursor().column), preedit_);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

InputPane::Position InputPane::positionAt(const QPoint& point) const {
  const int row = point.y() < 0 ? -1 : point.y() / rowHeight();
  const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
  QTextLayout layout;
  layOut(layout, line);
  const int index = layout.lineAt(0).xToCursor(point.x() - xOffset());
  return {line, fromShown(line, index)};
}

QRect InputPane::caretRect() const {
  const Position caret = editor_.cursor();
  QTextLayout layout;
  layOut(layout, caret.line);
  const double x = layout.lineAt(0).cursorToX(toShown(caret.line, caret.column)) + xOffset();
  const int y = (caret.line - firstVisibleLine()) * rowHeight();
  return {static_cast<int>(x), y, 1, rowHeight()};
}

// --- Geometry ----------------------------------------------------------------

int InputPane::rowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

int InputPane::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

int InputPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

int InputPane::xOffset() const { return kMargin - horizontalScrollBar()->value(); }

void InputPane::updateScrollBars() {
  const int rows = visibleRows();
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setRange(0, std::max(0, lineCount() - rows));
  // The widest line by its length: measuring every line's text in a
  // proportional font would cost more than the rest of opening a file.
  const int width =
      std::min(kShownBytes, widestBytes_) * fontMetrics().averageCharWidth() + 2 * kMargin;
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void InputPane::ensureVisible(Position position) {
  QScrollBar* vertical = verticalScrollBar();
  if (position.line < vertical->value())
    vertical->setValue(position.line);
  else if (position.line >= vertical->value() + visibleRows())
    vertical->setValue(position.line - visibleRows() + 1);
  QTextLayout layout;
  layOut(layout, position.line);
  const double x = layout.lineAt(0).cursorToX(toShown(position.line, position.column)) + kMargin;
  QScrollBar* horizontal = horizontalScrollBar();
  if (x > horizontal->maximum() + viewport()->width() - kMargin)
    horizontal->setMaximum(static_cast<int>(std::ceil(x)) - viewport()->width() + kMargin);
  if (x < horizontal->value() + kMargin)
    horizontal->setValue(std::max(0, static_cast<int>(x) - kMargin));
  else if (x > horizontal->value() + viewport()->width() - kMargin)
    horizontal->setValue(static_cast<int>(std::ceil(x)) - viewport()->width() + kMargin);
}

// --- Editing -----------------------------------------------------------------

void InputPane::caretMoved() {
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
  const int first = firstVisibleLine();
  const int last = std::min(lineCount(), first + visibleRows() + 1);
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  for (int line = first; line < last; ++line) {
    QTextLayout layout;
    layOut(layout, line);
    QList<QTextLayout::FormatRange> selections;
    const QPointF origin(xOffset(), (line - first) * height);
    if (hasSelection() && line >= from.line && line <= to.line) {
      const int start = line == from.line ? toShown(line, from.column) : 0;
      const int end = line == to.line ? toShown(line, to.column) : layout.text().size();
      if (end > start) selections.append({start, end - start, selected});
      // A selection that goes on past the line's end covers its line break
      // too: one character's room more, as text panes show it.
      if (line < to.line) {
        const double x = layout.lineAt(0).naturalTextWidth() + origin.x();
        painter.fillRect(QRectF(x, origin.y(), fontMetrics().averageCharWidth(), height),
                         selected.background());
      }
    }
    layout.draw(&painter, origin, selections);
    if (line == caret.line && hasFocus() && caretShown_) {
      int at = toShown(line, caret.column);
      if (!preedit_.isEmpty()) at += static_cast<int>(preedit_.size());
      layout.drawCursor(&painter, origin, at);
    }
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
    case Qt::Key_Up: return move(Move::kUp);
    case Qt::Key_Down: return move(Move::kDown);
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
