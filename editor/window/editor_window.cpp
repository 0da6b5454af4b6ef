// SPDX-License-Identifier: MIT
// EditorWindow: building the window, start-up and the line editing events.

#include "editor/window/editor_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>

#include "editor/translum/translum.h"
#include "editor/window/control_bytes.h"
#include "editor/window/document_file.h"
#include "editor/window/keyboard_layout.h"
#include "editor/window/line_model.h"
#include "editor/window/tool_icons.h"
#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/tengwar_font.h"
#include "text/accents.h"
#include "text/line_ends.h"

namespace lumic::editor {

namespace {

// A key that types a character into an edit box: printable text, Enter or
// Backspace. Shortcuts (Ctrl, Meta), Tab and the other control keys are not.
bool IsCharacterKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  return first.isPrint() || first == u'\r' || first == u'\n' || first == u'\b';
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Ctrl+Delete, which deletes the current line (other modifiers do not
// matter).
bool IsLineDeletion(int key, Qt::KeyboardModifiers modifiers) {
  return key == Qt::Key_Delete && (modifiers & Qt::ControlModifier);
}
bool IsLineDeletion(const QKeyEvent& event) {
  return IsLineDeletion(event.key(), event.modifiers());
}

// Ctrl+Y as well as the desktop's own redo key (Ctrl+Shift+Z on some).
bool IsRedo(const QKeyEvent& event) {
  return event.matches(QKeySequence::Redo) ||
         (event.key() == Qt::Key_Y &&
          (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier);
}

// Up, Down, Page Up and Page Down without modifiers: how many lines, and in
// which direction, the line editor moves; 0 for any other key.
int LinesToMove(const QKeyEvent& event, int page) {
  if (event.modifiers() & ~Qt::KeypadModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Up: return -1;
    case Qt::Key_Down: return 1;
    case Qt::Key_PageUp: return -page;
    case Qt::Key_PageDown: return page;
    default: return 0;
  }
}

// Where pasted or dropped text breaks into lines: at CR LF, or at any one
// character of the line-end set.
const QRegularExpression& LineEnd() {
  static const QRegularExpression lineEnd([] {
    QString pattern = QStringLiteral("\\r\\n|[\\r\\n");
    for (const char32_t c : text::kUnicodeLineEnds)
      pattern += QStringLiteral("\\x{%1}").arg(static_cast<uint>(c), 0, 16);
    return pattern + QLatin1Char(']');
  }());
  return lineEnd;
}

// Draws the rows as usual (control bytes by name) and, while the line list
// has the keyboard focus, a dotted frame inside the current row: the styles'
// own focus marks are faint or only follow the Tab key, and the user must see
// where the next key goes.
class FocusMarkDelegate final : public ControlByteDelegate {
 public:
  using ControlByteDelegate::ControlByteDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ControlByteDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus)) return;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // Inside the visible part of the row: rows are as wide as the widest
    // line, the frame stays on screen.
    QRect visible = option.rect;
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget))
      visible = visible.intersected(view->viewport()->rect());
    painter->drawRect(visible.adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

// The line model as undo and redo change it.
class ModelLines final : public session::LineStore {
 public:
  explicit ModelLines(LineModel& model) : model_(model) {}
  void replaceLine(std::size_t row, std::string bytes) override {
    model_.setLine(static_cast<int>(row), std::move(bytes));
  }
  void insertLine(std::size_t row, std::string bytes) override {
    model_.insertLine(static_cast<int>(row), std::move(bytes));
  }
  void removeLine(std::size_t row) override { model_.removeLine(static_cast<int>(row)); }

 private:
  LineModel& model_;
};

}  // namespace

EditorWindow::EditorWindow(gui::Dialogs& dialogs, const QString& startPath, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), printer_(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QString::fromLatin1(kTitle));
  // No menu of the window's own: it would offer to hide the bars, and a
  // hidden line editor has no way back.
  setContextMenuPolicy(Qt::NoContextMenu);

  createActions();
  createMenus();
  createToolBar();
  createLineList();
  createLineEditor();
  createStatusBar();
  createOptionsMenu();
  // Until Print setup changes them, 2 cm of paper all round: Qt's own
  // default margins are a few millimetres, too close to the edge for most
  // printers.
  printer_.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

