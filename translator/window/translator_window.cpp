// SPDX-License-Identifier: MIT
#include "translator/window/translator_window.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>

#include "gui/cp1252_qt.h"
#include "gui/files.h"
#include "gui/picture_export.h"
#include "gui/tengwar_font.h"
#include "text/accents.h"
#include "text/latin_content.h"
#include "text/line_ends.h"
#include "text/textfile.h"
#include "translator/window/latin_file.h"
#include "translator/window/live_translation.h"
#include "translator/window/placement.h"
#include "translator/window/text_pane.h"
#include "translator/window/transcribe_pane.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::translator {

namespace {

constexpr QColor kWindowColour(139, 90, 7);
constexpr QColor kPaneColour(211, 205, 171);
constexpr QColor kGlyphColour(255, 128, 64);
constexpr int kOutputHeight = 225;
// What the input pane keeps at least when the output pane takes its height.
constexpr int kMinInputHeight = 60;

const char* const kLatinQuestion = "Do you want to save Latin text?";
const char* const kTengwarQuestion = "Do you want to save Tengwar text?";

// Where the options are remembered, in the program's QSettings.
const char* const kAccentsKey = "options/accentedVowels";
const char* const kLiveKey = "options/translateAsYouType";

gui::FileDialogOptions TextFileDialog(const QString& title) {
  return {title, QStringLiteral("Text Files (*.txt);;All files (*)"), QStringLiteral("txt"), {}};
}

QPlainTextEdit* MakePane(const char* name, const QFont& font, const QColor& textColour,
                         QWidget* parent) {
  auto* pane = new TextPane(parent);
  pane->setObjectName(QString::fromLatin1(name));
  pane->setFont(font);
  pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Base, kPaneColour);
  palette.setColor(QPalette::Text, textColour);
  pane->setPalette(palette);
  return pane;
}

// A splitter that tells when it has laid out its panes for a new size.
class PaneSplitter : public QSplitter {
 public:
  PaneSplitter(Qt::Orientation orientation, QWidget* parent, std::function<void()> resized)
      : QSplitter(orientation, parent), resized_(std::move(resized)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QSplitter::resizeEvent(event);
    resized_();
  }

 private:
  std::function<void()> resized_;
};

QAction* MakeAction(QMainWindow* window, const char* name, const char* caption,
                    const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(caption), window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

}  // namespace

TranslatorWindow::TranslatorWindow(gui::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
  setWindowTitle(QString::fromLatin1(kCaption));
  createPanes();
  createActions();
  createMenus();
  createOptions();
  resize(696, 484);
  centreOnScreen();
}

// --- Building the window -------------------------------------------------

