// SPDX-License-Identifier: MIT
// EditorWindow: building the window, start-up and the line editing events.

#include "editor/window/editor_window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>

#include "editor/window/control_bytes.h"
#include "editor/window/keyboard_layout.h"
#include "editor/window/line_model.h"
#include "editor/window/tool_icons.h"
#include "gui/dialogs.h"
#include "gui/tengwar_font.h"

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

}  // namespace

EditorWindow::EditorWindow(gui::Dialogs& dialogs, const QString& startPath, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      sessionDialogs_(dialogs, this),
      session_(sessionDialogs_),
      printer_(QPrinter::HighResolution) {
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
  constexpr double margin = kDefaultPrintMarginMm;
  printer_.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);

  const QSize size(640, 480);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()));
  else
    resize(size);

  session_.setView(this);
  session_.start(startPath.toStdString());
  ActivateEnglishKeyboardLayout();
}

EditorWindow::~EditorWindow() { session_.setView(nullptr); }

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
  lineModel_ = new LineModel(session_.lines(), this);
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
  connect(lineList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!selectingByProgram_) session_.goToLine(current.row());
            refreshStatusBar();
          });
  connect(lineList_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { session_.goToLine(index.row()); });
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
  // As many characters as the session puts in: it shows a longer line cut
  // short.
  lineEditor_->setMaxLength(static_cast<int>(session::EditorSession::kLineEditorRoom));
  lineEditorBar_->addWidget(lineEditor_);
  addToolBar(Qt::BottomToolBarArea, lineEditorBar_);
  lineEditor_->installEventFilter(this);
  // Every change the user makes to the line editor's text reaches the
  // document at once: keys (Delete too), the Edit commands, the line
  // editor's own context menu, dropped text. Loading a line (setText) is no
  // such change.
  connect(lineEditor_, &QLineEdit::textEdited, this, &EditorWindow::storeLineEditor);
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
  session_.setAccentedVowels(accentsAction_->isChecked());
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
        if (IsEnter(key.key())) session_.insertLine(lineEditor_->cursorPosition() == 0);
        if (IsLineDeletion(key)) {
          session_.deleteCurrentLine();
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
        if (IsCharacterKey(key)) session_.characterTyped();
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
      session_.restartFind();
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
  if (session_.exit())
    event->accept();
  else
    event->ignore();
}

// The closing message comes once the window is gone from the screen.
void EditorWindow::closing() { hide(); }

void EditorWindow::moveToLine(int delta) {
  const int column = lineEditor_->cursorPosition();
  if (!session_.moveBy(delta)) return;
  lineEditor_->setCursorPosition(std::min(column, static_cast<int>(lineEditor_->text().size())));
}

void EditorWindow::storeLineEditor() {
  const QString text = lineEditor_->text();
  const int caret = lineEditor_->cursorPosition();
  if (!session_.storeLineText(text.toStdString())) return;
  // Pasted lines: the caret stands after the pasted text, so after the last
  // line end, in the line now shown.
  const auto shown = lineEditor_->text().size();
  lineEditor_->setCursorPosition(
      static_cast<int>(std::max<qsizetype>(0, shown - (text.size() - caret))));
}

// --- The session's view --------------------------------------------------------
// While the session changes the lines, Qt's views move their own current
// row along: that is the program's doing, not the user's.

void EditorWindow::beginResetLines() {
  selectingBeforeChange_ = std::exchange(selectingByProgram_, true);
  lineModel_->beginReset();
}

void EditorWindow::endResetLines() {
  lineModel_->endReset();
  selectingByProgram_ = selectingBeforeChange_;
}

void EditorWindow::beginInsertLines(std::size_t row, std::size_t count) {
  selectingBeforeChange_ = std::exchange(selectingByProgram_, true);
  lineModel_->beginInsert(static_cast<int>(row), static_cast<int>(count));
}

void EditorWindow::endInsertLines() {
  lineModel_->endInsert();
  selectingByProgram_ = selectingBeforeChange_;
}

void EditorWindow::beginRemoveLine(std::size_t row) {
  selectingBeforeChange_ = std::exchange(selectingByProgram_, true);
  lineModel_->beginRemove(static_cast<int>(row));
}

void EditorWindow::endRemoveLine() {
  lineModel_->endRemove();
  selectingByProgram_ = selectingBeforeChange_;
}

void EditorWindow::lineChanged(std::size_t row, std::string_view before) {
  const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
  lineModel_->lineChanged(static_cast<int>(row), before);
}

void EditorWindow::currentLineChanged() { selectLine(session_.currentLine()); }

void EditorWindow::lineLoaded() {
  lineEditor_->setText(QString::fromStdString(session_.lineText()));
  lineEditor_->setReadOnly(session_.lineShownShortened());
  lineEditor_->setToolTip(QString::fromStdString(session_.shortenedReason()));
}

void EditorWindow::stateChanged() { refreshStatusBar(); }

void EditorWindow::keepCurrentLineHighlighted() {
  const QModelIndex current = lineList_->currentIndex();
  if (current.isValid() && !lineList_->selectionModel()->isSelected(current))
    lineList_->selectionModel()->select(current, QItemSelectionModel::Select);
}

void EditorWindow::refreshStatusBar() {
  statusPanels_[0]->setText(QString::fromStdString(session_.lineStatus()));
  statusPanels_[1]->setText(QString::fromStdString(session_.modifiedStatus()));
  // "doc.txt* — Lumic Text Editor": the desktop puts the mark for [*].
  setWindowTitle(QString::fromStdString(session_.title("[*]")));
  setWindowModified(session_.isModified());
  undoAction_->setEnabled(session_.canUndo());
  redoAction_->setEnabled(session_.canRedo());
  showAccentsHint(QString::fromStdString(session_.accentsHint()));
}

// The hint goes to the third panel, which is otherwise empty, so the line
// number and the modified state stay in view.
void EditorWindow::showAccentsHint(const QString& hint) {
  if (hint.isEmpty() == !accentsHintShown_) return;
  accentsHintShown_ = !hint.isEmpty();
  QLabel* panel = statusPanels_[2];
  if (accentsHintShown_) {
    // The line number's panel lends the hint the width its text does not
    // use, so the hint shows whole in a window of the first size.
    statusPanels_[0]->setFixedWidth(100);
    panel->setMinimumWidth(50);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    panel->setText(hint);
    panel->setToolTip(hint);
  } else {
    panel->clear();
    panel->setToolTip({});
    panel->setFixedWidth(50);
    statusPanels_[0]->setFixedWidth(300);
  }
}

void EditorWindow::undo() { session_.undo(); }

void EditorWindow::redo() { session_.redo(); }

void EditorWindow::selectLine(int row) {
  const QScopedValueRollback<bool> selecting(selectingByProgram_, true);
  lineList_->setCurrentIndex(lineModel_->index(row));
}

}  // namespace lumic::editor
