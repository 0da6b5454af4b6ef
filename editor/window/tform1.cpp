// SPDX-License-Identifier: MIT
// TForm1: building the window, start-up and the line editing events.

#include "editor/window/tform1.h"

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
#include <QTextEdit>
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
bool IsLineDeletion(const QKeyEvent& event) { return IsLineDeletion(event.key(), event.modifiers()); }

}  // namespace

TForm1::TForm1(gui::Dialogs& dialogs, const QString& startPath, QWidget* parent)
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
  createPrintBuf();
  createOptionsMenu();

  const QSize size(640, 480);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size,
                                    screen->availableGeometry()));
  else
    resize(size);

  FormCreate(startPath);
}

TForm1::~TForm1() = default;

const std::vector<std::string>& TForm1::lines() const { return model_->lines(); }

int TForm1::currentLine() const { return textArea_->currentIndex().row(); }

// --- Building the window ---------------------------------------------------

void TForm1::createActions() {
  // The desktop's icon theme first; otherwise Qt's standard pictures or
  // drawings of our own.
  const auto standard = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
  const auto make = [this](const char* name, const char* caption, QKeySequence shortcut,
                           void (TForm1::*slot)(), const char* themeIcon = nullptr,
                           const QIcon& fallback = {}) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (themeIcon) action->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), fallback));
    QString tip = action->text();
    if (!shortcut.isEmpty())
      tip += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  const QKeySequence none;
  mCreate_ = make("MCreate", "New", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::MCreateClick,
                  "document-new", standard(QStyle::SP_FileIcon));
  mOpen_ = make("MOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::MOpenClick,
                "document-open", standard(QStyle::SP_DialogOpenButton));
  mSave_ = make("MSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::MSaveClick,
                "document-save", standard(QStyle::SP_DialogSaveButton));
  mSaveAs_ = make("MSaveAs", "Save As...", none, &TForm1::MSaveAsClick);
  mPrint_ = make("MPrint", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::MPrintClick,
                 "document-print", DrawToolIcon(ToolIcon::Print));
  mPrintSetup_ = make("MPrintSetup", "Print setup...", none, &TForm1::MPrintSetupClick);
  mExit_ = make("MExit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::MExitClick);
  mUndo_ = make("MUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::MUndoClick,
                "edit-undo", standard(QStyle::SP_ArrowBack));
  mCut_ = make("MCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::MCutClick,
               "edit-cut", DrawToolIcon(ToolIcon::Cut));
  mCopy_ = make("MCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::MCopyClick,
                "edit-copy", DrawToolIcon(ToolIcon::Copy));
  mPaste_ = make("MPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm1::MPasteClick,
                 "edit-paste", DrawToolIcon(ToolIcon::Paste));
  mFind_ = make("MFind", "Find", QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::MFindClick);
  mExportUnicode_ = make("MExportUnicode", "Export Unicode...",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &TForm1::MExportUnicodeClick);
  mCopyUnicode_ = make("MCopyUnicode", "Copy Unicode", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                       &TForm1::MCopyUnicodeClick);
  mExportImage_ = make("MExportImage", "Export Image...", none, &TForm1::MExportImageClick);
  mImportUnicode_ = make("MImportUnicode", "Import Unicode...", none, &TForm1::MImportUnicodeClick);
}

void TForm1::createMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("MFile"));
  file->addActions({mCreate_, mOpen_, mImportUnicode_, mSave_, mSaveAs_, mExportUnicode_,
                    mExportImage_, mPrint_, mPrintSetup_, mExit_});
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("MEdit"));
  edit->addActions({mUndo_, mCut_, mCopy_, mPaste_, mCopyUnicode_, mFind_});
}

void TForm1::createToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Tools"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->toggleViewAction()->setEnabled(false);
  toolBar_->addActions({mCreate_, mOpen_, mSave_, mPrint_});
  toolBar_->addSeparator();
  toolBar_->addActions({mUndo_, mCut_, mCopy_, mPaste_});
}