  const QSize size(640, 480);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()));
  else
    resize(size);

  openStartDocument(startPath);
}

EditorWindow::~EditorWindow() = default;

const std::vector<std::string>& EditorWindow::lines() const { return lineModel_->lines(); }

int EditorWindow::currentLine() const { return lineList_->currentIndex().row(); }

// --- Building the window ---------------------------------------------------

void EditorWindow::createActions() {
  // The desktop's icon theme first; otherwise Qt's standard pictures or
  // drawings of our own.
  const auto standard = [this](QStyle::StandardPixmap pixmap) {
    return style()->standardIcon(pixmap);
  };
  // A caption marks its Alt key with an ampersand ("Save &As..."), which
  // the tool tip leaves out.
  const auto make = [this](const char* name, const char* caption, QKeySequence shortcut,
                           const char* themeIcon = nullptr, const QIcon& fallback = {}) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (themeIcon) action->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), fallback));
    QString tip = action->text().remove(QLatin1Char('&'));
    if (!shortcut.isEmpty())
      tip += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
    action->setToolTip(tip);
    return action;
  };
  const QKeySequence none;
  newAction_ = make("MCreate", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "document-new",
                    standard(QStyle::SP_FileIcon));
  openAction_ = make("MOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), "document-open",
                     standard(QStyle::SP_DialogOpenButton));
  importUnicodeAction_ = make("MImportUnicode", "&Import Unicode...", none);
  saveAction_ = make("MSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "document-save",
                     standard(QStyle::SP_DialogSaveButton));
  saveAsAction_ = make("MSaveAs", "Save &As...", none);
  exportUnicodeAction_ =
      make("MExportUnicode", "&Export Unicode...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  exportImageAction_ = make("MExportImage", "Export I&mage...", none);
  printAction_ = make("MPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), "document-print",
                      DrawToolIcon(ToolIcon::Print));
  printSetupAction_ = make("MPrintSetup", "Print se&tup...", none);
  exitAction_ = make("MExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
  undoAction_ = make("MUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "edit-undo",
                     standard(QStyle::SP_ArrowBack));
  redoAction_ = make("MRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), "edit-redo",
                     standard(QStyle::SP_ArrowForward));
  cutAction_ = make("MCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), "edit-cut",
                    DrawToolIcon(ToolIcon::Cut));
  copyAction_ = make("MCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "edit-copy",
                     DrawToolIcon(ToolIcon::Copy));
  pasteAction_ = make("MPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "edit-paste",
                      DrawToolIcon(ToolIcon::Paste));
  copyUnicodeAction_ =
      make("MCopyUnicode", "Cop&y Unicode", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  findAction_ = make("MFind", "&Find", QKeySequence(Qt::CTRL | Qt::Key_F));
  findNextAction_ = make("MFindNext", "Find &next", QKeySequence(Qt::Key_F3));

  // The Edit commands act on the line editor: connected where it is made.
  connect(newAction_, &QAction::triggered, this, &EditorWindow::newDocument);
  connect(openAction_, &QAction::triggered, this, &EditorWindow::openDocument);
  connect(importUnicodeAction_, &QAction::triggered, this, &EditorWindow::importUnicode);
  connect(saveAction_, &QAction::triggered, this, &EditorWindow::saveDocument);
  connect(saveAsAction_, &QAction::triggered, this, &EditorWindow::saveDocumentAs);
  connect(exportUnicodeAction_, &QAction::triggered, this, &EditorWindow::exportUnicode);
  connect(exportImageAction_, &QAction::triggered, this, &EditorWindow::exportImage);
  connect(printAction_, &QAction::triggered, this, &EditorWindow::printDocument);
  connect(printSetupAction_, &QAction::triggered, this, &EditorWindow::setUpPrinter);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
  connect(copyUnicodeAction_, &QAction::triggered, this, &EditorWindow::copyLineAsUnicode);
  connect(findAction_, &QAction::triggered, this, &EditorWindow::findText);
  connect(findNextAction_, &QAction::triggered, this, &EditorWindow::findNext);
  connect(undoAction_, &QAction::triggered, this, &EditorWindow::undo);
  connect(redoAction_, &QAction::triggered, this, &EditorWindow::redo);
}

void EditorWindow::createMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("MFile"));
  file->addActions({newAction_, openAction_, importUnicodeAction_, saveAction_, saveAsAction_,
                    exportUnicodeAction_, exportImageAction_, printAction_, printSetupAction_,
                    exitAction_});
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("MEdit"));
  edit->addActions({undoAction_, redoAction_, cutAction_, copyAction_, pasteAction_,
                    copyUnicodeAction_, findAction_, findNextAction_});
  // F10 takes the keyboard to the menu bar, as in other desktop programs:
  // the File menu opens, and the arrow keys go on from there.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
          [this, file] { menuBar()->setActiveAction(file->menuAction()); });
}

