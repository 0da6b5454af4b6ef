// SPDX-License-Identifier: MIT
#include "translator/window/form.h"

#include <utility>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>

#include "gui/cp1252_qt.h"
#include "gui/file_write.h"
#include "gui/picture_export.h"
#include "gui/tengwar_font.h"
#include "text/accents.h"
#include "text/textfile.h"
#include "translator/window/file_io.h"
#include "translator/window/latin_file.h"
#include "translator/window/live_translation.h"
#include "translator/window/transcribe_pane.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::translator {

namespace {

constexpr QColor kWindowColour(139, 90, 7);
constexpr QColor kPaneColour(211, 205, 171);
constexpr QColor kGlyphColour(255, 128, 64);
constexpr int kOutputHeight = 225;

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
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(QString::fromLatin1(name));
  pane->setFont(font);
  pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Base, kPaneColour);
  palette.setColor(QPalette::Text, textColour);
  pane->setPalette(palette);
  return pane;
}

QAction* MakeAction(QMainWindow* window, const char* name, const char* caption,
                    const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(caption), window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

}  // namespace

TForm1::TForm1(gui::Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
  setWindowTitle(QString::fromLatin1(kCaption));
  createPanes();
  createActions();
  createMenus();
  createOptions();
  resize(696, 484);
  centreOnScreen();
}

// --- Building the window -------------------------------------------------

void TForm1::createPanes() {
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(2);
  Splitter1->setChildrenCollapsible(false);
  // The window's colour fills its client area: what shows between the panes.
  QPalette palette = Splitter1->palette();
  palette.setColor(QPalette::Window, kWindowColour);
  Splitter1->setPalette(palette);
  Splitter1->setAutoFillBackground(true);

  QFont latinFont(QStringLiteral("Tahoma"));
  latinFont.setPixelSize(21);
  txtIn = MakePane("txtIn", latinFont, Qt::black, Splitter1);
  txtOut = MakePane("txtOut", gui::TengwarFont(27), kGlyphColour, Splitter1);
  txtOut->setReadOnly(true);
  // Tab moves on to the next control, as in a memo; the transcriber has no
  // use for a tab character.
  txtIn->setTabChangesFocus(true);

  // The output pane keeps its height when the window is resized.
  Splitter1->addWidget(txtIn);
  Splitter1->addWidget(txtOut);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  Splitter1->setSizes({484 - kOutputHeight, kOutputHeight});
  setCentralWidget(Splitter1);
  setTabOrder(txtIn, txtOut);
  txtIn->setFocus();
}