void TForm1::createLineList() {
  model_ = new LineModel(this);
  textArea_ = new QListView(this);
  textArea_->setObjectName(QStringLiteral("TextArea"));
  textArea_->setModel(model_);
  // Every row has the same height and is drawn from its bytes on demand, so
  // a long document lays out and scrolls at once.
  textArea_->setUniformItemSizes(true);
  textArea_->setLayoutMode(QListView::SinglePass);
  textArea_->setSelectionMode(QAbstractItemView::SingleSelection);
  textArea_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  textArea_->setTextElideMode(Qt::ElideNone);
  textArea_->setWordWrap(false);
  textArea_->setFont(gui::TengwarFont(19));
  setCentralWidget(textArea_);

  textArea_->installEventFilter(this);
  connect(textArea_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] {
            if (!selectingByProgram_) TextAreaClick();
          });
  connect(textArea_, &QAbstractItemView::clicked, this, [this] { TextAreaClick(); });
  // The current line is always the highlighted one: a click below the last
  // row or a Ctrl+click on the current row would otherwise take the
  // highlight away while the line stays current (and Ctrl+Delete deletes
  // it).
  connect(textArea_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { keepCurrentLineHighlighted(); });
}

void TForm1::createLineEditor() {
  coolBar_ = new QToolBar(QStringLiteral("Line"), this);
  coolBar_->setObjectName(QStringLiteral("CoolBar1"));
  coolBar_->setMovable(false);
  coolBar_->setFloatable(false);
  coolBar_->toggleViewAction()->setEnabled(false);
  textLine_ = new QLineEdit(coolBar_);
  textLine_->setObjectName(QStringLiteral("TextLine"));
  textLine_->setMinimumHeight(21);
  coolBar_->addWidget(textLine_);
  addToolBar(Qt::BottomToolBarArea, coolBar_);
  textLine_->installEventFilter(this);
  // Every change the user makes to the line editor's text reaches the
  // document at once: keys (Delete too), the Edit commands, the line
  // editor's own context menu, dropped text. Loading a line (setText) is no
  // such change.
  connect(textLine_, &QLineEdit::textEdited, this, [this] { storeLineEditor(); });
}

void TForm1::createStatusBar() {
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

void TForm1::createPrintBuf() {
  printBuf_ = new QTextEdit(this);
  printBuf_->setObjectName(QStringLiteral("PrintBuf"));
  printBuf_->setFont(gui::TengwarFont(19));
  printBuf_->hide();
}

// The accents option starts as it was left, off the first time.
void TForm1::createOptionsMenu() {
  mAccents_ = new QAction(QStringLiteral("Accented vowels (\u00E1 = a')"), this);
  mAccents_->setObjectName(QStringLiteral("MAccents"));
  mAccents_->setCheckable(true);
  mAccents_->setChecked(QSettings().value(QStringLiteral("options/accentedVowels"), false).toBool());
  connect(mAccents_, &QAction::toggled, this, &TForm1::MAccentsClick);
  QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
  options->setObjectName(QStringLiteral("MOptions"));
  options->addAction(mAccents_);
}

// --- Events ----------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textLine_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Both run before the line editor sees the key, and neither eats it,
        // except Ctrl+Delete: it deletes the line, and the line editor's
        // own deletion of a word would then change the next line.
        TextLineKeyDown(key.key(), key.modifiers());
        if (IsCharacterKey(key)) TextLineKeyPress(key.text());
        if (IsLineDeletion(key)) return true;
        break;
      }
      case QEvent::KeyRelease:
        TextLineKeyUp(static_cast<const QKeyEvent&>(*event).key());
        break;
      case QEvent::MouseButtonRelease:
        TextLineClick();
        break;
      default:
        break;
    }
  } else if (watched == textArea_) {
    if (event->type() == QEvent::KeyPress && IsCharacterKey(static_cast<const QKeyEvent&>(*event)))
      TextAreaKeyPress();
    else if (event->type() == QEvent::KeyRelease)
      TextAreaKeyUp();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The user types at once. (A hidden widget cannot take the focus, so this
  // waits for the first show.)
  if (!shownOnce_) textLine_->setFocus();
  shownOnce_ = true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  // The closing message comes once the window is gone from the screen.
  hide();
  FormClose();
}

void TForm1::FormCreate(const QString& startPath) {
  std::vector<std::string> lines;
  fileName_.clear();
  if (!startPath.isEmpty() && QFileInfo(startPath).isFile()) {
    ReadResult read = ReadDocument(startPath);
    if (read.ok) {
      fileName_ = startPath;
      lines = std::move(read.lines);
    } else {
      dialogs_.showError(this, QString::fromLatin1(kTitle), read.error);
    }
  }
  if (lines.empty()) lines.emplace_back();
  {
    ProgramSelection selecting(selectingByProgram_);
    model_->setLines(std::move(lines));
  }
  selectLine(0);
  if (!model_->line(0).empty()) loadCurrentLine();
  modified_ = false;
  ActivateEnglishKeyboardLayout();
}

void TForm1::FormResize() { refreshStatusBar(); }

void TForm1::TextLineKeyPress(const QString&) {
  // A carriage return needs no swallowing here: the line editor never takes
  // one into its text.
  modified_ = true;
}

void TForm1::TextLineKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (IsEnter(key)) {
    const int current = currentLine();
    if (textLine_->cursorPosition() != 0) {
      model_->insertLine(current + 1, {});
      selectLine(current + 1);
    } else {
      {
        // The selection follows the edited line down by one row.
        ProgramSelection selecting(selectingByProgram_);
        model_->insertLine(std::max(current, 0), {});
      }
      selectLine(currentLine());
    }
    loadCurrentLine();
    modified_ = true;
  }
  if (IsLineDeletion(key, modifiers)) {
    if (model_->count() > 1) {
      {
        ProgramSelection selecting(selectingByProgram_);
        model_->removeLine(currentLine());
      }
      // The first line becomes current, wherever the view moved its cursor.
      selectLine(0);
      loadCurrentLine();
      modified_ = true;
    }
  }
}

