// SPDX-License-Identifier: MIT
// EditorWindow: building the window, start-up and the line editing events.

#include "editor/window/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "editor/translum/translum.h"
#include "editor/window/document_file.h"
#include "editor/window/keyboard_layout.h"
#include "editor/window/line_model.h"
#include "editor/window/tool_icons.h"
#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/tengwar_font.h"
#include "text/accents.h"

namespace lumic::editor {

namespace {

// Marks a stretch in which the program itself moves the line list's
// selection: such a move is not the user's click.
class ProgramSelection {
 public:
  explicit ProgramSelection(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~ProgramSelection() { flag_ = previous_; }
  ProgramSelection(const ProgramSelection&) = delete;
  ProgramSelection& operator=(const ProgramSelection&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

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
  const auto make = [this](const char* name, const char* caption, QKeySequence shortcut,
                           const char* themeIcon = nullptr, const QIcon& fallback = {}) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (themeIcon) action->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), fallback));
    QString tip = action->text();
    if (!shortcut.isEmpty())
      tip += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
    action->setToolTip(tip);
    return action;
  };
  const QKeySequence none;
  newAction_ = make("MCreate", "New", QKeySequence(Qt::CTRL | Qt::Key_N), "document-new",
                    standard(QStyle::SP_FileIcon));
  openAction_ = make("MOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), "document-open",
                     standard(QStyle::SP_DialogOpenButton));
  importUnicodeAction_ = make("MImportUnicode", "Import Unicode...", none);
  saveAction_ = make("MSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), "document-save",
                     standard(QStyle::SP_DialogSaveButton));
  saveAsAction_ = make("MSaveAs", "Save As...", none);
  exportUnicodeAction_ =
      make("MExportUnicode", "Export Unicode...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  exportImageAction_ = make("MExportImage", "Export Image...", none);
  printAction_ = make("MPrint", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P), "document-print",
                      DrawToolIcon(ToolIcon::Print));
  printSetupAction_ = make("MPrintSetup", "Print setup...", none);
  exitAction_ = make("MExit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q));
  undoAction_ = make("MUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "edit-undo",
                     standard(QStyle::SP_ArrowBack));
  cutAction_ = make("MCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), "edit-cut",
                    DrawToolIcon(ToolIcon::Cut));
  copyAction_ = make("MCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "edit-copy",
                     DrawToolIcon(ToolIcon::Copy));
  pasteAction_ = make("MPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "edit-paste",
                      DrawToolIcon(ToolIcon::Paste));
  copyUnicodeAction_ =
      make("MCopyUnicode", "Copy Unicode", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  findAction_ = make("MFind", "Find", QKeySequence(Qt::CTRL | Qt::Key_F));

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
}

void EditorWindow::createMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("MFile"));
  file->addActions({newAction_, openAction_, importUnicodeAction_, saveAction_, saveAsAction_,
                    exportUnicodeAction_, exportImageAction_, printAction_, printSetupAction_,
                    exitAction_});
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("MEdit"));
  edit->addActions(
      {undoAction_, cutAction_, copyAction_, pasteAction_, copyUnicodeAction_, findAction_});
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
  setCentralWidget(lineList_);

  lineList_->installEventFilter(this);
  connect(lineList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!selectingByProgram_) loadCurrentLine();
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
  connect(lineEditor_, &QLineEdit::textEdited, this, &EditorWindow::storeLineEditor);
  connect(undoAction_, &QAction::triggered, lineEditor_, &QLineEdit::undo);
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
    statusBar()->addWidget(panel);
    statusPanels_[i] = panel;
  }
}

// The accents option starts as it was left, off the first time.
void EditorWindow::createOptionsMenu() {
  accentsAction_ = new QAction(QStringLiteral("Accented vowels (\u00E1 = a')"), this);
  accentsAction_->setObjectName(QStringLiteral("MAccents"));
  accentsAction_->setCheckable(true);
  accentsAction_->setChecked(
      QSettings().value(QStringLiteral("options/accentedVowels"), false).toBool());
  connect(accentsAction_, &QAction::toggled, this, &EditorWindow::rememberAccentedVowels);
  QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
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
        // A carriage return needs no swallowing: the line editor never
        // takes one into its text.
        if (IsCharacterKey(key)) modified_ = true;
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
      findStart_ = 0;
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
    ProgramSelection selecting(selectingByProgram_);
    lineModel_->setLines(std::move(lines));
  }
  selectLine(0);
  if (!lineModel_->line(0).empty()) loadCurrentLine();
  modified_ = false;
  ActivateEnglishKeyboardLayout();
}

void EditorWindow::insertLine() {
  const int current = currentLine();
  if (lineEditor_->cursorPosition() != 0) {
    lineModel_->insertLine(current + 1, {});
    selectLine(current + 1);
  } else {
    {
      // The selection follows the edited line down by one row.
      ProgramSelection selecting(selectingByProgram_);
      lineModel_->insertLine(std::max(current, 0), {});
    }
    selectLine(currentLine());
  }
  loadCurrentLine();
  modified_ = true;
}

void EditorWindow::deleteCurrentLine() {
  if (lineModel_->count() <= 1) return;
  {
    ProgramSelection selecting(selectingByProgram_);
    lineModel_->removeLine(currentLine());
  }
  // The first line becomes current, wherever the view moved its cursor.
  selectLine(0);
  loadCurrentLine();
  modified_ = true;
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
  std::string glyphs = LatinToGlyphLine(latinBytes(lineEditor_->text()));
  if (glyphs == lineModel_->line(row)) return;
  lineModel_->setLine(row, std::move(glyphs));
  // A store that changes the document is a change like any other: pasted,
  // undone or deleted text must not be lost without the save question.
  modified_ = true;
}

void EditorWindow::refreshStatusBar() {
  statusPanels_[0]->setText(QStringLiteral("Line %1").arg(currentLine()));
  statusPanels_[1]->setText(modified_ ? QStringLiteral("Modified") : QString());
}

std::string EditorWindow::latinBytes(const QString& latin) const {
  std::string bytes = gui::ToWin1252(latin);
  return accentsAction_->isChecked() ? text::FoldAccents(bytes) : bytes;
}

void EditorWindow::selectLine(int row) {
  ProgramSelection selecting(selectingByProgram_);
  lineList_->setCurrentIndex(lineModel_->index(row));
}

}  // namespace lumic::editor