void EditorWindow::createToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Tools"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->toggleViewAction()->setEnabled(false);
  toolBar_->addActions({newAction_, openAction_, saveAction_, printAction_});
  toolBar_->addSeparator();
  toolBar_->addActions({undoAction_, cutAction_, copyAction_, pasteAction_});
}

void EditorWindow::createLineList() {
  lineModel_ = new LineModel(this);
  lineList_ = new QListView(this);
  lineList_->setObjectName(QStringLiteral("TextArea"));
  lineList_->setModel(lineModel_);
  // Every row has the same height and is drawn from its bytes on demand, so
  // a long document lays out and scrolls at once.
  lineList_->setUniformItemSizes(true);
  lineList_->setLayoutMode(QListView::SinglePass);
  lineList_->setSelectionMode(QAbstractItemView::SingleSelection);
  lineList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lineList_->setTextElideMode(Qt::ElideNone);
  lineList_->setWordWrap(false);
  lineList_->setFont(gui::TengwarFont(19));
  lineModel_->setFont(lineList_->font());
  // A line wider than the list scrolls sideways, smoothly.
  lineList_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  lineList_->setItemDelegate(new FocusMarkDelegate(lineList_));
  setCentralWidget(lineList_);

  lineList_->installEventFilter(this);
  connect(lineList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!selectingByProgram_) loadCurrentLine();
    refreshStatusBar();
  });
  connect(lineList_, &QAbstractItemView::clicked, this, &EditorWindow::loadCurrentLine);
  // The current line is always the highlighted one: a click below the last
  // row or a Ctrl+click on the current row would otherwise take the
  // highlight away while the line stays current (and Ctrl+Delete deletes
  // it).
  connect(lineList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { keepCurrentLineHighlighted(); });
}

void EditorWindow::createLineEditor() {
  lineEditorBar_ = new QToolBar(QStringLiteral("Line"), this);
  lineEditorBar_->setObjectName(QStringLiteral("CoolBar1"));
  lineEditorBar_->setMovable(false);
  lineEditorBar_->setFloatable(false);
  lineEditorBar_->toggleViewAction()->setEnabled(false);
  lineEditor_ = new QLineEdit(lineEditorBar_);
  lineEditor_->setObjectName(QStringLiteral("TextLine"));
  lineEditor_->setMinimumHeight(21);
  lineEditorBar_->addWidget(lineEditor_);
  addToolBar(Qt::BottomToolBarArea, lineEditorBar_);
  lineEditor_->installEventFilter(this);
  // Every change the user makes to the line editor's text reaches the
  // document at once: keys (Delete too), the Edit commands, the line
  // editor's own context menu, dropped text. Loading a line (setText) is no
  // such change.
  connect(lineEditor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.contains(LineEnd()))
      splitPastedLines();
    else
      storeLineEditor();
  });
  connect(cutAction_, &QAction::triggered, lineEditor_, &QLineEdit::cut);
  connect(copyAction_, &QAction::triggered, lineEditor_, &QLineEdit::copy);
  connect(pasteAction_, &QAction::triggered, lineEditor_, &QLineEdit::paste);
}