void TForm1::createActions() {
  New1 = MakeAction(this, "New1", "New", QKeySequence(Qt::CTRL | Qt::Key_N));
  Open1 = MakeAction(this, "Open1", "Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
  Save1 = MakeAction(this, "Save1", "Save as...", QKeySequence(Qt::CTRL | Qt::Key_S));
  Export1 = MakeAction(this, "Export1", "Export...", QKeySequence(Qt::CTRL | Qt::Key_E));
  ExportUnicode1 = MakeAction(this, "ExportUnicode1", "Export Unicode...",
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  ExportImage1 = MakeAction(this, "ExportImage1", "Export Image...", QKeySequence());
  Exit1 = MakeAction(this, "Exit1", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q));
  Undo1 = MakeAction(this, "Undo1", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  Cut1 = MakeAction(this, "Cut1", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
  Copy1 = MakeAction(this, "Copy1", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  Paste1 = MakeAction(this, "Paste1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  CopyUnicode1 = MakeAction(this, "CopyUnicode1", "Copy Unicode",
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  Translate1 = MakeAction(this, "Translate1", "Translate!", QKeySequence(Qt::Key_F5));

  connect(New1, &QAction::triggered, this, &TForm1::New1Click);
  connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
  connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
  connect(Export1, &QAction::triggered, this, &TForm1::Export1Click);
  connect(ExportUnicode1, &QAction::triggered, this, &TForm1::ExportUnicode1Click);
  connect(ExportImage1, &QAction::triggered, this, &TForm1::ExportImage1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
  connect(Cut1, &QAction::triggered, this, &TForm1::Cut1Click);
  connect(Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
  connect(Paste1, &QAction::triggered, this, &TForm1::Paste1Click);
  connect(CopyUnicode1, &QAction::triggered, this, &TForm1::CopyUnicode1Click);
  connect(Translate1, &QAction::triggered, this, &TForm1::Translate1Click);
}

void TForm1::createMenus() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  File1 = MainMenu1->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  File1->addActions({New1, Open1, Save1, Export1, ExportUnicode1, ExportImage1});
  File1->addSeparator();
  File1->addAction(Exit1);

  Edit1 = MainMenu1->addMenu(QStringLiteral("Edit"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->addActions({Undo1, Cut1, Copy1, Paste1});
  Edit1->addSeparator();
  Edit1->addAction(CopyUnicode1);

  MainMenu1->addAction(Translate1);
}

// Both options start as they were left, off the first time.
void TForm1::createOptions() {
  live_ = new LiveTranslation(txtIn, txtOut, glyphLines_, this);

  AccentedVowels1 = MakeAction(this, "AccentedVowels1", "", QKeySequence());
  AccentedVowels1->setText(QStringLiteral("Accented vowels (\u00E1 = a')"));
  AccentedVowels1->setCheckable(true);
  TranslateAsYouType1 = MakeAction(this, "TranslateAsYouType1", "Translate as you type", QKeySequence());
  TranslateAsYouType1->setCheckable(true);

  Options1 = new QMenu(QStringLiteral("Options"), this);
  Options1->setObjectName(QStringLiteral("Options1"));
  Options1->addActions({AccentedVowels1, TranslateAsYouType1});
  Options1->addSeparator();
  Options1->addAction(Translate1);
  menuBar()->insertMenu(Translate1, Options1);

  const QSettings settings;
  AccentedVowels1->setChecked(settings.value(QString::fromLatin1(kAccentsKey), false).toBool());
  TranslateAsYouType1->setChecked(settings.value(QString::fromLatin1(kLiveKey), false).toBool());
  live_->setFoldAccents(AccentedVowels1->isChecked());
  if (TranslateAsYouType1->isChecked()) TranslateAsYouType1Click(true);

  connect(AccentedVowels1, &QAction::toggled, this, &TForm1::AccentedVowels1Click);
  connect(TranslateAsYouType1, &QAction::toggled, this, &TForm1::TranslateAsYouType1Click);
}

void TForm1::centreOnScreen() {
  if (const QScreen* s = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
}

// --- Commands ------------------------------------------------------------

void TForm1::Translate1Click() { translateAll(); }

void TForm1::AccentedVowels1Click(bool checked) {
  QSettings().setValue(QString::fromLatin1(kAccentsKey), checked);
  live_->setFoldAccents(checked);
}

void TForm1::TranslateAsYouType1Click(bool checked) {
  QSettings().setValue(QString::fromLatin1(kLiveKey), checked);
  if (checked && StatusLine == nullptr) {
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(StatusLine, 1);
    connect(live_, &LiveTranslation::statusChanged, StatusLine, &QLabel::setText);
  }
  // The status line shows only while there is something for it to say.
  if (StatusLine != nullptr) statusBar()->setVisible(checked);
  live_->setEnabled(checked);
}

void TForm1::Open1Click() {
  const QString path = dialogs_.openFileName(this, TextFileDialog(QStringLiteral("Open")));
  if (path.isEmpty()) return;
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  if (!settleOutput(/*clearAfterExporting=*/true)) return;
  openLatin(path);
}

void TForm1::Save1Click() { saveLatin(); }

void TForm1::Export1Click() { exportGlyphs(); }

void TForm1::New1Click() {
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  txtIn->document()->setModified(false);
  if (!settleOutput(/*clearAfterExporting=*/false)) return;
  txtOut->document()->setModified(false);
}

void TForm1::Exit1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

bool TForm1::FormCloseQuery() {
  return settleInput(/*clearAfterSaving=*/false) && settleOutput(/*clearAfterExporting=*/false);
}

// The Edit commands act on the input pane whichever pane has the focus.
void TForm1::Undo1Click() { txtIn->undo(); }
void TForm1::Cut1Click() { txtIn->cut(); }
void TForm1::Copy1Click() { txtIn->copy(); }
void TForm1::Paste1Click() { txtIn->paste(); }

// The two Unicode commands hand the output pane out as Unicode Tengwar, for
// fonts of the Free Tengwar Font Project layout. Neither is a save of the
// pane's glyph text, so neither touches a modified flag.

// Each line followed by CR LF, as Export writes the glyph text.
void TForm1::ExportUnicode1Click() {
  const QString path = askSaveFileName(QStringLiteral("Export Unicode"));
  if (path.isEmpty()) return;
  writeFile(path, unicode::GlyphTextToUnicode(text::JoinLinesCrLf(glyphLines_)));
}

// The output pane as a picture; like Export Unicode, no save of the pane.
void TForm1::ExportImage1Click() {
  gui::ExportPicture(this, dialogs_, QString::fromLatin1(kApplicationTitle), glyphLines_);
}

// The pane's whole text, its lines joined with '\n' as the pane shows them;
// the platform's clipboard turns that into its own line ends. An empty pane
// has nothing to copy and leaves the clipboard as it was.
void TForm1::CopyUnicode1Click() {
  const std::string unicodeText = unicode::GlyphTextToUnicode(JoinPaneLines(glyphLines_));
  if (unicodeText.empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromUtf8(unicodeText));
}

// --- Helpers -------------------------------------------------------------

bool TForm1::settleInput(bool clearAfterSaving) {
  if (!txtIn->document()->isModified()) return true;
  switch (ask(kLatinQuestion)) {
    case QMessageBox::Yes:
      // Text that was not saved is not thrown away.
      if (!saveLatin()) return false;
      if (clearAfterSaving) clearInput();
      return true;
    case QMessageBox::No:
      clearInput();
      return true;
    default:
      return false;
  }
}

bool TForm1::settleOutput(bool clearAfterExporting) {
  if (!txtOut->document()->isModified()) return true;
  switch (ask(kTengwarQuestion)) {
    case QMessageBox::Yes:
      if (!exportGlyphs()) return false;
      if (clearAfterExporting) clearOutput();
      return true;
    case QMessageBox::No:
      clearOutput();
      return true;
    default:
      return false;
  }
}

QMessageBox::StandardButton TForm1::ask(const char* question) {
  return dialogs_.askYesNoCancel(this, QString::fromLatin1(kApplicationTitle),
                                 QString::fromLatin1(question));
}

bool TForm1::saveLatin() {
  const QString path = askSaveFileName(QStringLiteral("Save as"));
  if (path.isEmpty()) return false;
  if (!writeFile(path, EncodeLatinFile(inputText(), latinEncoding_))) return false;
  txtIn->document()->setModified(false);
  return true;
}

bool TForm1::exportGlyphs() {
  const QString path = askSaveFileName(QStringLiteral("Export"));
  if (path.isEmpty()) return false;
  if (!writeFile(path, text::JoinLinesCrLf(glyphLines_))) return false;
  txtOut->document()->setModified(false);
  return true;
}

void TForm1::openLatin(const QString& path) {
  QString error;
  const std::optional<std::string> content = ReadFileBytes(path, error);
  if (!content) {
    showError(error);
    return;
  }
  LatinText latin = DecodeLatinFile(*content);
  const LiveTranslation::Pause opening(*live_);  // translated in full below
  txtIn->setPlainText(latin.text);
  txtIn->document()->setModified(false);
  latinEncoding_ = latin.encoding;
  clearOutput();
  translateAll();
}

void TForm1::translateAll() {
  PaneTranscription result = TranscribePane(latinForTranslation());
  glyphLines_ = std::move(result.lines);
  showGlyphLines();
  if (result.error) showError(gui::FromWin1252(*result.error));
}

void TForm1::clearInput() {
  // Emptied by a command, which settles the output pane itself.
  const LiveTranslation::Pause clearing(*live_);
  txtIn->clear();
  txtIn->document()->setModified(false);
  latinEncoding_ = LatinEncoding::Windows1252;
}

void TForm1::clearOutput() {
  glyphLines_.clear();
  showGlyphLines();
}

// Shows glyphLines_ in txtOut, set as one text rather than line by line, so
// that a long translation is laid out once. The pane counts as modified when
// it holds translated lines.
void TForm1::showGlyphLines() {
  txtOut->setPlainText(gui::FromWin1252(JoinPaneLines(glyphLines_)));
  txtOut->document()->setModified(!glyphLines_.empty());
}

// txtIn's text with '\n' between its lines. The raw text, because the plain
// text turns no-break spaces into spaces. Every break the pane shows ends a
// line: between paragraphs, the line separator of Shift+Enter, and pasted
// paragraph separators and NELs; none of them has a Windows-1252 byte, so
// left in the text they would glue lines together and make Save as choose
// UTF-8.
QString TForm1::inputText() const {
  QString text = txtIn->document()->toRawText();
  for (const QChar lineBreak : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0x0085)})
    text.replace(lineBreak, QLatin1Char('\n'));
  return text;
}

std::string TForm1::latinForTranslation() const {
  std::string latin = gui::ToWin1252(inputText());
  return AccentedVowels1->isChecked() ? text::FoldAccents(latin) : latin;
}

bool TForm1::writeFile(const QString& path, const std::string& bytes) {
  const QString error = gui::WriteFileSafely(path, bytes);
  if (error.isEmpty()) return true;
  showError(error);
  return false;
}

QString TForm1::askSaveFileName(const QString& title) {
  return dialogs_.saveFileName(this, TextFileDialog(title));
}

void TForm1::showError(const QString& message) {
  dialogs_.showError(this, QString::fromLatin1(kApplicationTitle), message);
}

}  // namespace lumic::translator