void TranslatorWindow::createPanes() {
  splitter_ = new PaneSplitter(Qt::Vertical, this, [this] { keepOutputHeight(); });
  splitter_->setObjectName(QStringLiteral("Splitter1"));
  splitter_->setHandleWidth(2);
  splitter_->setChildrenCollapsible(false);
  // The window's colour fills its client area: what shows between the panes.
  QPalette palette = splitter_->palette();
  palette.setColor(QPalette::Window, kWindowColour);
  splitter_->setPalette(palette);
  splitter_->setAutoFillBackground(true);

  QFont latinFont(QStringLiteral("Tahoma"));
  latinFont.setPixelSize(21);
  inputPane_ = MakePane("txtIn", latinFont, Qt::black, splitter_);
  outputPane_ = MakePane("txtOut", gui::TengwarFont(27), kGlyphColour, splitter_);
  outputPane_->setReadOnly(true);
  // Tab moves on to the next control, as in a memo; the transcriber has no
  // use for a tab character.
  inputPane_->setTabChangesFocus(true);

  // The output pane keeps its height when the window is resized.
  splitter_->addWidget(inputPane_);
  splitter_->addWidget(outputPane_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  outputHeight_ = kOutputHeight;
  splitter_->setSizes({484 - kOutputHeight, kOutputHeight});
  connect(splitter_, &QSplitter::splitterMoved, this,
          [this] { outputHeight_ = splitter_->sizes().value(1, kOutputHeight); });
  setCentralWidget(splitter_);
  setTabOrder(inputPane_, outputPane_);
  inputPane_->setFocus();
}

void TranslatorWindow::createActions() {
  newAction_ = MakeAction(this, "New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
  openAction_ = MakeAction(this, "Open1", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
  saveAsAction_ = MakeAction(this, "Save1", "&Save as...", QKeySequence(Qt::CTRL | Qt::Key_S));
  exportAction_ = MakeAction(this, "Export1", "&Export...", QKeySequence(Qt::CTRL | Qt::Key_E));
  exportUnicodeAction_ = MakeAction(this, "ExportUnicode1", "Export &Unicode...",
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  exportImageAction_ = MakeAction(this, "ExportImage1", "Export &Image...", QKeySequence());
  exitAction_ = MakeAction(this, "Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
  undoAction_ = MakeAction(this, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  cutAction_ = MakeAction(this, "Cut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
  copyAction_ = MakeAction(this, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  pasteAction_ = MakeAction(this, "Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  copyUnicodeAction_ = MakeAction(this, "CopyUnicode1", "Copy U&nicode",
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  translateAction_ = MakeAction(this, "Translate1", "&Translate!", QKeySequence(Qt::Key_F5));

  connect(newAction_, &QAction::triggered, this, &TranslatorWindow::newText);
  connect(openAction_, &QAction::triggered, this, &TranslatorWindow::openLatinText);
  connect(saveAsAction_, &QAction::triggered, this, &TranslatorWindow::saveLatinTextAs);
  connect(exportAction_, &QAction::triggered, this, &TranslatorWindow::exportGlyphText);
  connect(exportUnicodeAction_, &QAction::triggered, this, &TranslatorWindow::exportUnicode);
  connect(exportImageAction_, &QAction::triggered, this, &TranslatorWindow::exportImage);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
  // The Edit commands act on the input pane whichever pane has the focus.
  connect(undoAction_, &QAction::triggered, inputPane_, &QPlainTextEdit::undo);
  connect(cutAction_, &QAction::triggered, inputPane_, &QPlainTextEdit::cut);
  connect(copyAction_, &QAction::triggered, inputPane_, &QPlainTextEdit::copy);
  connect(pasteAction_, &QAction::triggered, inputPane_, &QPlainTextEdit::paste);
  connect(copyUnicodeAction_, &QAction::triggered, this, &TranslatorWindow::copyUnicode);
  connect(translateAction_, &QAction::triggered, this, &TranslatorWindow::translateAll);
}

void TranslatorWindow::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("File1"));
  fileMenu_->addActions({newAction_, openAction_, saveAsAction_, exportAction_,
                         exportUnicodeAction_, exportImageAction_});
  fileMenu_->addSeparator();
  fileMenu_->addAction(exitAction_);

  editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("Edit1"));
  editMenu_->addActions({undoAction_, cutAction_, copyAction_, pasteAction_});
  editMenu_->addSeparator();
  editMenu_->addAction(copyUnicodeAction_);

  bar->addAction(translateAction_);

  // F10 takes the keyboard to the menu bar, as in other desktop programs:
  // it opens the first menu, where the arrow keys go on.
  auto* toMenuBar = new QAction(this);
  toMenuBar->setObjectName(QStringLiteral("MenuBarKey"));
  toMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
  connect(toMenuBar, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(fileMenu_->menuAction()); });
  addAction(toMenuBar);
}

// Both options start as they were left, off the first time.
void TranslatorWindow::createOptions() {
  liveTranslation_ = new LiveTranslation(inputPane_, outputPane_, glyphLines_, this);

  accentsAction_ = MakeAction(this, "AccentedVowels1", "", QKeySequence());
  accentsAction_->setText(QStringLiteral("&Accented vowels (\u00E1 = a')"));
  accentsAction_->setCheckable(true);
  translateAsYouTypeAction_ =
      MakeAction(this, "TranslateAsYouType1", "Translate as &you type", QKeySequence());
  translateAsYouTypeAction_->setCheckable(true);

  optionsMenu_ = new QMenu(QStringLiteral("&Options"), this);
  optionsMenu_->setObjectName(QStringLiteral("Options1"));
  optionsMenu_->addActions({accentsAction_, translateAsYouTypeAction_});
  optionsMenu_->addSeparator();
  optionsMenu_->addAction(translateAction_);
  menuBar()->insertMenu(translateAction_, optionsMenu_);

  const QSettings settings;
  accentsAction_->setChecked(settings.value(QString::fromLatin1(kAccentsKey), false).toBool());
  translateAsYouTypeAction_->setChecked(
      settings.value(QString::fromLatin1(kLiveKey), false).toBool());
  liveTranslation_->setFoldAccents(accentsAction_->isChecked());
  if (translateAsYouTypeAction_->isChecked()) setTranslateAsYouType(true);

  connect(liveTranslation_, &LiveTranslation::statusChanged, this, &TranslatorWindow::showStatus);
  connect(accentsAction_, &QAction::toggled, this, &TranslatorWindow::setAccentedVowels);
  connect(translateAsYouTypeAction_, &QAction::toggled, this,
          &TranslatorWindow::setTranslateAsYouType);
}

// Before the window is first shown it has no frame yet; the frame that a
// window manager will add is guessed from the style, so that the title bar
// too stays on the screen.
void TranslatorWindow::centreOnScreen() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  QMargins frame(
      frameGeometry().left() - geometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  if (frame.isNull()) {
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    frame = QMargins(border, titleBar + border, border, border);
  }
  setGeometry(CentredClientRect(size(), frame, s->availableGeometry()));
}

// The splitter shrinks both panes when the window gets small, but gives
// all the room it gains back to the input pane, whose stretch it is; the
// output pane takes back its own height (the default or where the user
// last dragged the border) as soon as there is room for it.
void TranslatorWindow::keepOutputHeight() {
  const QList<int> sizes = splitter_->sizes();
  if (sizes.size() != 2) return;
  const int total = sizes[0] + sizes[1];
  const int output = std::max(0, std::min(outputHeight_, total - kMinInputHeight));
  if (total > 0 && sizes[1] != output) splitter_->setSizes({total - output, output});
}

// --- Commands ------------------------------------------------------------

void TranslatorWindow::setAccentedVowels(bool checked) {
  QSettings().setValue(QString::fromLatin1(kAccentsKey), checked);
  // The note spoke of the last translation, made the other way.
  translationNote_.clear();
  liveTranslation_->setFoldAccents(checked);
  showStatus();
}

void TranslatorWindow::setTranslateAsYouType(bool checked) {
  QSettings().setValue(QString::fromLatin1(kLiveKey), checked);
  translationNote_.clear();
  liveTranslation_->setEnabled(checked);
  showStatus();
}

// Translation as you type speaks in the status line while it is on;
// otherwise the last Translate! or Open does, with its note. The status
// line shows only while translation as you type is on or there is
// something for it to say.
void TranslatorWindow::showStatus() {
  const bool live = liveTranslation_->isEnabled();
  const QString text = live ? liveTranslation_->status() : translationNote_;
  if (statusLine_ == nullptr) {
    if (!live && text.isEmpty()) return;
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(statusLine_, 1);
  }
  statusLine_->setText(text);
  statusLine_->setToolTip(text);  // the whole of it, where the window is narrow
  statusBar()->setVisible(live || !text.isEmpty());
}

void TranslatorWindow::openLatinText() {
  const QString path = dialogs_.openFileName(this, TextFileDialog(QStringLiteral("Open")));
  if (path.isEmpty()) return;
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  if (!settleOutput(/*clearAfterExporting=*/true)) return;
  loadLatinFile(path);
}

void TranslatorWindow::newText() {
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  inputPane_->document()->setModified(false);
  if (!settleOutput(/*clearAfterExporting=*/false)) return;
  outputPane_->document()->setModified(false);
}

void TranslatorWindow::closeEvent(QCloseEvent* event) {
  if (settleInput(/*clearAfterSaving=*/false) && settleOutput(/*clearAfterExporting=*/false))
    event->accept();
  else
    event->ignore();
}

// The two Unicode commands hand the output pane out as Unicode Tengwar, for
// fonts of the Free Tengwar Font Project layout. Neither is a save of the
// pane's glyph text, so neither touches a modified flag.

// Each line followed by CR LF, as Export writes the glyph text.
void TranslatorWindow::exportUnicode() {
  const QString path = askSaveFileName(QStringLiteral("Export Unicode"));
  if (path.isEmpty()) return;
  writeFile(path, unicode::GlyphTextToUnicode(text::JoinLinesCrLf(glyphLines_)));
}

// The output pane as a picture; like Export Unicode, no save of the pane.
void TranslatorWindow::exportImage() {
  gui::ExportPicture(this, dialogs_, QString::fromLatin1(kApplicationTitle), glyphLines_);
}

// The pane's whole text, its lines joined with '\n' as the pane shows them;
// the platform's clipboard turns that into its own line ends. An empty pane
// has nothing to copy and leaves the clipboard as it was.
void TranslatorWindow::copyUnicode() {
  const std::string unicodeText = unicode::GlyphTextToUnicode(JoinPaneLines(glyphLines_));
  if (unicodeText.empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromUtf8(unicodeText));
}

// --- Helpers -------------------------------------------------------------

bool TranslatorWindow::settleInput(bool clearAfterSaving) {
  if (!inputPane_->document()->isModified()) return true;
  switch (ask(kLatinQuestion)) {
    case QMessageBox::Yes:
      // Text that was not saved is not thrown away.
      if (!saveLatinTextAs()) return false;
      if (clearAfterSaving) clearInput();
      return true;
    case QMessageBox::No: clearInput(); return true;
    default: return false;
  }
}

bool TranslatorWindow::settleOutput(bool clearAfterExporting) {
  if (!outputPane_->document()->isModified()) return true;
  switch (ask(kTengwarQuestion)) {
    case QMessageBox::Yes:
      if (!exportGlyphText()) return false;
      if (clearAfterExporting) clearOutput();
      return true;
    case QMessageBox::No: clearOutput(); return true;
    default: return false;
  }
}

QMessageBox::StandardButton TranslatorWindow::ask(const char* question) {
  return dialogs_.askYesNoCancel(this, QString::fromLatin1(kApplicationTitle),
                                 QString::fromLatin1(question));
}

bool TranslatorWindow::saveLatinTextAs() {
  const QString path = askSaveFileName(QStringLiteral("Save as"));
  if (path.isEmpty()) return false;
  if (!confirmOverAlteredFile(path)) return false;
  if (!writeFile(path, EncodeLatinFile(inputText(), latinEncoding_))) return false;
  inputPane_->document()->setModified(false);
  if (QFileInfo(path).canonicalFilePath() == alteredFile_) alteredFile_.clear();
  return true;
}

// The file the pane was opened from held NUL bytes or was UTF-16: writing
// the pane over it changes it in more than the user's edits, which only
// Yes allows.
bool TranslatorWindow::confirmOverAlteredFile(const QString& path) {
  if (alteredFile_.isEmpty() || QFileInfo(path).canonicalFilePath() != alteredFile_) return true;
  return dialogs_.askYesNoCancel(this, QString::fromLatin1(kApplicationTitle),
                                 tr("%1\n\n%2 Save over it anyway?")
                                     .arg(QDir::toNativeSeparators(path), alteredHow_)) ==
         QMessageBox::Yes;
}

bool TranslatorWindow::exportGlyphText() {
  const QString path = askSaveFileName(QStringLiteral("Export"));
  if (path.isEmpty()) return false;
  if (!writeFile(path, text::JoinLinesCrLf(glyphLines_))) return false;
  outputPane_->document()->setModified(false);
  return true;
}

void TranslatorWindow::loadLatinFile(const QString& path) {
  const gui::FileResult<std::string> content = gui::ReadFileBytes(path);
  if (!content.ok()) {
    showError(content.error());
    return;
  }
  const text::ReadableLatin readable = text::MakeLatinReadable(content.value());
  LatinText latin = DecodeLatinFile(readable.bytes);
  {
    const LiveTranslation::Pause opening(*liveTranslation_);  // translated in full below
    inputPane_->setPlainText(latin.text);
  }
  inputPane_->document()->setModified(false);
  latinEncoding_ = latin.encoding;
  if (readable.altered()) {
    alteredFile_ = QFileInfo(path).canonicalFilePath();
    alteredHow_ = readable.nulBytes > 0
                      ? tr("Its NUL bytes were left out when it was opened; saving over it "
                           "loses them.")
                      : tr("It is UTF-16 text; saving over it writes it as UTF-8 or "
                           "Windows-1252 instead.");
  }
  // Said before the translation, whose own messages may follow.
  if (readable.nulBytes > 0) {
    const QString file = QDir::toNativeSeparators(path);
    const QString line = QString::number(readable.firstNulLine);
    dialogs_.showInformation(
        this, QString::fromLatin1(kApplicationTitle),
        readable.nulBytes == 1
            ? tr("%1: line %2 holds a NUL byte, which is no text. It was left out and the text "
                 "after it kept.")
                  .arg(file, line)
            : tr("%1: line %2 holds a NUL byte, which is no text. All %3 NUL bytes of the file "
                 "were left out and the text after them kept.")
                  .arg(file, line, QString::number(readable.nulBytes)));
  }
  clearOutput();
  translateAll();
}

void TranslatorWindow::translateAll() {
  const std::string latin = gui::ToWin1252(inputText());
  const bool foldAccents = accentsAction_->isChecked();
  PaneTranscription result = TranscribePane(foldAccents ? text::FoldAccents(latin) : latin);
  glyphLines_ = std::move(result.lines);
  showGlyphLines();
  // Translation as you type goes on from this translation rather than
  // making its own at the next key (a long text takes seconds).
  if (!result.error) liveTranslation_->adoptWhole();
  translationNote_ = !foldAccents && text::HasFoldableAccents(latin)
                         ? QString::fromLatin1(kAccentsDroppedNote)
                         : QString();
  showStatus();
  if (result.error) showError(gui::FromWin1252(*result.error));
}

void TranslatorWindow::clearInput() {
  // Emptied by a command, which settles the output pane itself.
  const LiveTranslation::Pause clearing(*liveTranslation_);
  inputPane_->clear();
  inputPane_->document()->setModified(false);
  latinEncoding_ = text::LatinEncoding::Windows1252;
  alteredFile_.clear();
}

void TranslatorWindow::clearOutput() {
  glyphLines_.clear();
  showGlyphLines();
  translationNote_.clear();
  showStatus();
}

// Shows glyphLines_ in outputPane_, set as one text rather than line by line, so
// that a long translation is laid out once. The pane counts as modified when
// it holds translated lines.
void TranslatorWindow::showGlyphLines() {
  outputPane_->setPlainText(gui::FromWin1252(JoinPaneLines(glyphLines_)));
  outputPane_->document()->setModified(!glyphLines_.empty());
}

// inputPane_'s text with '\n' between its lines. The raw text, because the plain
// text turns no-break spaces into spaces. Every break the pane shows ends a
// line: between paragraphs, the line separator of Shift+Enter, and pasted
// paragraph separators and NELs; none of them has a Windows-1252 byte, so
// left in the text they would glue lines together and make Save as choose
// UTF-8.
QString TranslatorWindow::inputText() const {
  QString text = inputPane_->document()->toRawText();
  for (const char32_t lineEnd : text::kUnicodeLineEnds)
    text.replace(QChar(static_cast<char16_t>(lineEnd)), QLatin1Char('\n'));
  return text;
}

bool TranslatorWindow::writeFile(const QString& path, const std::string& bytes) {
  const gui::FileResult<> written = gui::WriteFileSafely(path, bytes);
  if (!written.ok()) showError(written.error());
  return written.ok();
}

QString TranslatorWindow::askSaveFileName(const QString& title) {
  return dialogs_.saveFileName(this, TextFileDialog(title));
}

void TranslatorWindow::showError(const QString& message) {
  dialogs_.showError(this, QString::fromLatin1(kApplicationTitle), message);
}

}  // namespace lumic::translator