void EditorWindow::createStatusBar() {
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  const int widths[3] = {300, 100, 50};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(statusBar());
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(widths[i]);
    if (i == 1) panel->setAlignment(Qt::AlignCenter);
    // The last panel may grow to hold the accents hint.
    statusBar()->addWidget(panel, i == 2 ? 1 : 0);
    statusPanels_[i] = panel;
  }
}

// The accents option starts as it was left, off the first time.
void EditorWindow::createOptionsMenu() {
  accentsAction_ = new QAction(QStringLiteral("&Accented vowels (\u00E1 = a')"), this);
  accentsAction_->setObjectName(QStringLiteral("MAccents"));
  accentsAction_->setCheckable(true);
  accentsAction_->setChecked(
      QSettings().value(QStringLiteral("options/accentedVowels"), false).toBool());
  connect(accentsAction_, &QAction::toggled, this, &EditorWindow::rememberAccentedVowels);
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("MOptions"));
  options->addAction(accentsAction_);
}

// --- Events ----------------------------------------------------------------

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEditor_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // All of this happens before the line editor sees the key, which
        // it then handles as usual, except Ctrl+Delete: that deletes the
        // line, and the line editor's own deletion of a word would then
        // change the next line.
        if (IsEnter(key.key())) insertLine();
        if (IsLineDeletion(key)) {
          deleteCurrentLine();
          return true;
        }
        // Undo and redo are the document's, not the line editor's own
        // (which would not know the lines it does not show).
        if (key.matches(QKeySequence::Undo)) {
          undo();
          return true;
        }
        if (IsRedo(key)) {
          redo();
          return true;
        }
        // The up and down keys move between lines, as in a text editor.
        const int page = std::max(1, lineList_->viewport()->height() / LineModel::kRowHeight);
        if (const int delta = LinesToMove(key, page); delta != 0) {
          moveToLine(delta);
          return true;
        }
        // A carriage return needs no swallowing: the line editor never
        // takes one into its text.
        if (IsCharacterKey(key)) setModified(true);
        break;
      }
      case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (key != Qt::Key_Control && key != Qt::Key_Delete) storeLineEditor();
        break;
      }
      case QEvent::MouseButtonRelease: storeLineEditor(); break;
      default: break;
    }
  } else if (watched == lineList_) {
    // A key that types (not an arrow key) starts the next Find at the top.
    if (event->type() == QEvent::KeyPress && IsCharacterKey(static_cast<const QKeyEvent&>(*event)))
      search_.restart();
    else if (event->type() == QEvent::KeyRelease)
      refreshStatusBar();
  }
  return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The user types at once. (A hidden widget cannot take the focus, so this
  // waits for the first show.)
  if (!shownOnce_) lineEditor_->setFocus();
  shownOnce_ = true;
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  refreshStatusBar();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (!askToSave()) {
    event->ignore();
    return;
  }
  event->accept();
  // The closing message comes once the window is gone from the screen.
  hide();
  dialogs_.showMessage(nullptr, QString::fromLatin1(kTitle), ClosingMessage());
}

void EditorWindow::openStartDocument(const QString& startPath) {
  std::vector<std::string> lines;
  fileName_.clear();
  if (!startPath.isEmpty() && QFileInfo(startPath).isFile()) {
    gui::FileResult<Lines> read = ReadDocument(startPath);
    if (read.ok()) {
      fileName_ = startPath;
      lines = std::move(read.value());
    } else {
      showError(read.error());
    }
  }
  if (lines.empty()) lines.emplace_back();
  {
    const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
    lineModel_->setLines(std::move(lines));
  }
  selectLine(0);
  loadCurrentLine();
  setModified(false);
  forgetHistory();
  ActivateEnglishKeyboardLayout();
}

void EditorWindow::insertLine() {
  const int current = currentLine();
  const int inserted = lineEditor_->cursorPosition() != 0 ? current + 1 : std::max(current, 0);
  if (inserted == current + 1) {
    lineModel_->insertLine(inserted, {});
    selectLine(inserted);
  } else {
    {
      // The selection follows the edited line down by one row.
      const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
      lineModel_->insertLine(inserted, {});
    }
    selectLine(currentLine());
  }
  loadCurrentLine();
  history_.record(
      {{{session::LineChange::Kind::Insert, static_cast<std::size_t>(inserted), {}, {}}},
       current,
       currentLine(),
       false});
  setModified(true);
}