void TForm1::TextLineKeyUp(int key) {
  if (key != Qt::Key_Control && key != Qt::Key_Delete) storeLineEditor();
}

void TForm1::TextLineClick() { storeLineEditor(); }

void TForm1::TextAreaClick() { loadCurrentLine(); }

void TForm1::TextAreaKeyPress() { findStart_ = 0; }

void TForm1::TextAreaKeyUp() { refreshStatusBar(); }

// --- Operations ------------------------------------------------------------

void TForm1::loadCurrentLine() {
  const int row = currentLine();
  if (row < 0 || row >= model_->count()) return;
  std::string latin = GlyphLineToLatin(model_->line(row));
  // The line editor holds at most maxLength() characters. A longer line is
  // shown cut and read-only, and the cut text is never stored back: the line
  // stays whole in the document.
  const auto room = static_cast<std::size_t>(textLine_->maxLength());
  setLineEditorCut(latin.size() > room
                       ? QStringLiteral("This line is too long to edit here: it has %1 "
                                        "characters, the line editor holds %2.")
                             .arg(latin.size())
                             .arg(room)
                       : QString());
  if (lineEditorCut_) latin.resize(room);
  textLine_->setText(gui::FromWin1252(latin));
}

void TForm1::setLineEditorCut(const QString& why) {
  lineEditorCut_ = !why.isEmpty();
  textLine_->setReadOnly(lineEditorCut_);
  textLine_->setToolTip(why);
}

void TForm1::keepCurrentLineHighlighted() {
  const QModelIndex current = textArea_->currentIndex();
  if (current.isValid() && !textArea_->selectionModel()->isSelected(current))
    textArea_->selectionModel()->select(current, QItemSelectionModel::Select);
}

void TForm1::storeLineEditor() {
  const int row = currentLine();
  if (row < 0 || row >= model_->count() || lineEditorCut_) return;
  std::string glyphs = LatinToGlyphLine(latinBytes(textLine_->text()));
  if (glyphs == model_->line(row)) return;
  model_->setLine(row, std::move(glyphs));
  // A store that changes the document is a change like any other: pasted,
  // undone or deleted text must not be lost without the save question.
  modified_ = true;
}

void TForm1::refreshStatusBar() {
  statusPanels_[0]->setText(QStringLiteral("Line %1").arg(currentLine()));
  statusPanels_[1]->setText(modified_ ? QStringLiteral("Modified") : QString());
}

std::string TForm1::latinBytes(const QString& latin) const {
  std::string bytes = gui::ToWin1252(latin);
  return mAccents_->isChecked() ? text::FoldAccents(bytes) : bytes;
}

void TForm1::selectLine(int row) {
  ProgramSelection selecting(selectingByProgram_);
  textArea_->setCurrentIndex(model_->index(row));
}

}  // namespace lumic::editor