void EditorWindow::deleteCurrentLine() {
  if (lineModel_->count() <= 1) return;
  const int current = currentLine();
  std::string removed = lineModel_->line(current);
  {
    const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
    lineModel_->removeLine(current);
  }
  // The first line becomes current, wherever the view moved its cursor.
  selectLine(0);
  loadCurrentLine();
  history_.record({{{session::LineChange::Kind::Remove,
                     static_cast<std::size_t>(current),
                     std::move(removed),
                     {}}},
                   current,
                   0,
                   false});
  setModified(true);
}

void EditorWindow::moveToLine(int delta) {
  const int current = currentLine();
  if (current < 0) return;
  const int target = std::clamp(current + delta, 0, lineModel_->count() - 1);
  if (target == current) return;
  const int column = lineEditor_->cursorPosition();
  selectLine(target);
  loadCurrentLine();
  lineEditor_->setCursorPosition(std::min(column, static_cast<int>(lineEditor_->text().size())));
}

void EditorWindow::splitPastedLines() {
  const int row = currentLine();
  if (row < 0 || row >= lineModel_->count() || lineEditorCut_) return;
  const QString text = lineEditor_->text();
  const QStringList pieces = text.split(LineEnd());
  // The caret stands after the pasted text, so after the last line end.
  const auto lastStart = text.size() - pieces.back().size();
  const auto caret = std::max<qsizetype>(0, lineEditor_->cursorPosition() - lastStart);

  session::Step step;
  step.currentBefore = row;
  step.currentAfter = row + static_cast<int>(pieces.size()) - 1;
  std::vector<std::string> added;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    std::string glyphs = i == 0 && pieces[0] == loadedLatin_
                             ? loadedBytes_
                             : LatinToGlyphLine(latinBytes(pieces[i]));
    if (i == 0) {
      step.changes.push_back({session::LineChange::Kind::Replace, static_cast<std::size_t>(row),
                              lineModel_->line(row), glyphs});
      const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
      lineModel_->setLine(row, std::move(glyphs));
    } else {
      step.changes.push_back(
          {session::LineChange::Kind::Insert, static_cast<std::size_t>(row + i), {}, glyphs});
      added.push_back(std::move(glyphs));
    }
  }
  {
    const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
    lineModel_->insertLines(row + 1, std::move(added));
  }
  selectLine(step.currentAfter);
  loadCurrentLine();
  // The line editor shows the last piece as it was pasted, as it shows what
  // was typed.
  if (!lineEditorCut_) {
    lineEditor_->setText(pieces.back());
    loadedLatin_ = lineEditor_->text();
    lineEditor_->setCursorPosition(static_cast<int>(caret));
  }
  history_.record(std::move(step));
  setModified(true);
}

// --- Operations ------------------------------------------------------------

void EditorWindow::loadCurrentLine() {
  const int row = currentLine();
  if (row < 0 || row >= lineModel_->count()) return;
  std::string latin = GlyphLineToLatin(lineModel_->line(row));
  // The line editor holds at most maxLength() characters. A longer line is
  // shown cut and read-only, and the cut text is never stored back: the line
  // stays whole in the document.
  const auto room = static_cast<std::size_t>(lineEditor_->maxLength());
  setLineEditorCut(latin.size() > room
                       ? QStringLiteral("This line is too long to edit here: it has %1 "
                                        "characters, the line editor holds %2.")
                             .arg(latin.size())
                             .arg(room)
                       : QString());
  if (lineEditorCut_) latin.resize(room);
  lineEditor_->setText(gui::FromWin1252(latin));
  loadedBytes_ = lineModel_->line(row);
  loadedLatin_ = lineEditor_->text();
  // Typing on this line starts an undo step of its own.
  history_.seal();
}

void EditorWindow::setLineEditorCut(const QString& why) {
  lineEditorCut_ = !why.isEmpty();
  lineEditor_->setReadOnly(lineEditorCut_);
  lineEditor_->setToolTip(why);
}

void EditorWindow::keepCurrentLineHighlighted() {
  const QModelIndex current = lineList_->currentIndex();
  if (current.isValid() && !lineList_->selectionModel()->isSelected(current))
    lineList_->selectionModel()->select(current, QItemSelectionModel::Select);
}

void EditorWindow::storeLineEditor() {
  const int row = currentLine();
  if (row < 0 || row >= lineModel_->count() || lineEditorCut_) return;
  // Text that is still what was loaded keeps the line's own bytes: a line
  // that another program wrote is not rewritten by a click or a caret key,
  // nor by a letter typed and rubbed out again.
  const QString text = lineEditor_->text();
  std::string glyphs = text == loadedLatin_ ? loadedBytes_ : LatinToGlyphLine(latinBytes(text));
  if (glyphs == lineModel_->line(row)) return;
  history_.record({{{session::LineChange::Kind::Replace, static_cast<std::size_t>(row),
                     lineModel_->line(row), glyphs}},
                   row,
                   row,
                   true});
  lineModel_->setLine(row, std::move(glyphs));
  // A store that changes the document is a change like any other: pasted,
  // undone or deleted text must not be lost without the save question.
  setModified(true);
}

void EditorWindow::setModified(bool modified) {
  modified_ = modified;
  refreshStatusBar();
}

void EditorWindow::refreshStatusBar() {
  statusPanels_[0]->setText(QStringLiteral("Line %1").arg(currentLine()));
  statusPanels_[1]->setText(modified_ ? QStringLiteral("Modified") : QString());
  // "doc.txt* — Lumic Text Editor": the desktop puts the mark for [*].
  const QString name =
      fileName_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName_).fileName();
  setWindowTitle(QStringLiteral("%1[*] \u2014 %2").arg(name, QString::fromLatin1(kTitle)));
  setWindowModified(modified_);
  undoAction_->setEnabled(history_.canUndo());
  redoAction_->setEnabled(history_.canRedo());
}

void EditorWindow::forgetHistory() {
  history_.reset(modified_);
  refreshStatusBar();
}

void EditorWindow::undo() {
  std::optional<int> row;
  {
    const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
    ModelLines lines(*lineModel_);
    row = history_.undo(lines);
  }
  showAfterHistory(row);
}

void EditorWindow::redo() {
  std::optional<int> row;
  {
    const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
    ModelLines lines(*lineModel_);
    row = history_.redo(lines);
  }
  showAfterHistory(row);
}

void EditorWindow::showAfterHistory(std::optional<int> row) {
  if (!row) return;
  selectLine(std::clamp(*row, 0, lineModel_->count() - 1));
  loadCurrentLine();
  setModified(history_.modified());
}

std::string EditorWindow::latinBytes(const QString& latin) {
  std::string bytes = gui::ToWin1252(latin);
  if (accentsAction_->isChecked()) return text::FoldAccents(bytes);
  if (!accentsHintShown_ && text::HasFoldableAccents(bytes)) showAccentsHint();
  return bytes;
}

// The hint goes to the third panel, which is otherwise empty, so the line
// number and the modified state stay in view; said once, not at every key.
void EditorWindow::showAccentsHint() {
  accentsHintShown_ = true;
  QLabel* hint = statusPanels_[2];
  // The line number's panel lends the hint the width its text does not use,
  // so the hint shows whole in a window of the first size.
  statusPanels_[0]->setFixedWidth(100);
  hint->setMinimumWidth(50);
  hint->setMaximumWidth(QWIDGETSIZE_MAX);
  const QString text =
      QStringLiteral("Accents are left out: Options > Accented vowels keeps them.");
  hint->setText(text);
  hint->setToolTip(text);
}

void EditorWindow::clearAccentsHint() {
  accentsHintShown_ = false;
  statusPanels_[2]->clear();
  statusPanels_[2]->setToolTip({});
  statusPanels_[2]->setFixedWidth(50);
  statusPanels_[0]->setFixedWidth(300);
}

void EditorWindow::selectLine(int row) {
  const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
  lineList_->setCurrentIndex(lineModel_->index(row));
}

}  // namespace lumic::editor
