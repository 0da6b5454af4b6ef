// SPDX-License-Identifier: MIT
// Drives the real LumEdit window: real key and mouse events on its controls,
// real menu actions, real files in a temporary folder; the modal dialogs are
// answered by ScriptedDialogs.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/tests/documents.h"
#include "gui/application_title.h"
#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"
#include "unicode/unicode_tengwar.h"

using lumic::editor::EditorWindow;
using lumic::editor::GlyphLineToLatin;
using lumic::editor::LatinToGlyphLine;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using lumic::testsupport::ReadAll;
using Lines = std::vector<std::string>;
using lumic::editor::testing::CrLf;
using lumic::editor::testing::Encoded;
using lumic::editor::testing::LatinOf;

namespace {

// What appears when `act` right-clicks or opens a menu: the texts of the
// pop-up menu's actions (closed again at once), or nothing when no menu
// came up.
QStringList PopupAfter(const std::function<void()>& act) {
  // Filled only through `take`, which runs twice: from the timer and straight after `act`. A menu
  // is closed as soon as it is read, so the second run finds no pop-up and no text is listed
  // twice.
  QStringList texts;
  const auto take = [&texts] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) texts << action->text();
      menu->close();
    }
  };
  // A menu that runs its own event loop is read from inside it.
  QTimer::singleShot(200, take);
  // Returns at once when the menu is merely shown, and the next line then reads it. When the menu
  // blocks in its own event loop, this call comes back only after the timer has fired inside that
  // loop and closed the menu.
  act();
  take();
  // Outlasts the 200 ms timer on purpose. Its callback holds `texts` by reference, so it has to
  // run before this function returns; a wait shorter than the timer would let it write to a dead
  // list. A menu that comes up late is also caught here.
  QTest::qWait(250);
  return texts;
}

}  // namespace

// Each private slot is a test that Qt Test runs by itself, once for each row of the slot of the
// same name ending in `_data`, with init() before and cleanup() after every row. A test first
// opens its window with start() or startOn(), then queues answers in `dialogs_` before it triggers
// a command that asks something, and afterwards reads `dialogs_` to see which dialogs came up.
class EditorWindowTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsUp_data();
  void startsUp();
  void showsTheNamedControls();
  void menuItems_data();
  void menuItems();
  void shortcutsRunTheirCommands_data();
  void shortcutsRunTheirCommands();
  void lineEditorHasTheFocusAtStart();

  void typingEncodesTheLineAtEveryRelease();
  void enterInTheMiddleInsertsAnEmptyLineAfter();
  void enterAtCaretZeroInsertsAnEmptyLineBefore();
  void ctrlDeleteDeletesTheLine_data();
  void ctrlDeleteDeletesTheLine();
  void ctrlAndDeleteReleasesDoNotStore();
  void selectingALineLoadsIt();
  void statusBarFollowsTheCurrentLine();
  void clipboardCommandsActOnTheLineEditor();
  void exportUnicodeWritesTheDocument_data();
  void exportUnicodeWritesTheDocument();
  void failingExportUnicodeKeepsTheOldFile();
  void copyUnicodeCopiesTheCurrentLine();

  void saveQuestion_data();
  void saveQuestion();
  void saveOnUntitledRunsSaveAs();
  void saveAsThenSaveWritesTheNewName();
  void failingSaveKeepsOldFileAndFlag_data();
  void failingSaveKeepsOldFileAndFlag();
  void failingOpenKeepsTheDocument();
  void openingAnEmptyFileGivesOneEmptyLine();

  void findFindsTheSameLineTwice();
  void findFromFindStartReportsNotFound();
  void findWithEmptyAnswerDoesNothing();

  void everyEditReachesTheDocument_data();
  void everyEditReachesTheDocument();
  void currentLineStaysHighlighted_data();
  void currentLineStaysHighlighted();
  void barsCannotBeHidden();
  void dialogCaptionsAreExactlyTheirTexts_data();
  void dialogCaptionsAreExactlyTheirTexts();

  void closingShowsTheMessageAfterTheWindow();

 private:
  // Opens the window on `lines` (written to doc.txt) or on `path`.
  void start(const Lines& lines);
  void startOn(const QString& path);
  void clickRow(int row);
  void selectLineByClick(int row);
  QString panel(int i) const;

  // Both controls belong to the window and are looked up anew by startOn(), so they may be used
  // only after start() or startOn() has run in the same test.
  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void EditorWindowTest::init() { setUpFixture(); }

void EditorWindowTest::cleanup() { tearDownFixture(); }

// Opens the window as the command line would: an empty `path` stands for no argument. The two
// controls are found by object name, so renaming them in the window breaks every test that goes
// through here.
void EditorWindowTest::startOn(const QString& path) {
  openWindow(path);
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
}

// CrLf() ends the last line with CR LF too, and the window reads that as the end of a line and not
// as one more empty line: two words written give two lines.
void EditorWindowTest::start(const Lines& lines) { startOn(file("doc.txt", CrLf(lines))); }

// Scrolls first because a row outside the visible part has its rectangle outside the viewport,
// where a click would miss it. The click goes to the viewport, as that is the widget visualRect()
// measures in and the one that gets a list's mouse events.
void EditorWindowTest::clickRow(int row) {
  const QModelIndex index = textArea_->model()->index(row, 0);
  textArea_->scrollTo(index);
  QTest::mouseClick(textArea_->viewport(), Qt::LeftButton, {},
                    textArea_->visualRect(index).center());
}

// A click on the row, then a click into the line editor, as a user moves to
// a line and edits it.
void EditorWindowTest::selectLineByClick(int row) {
  // Checked before the second click, so that a list that failed to follow the mouse is reported
  // here and not as a wrong edit later. The click into the line editor leaves the caret wherever
  // the middle of the box falls; tests that depend on the caret press Home or End afterwards.
  clickRow(row);
  QCOMPARE(window_->currentLine(), row);
  QTest::mouseClick(textLine_, Qt::LeftButton);
}

// A label that does not exist gives a text no test expects, so the comparison fails with a
// readable message instead of a null pointer being followed. An existing but blank panel gives an
// empty string, which is what panel 1 shows while nothing is modified.
QString EditorWindowTest::panel(int i) const {
  const auto* label = window_->findChild<QStatusBar*>("StatusBar")
                          ->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
  return label ? label->text() : QStringLiteral("<no panel>");
}

// --- Start-up and layout ------------------------------------------------------

void EditorWindowTest::startsUp_data() {
  // `exists` says whether the file is created before the window opens, `titled` whether the window
  // is to take its name. `lineCount` is never 0: a document without any text still holds one empty
  // line.
  QTest::addColumn<QString>("name");  // "" for no argument
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<bool>("titled");
  QTest::addColumn<int>("lineCount");

  QTest::newRow("no argument") << "" << QByteArray() << false << false << 1;
  // A path that leads to no file opens an untitled text, so fileName() is expected empty although
  // a name was passed. The empty file in the next row differs from it just in being titled.
  QTest::newRow("missing file") << "missing.txt" << QByteArray() << false << false << 1;
  QTest::newRow("empty file") << "empty.txt" << QByteArray() << true << true << 1;
  QTest::newRow("two lines") << "two.txt" << CrLf(Encoded({"tinco", "parma"})) << true << true << 2;
  // The length 12 is given because the bytes contain a NUL, which would otherwise end the literal.
  // CR, LF and CR LF each end one line, so the bytes split into "1", "2", "3" and a line of three
  // bytes: 4, NUL, 5. The escape takes exactly three octal digits, so the 5 after it is a
  // character of its own.
  QTest::newRow("lone CR and LF, NUL kept")
      << "mixed.txt" << QByteArray("1\r2\n3\r\n4\0005\r\n", 12) << true << true << 4;
}

void EditorWindowTest::startsUp() {
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  QFETCH(bool, exists);
  QFETCH(bool, titled);
  QFETCH(int, lineCount);

  QString path;
  // dir_->filePath() only builds the name, while file() also writes the content; that is how the
  // missing file stays missing.
  if (!name.isEmpty()) path = exists ? file(name, content) : dir_->filePath(name);
  startOn(path);

  QCOMPARE(static_cast<int>(window_->lines().size()), lineCount);
  QCOMPARE(window_->currentLine(), 0);
  QCOMPARE(window_->fileName(), titled ? path : QString());
  QVERIFY(!window_->isModified());
  QCOMPARE(textLine_->text(), LatinOf(window_->lines()[0]));
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
  QCOMPARE(panel(1), QString());
  // The file's name, or "Untitled", before the program's caption.
  QCOMPARE(window_->windowTitle(),
           QStringLiteral("%1[*] \u2014 Lumic Text Editor")
               .arg(titled ? QFileInfo(path).fileName() : QStringLiteral("Untitled")));
  // windowTitle() returns the text with its [*] mark still in it, whether or not the mark is shown
  // as a star, so the modified state of the title bar needs this check of its own.
  QVERIFY(!window_->isWindowModified());
  QCOMPARE(window_->size(), QSize(640, 480));
  // The line with the NUL is built with its length for the same reason as the file's bytes: from a
  // bare literal the expected string would stop after the 4.
  if (name == "mixed.txt")
    QCOMPARE(window_->lines(), (Lines{"1", "2", "3", std::string("4\0005", 3)}));
}

void EditorWindowTest::showsTheNamedControls() {
  startOn({});
  for (const char* name :
       {"ToolBar1", "TextArea", "CoolBar1", "TextLine", "StatusBar", "MainMenu1"})
    QVERIFY2(window_->findChild<QWidget*>(name), name);
  QVERIFY(textLine_->parent() == window_->findChild<QToolBar*>("CoolBar1"));
  QCOMPARE(window_->toolBarArea(window_->findChild<QToolBar*>("CoolBar1")), Qt::BottomToolBarArea);

  QStringList buttons;
  // Compares order as well as presence: the actions are read from left to right and a separator is
  // written as a bar, so moving a button or the gap between the groups fails the test.
  for (QAction* action : window_->findChild<QToolBar*>("ToolBar1")->actions())
    buttons << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
  QCOMPARE(buttons, QStringList({"MCreate", "MOpen", "MSave", "MPrint", "|", "MUndo", "MCut",
                                 "MCopy", "MPaste"}));

  const auto* status = window_->findChild<QStatusBar*>("StatusBar");
  QCOMPARE(status->findChild<QLabel*>("StatusPanel0")->width(), 300);
  QCOMPARE(status->findChild<QLabel*>("StatusPanel1")->width(), 100);
  // The mask keeps just the horizontal centring bit, so the label's vertical alignment may be
  // anything.
  QCOMPARE(status->findChild<QLabel*>("StatusPanel1")->alignment() & Qt::AlignHCenter,
           Qt::AlignHCenter);
  QCOMPARE(status->findChild<QLabel*>("StatusPanel2")->width(), 50);

  QCOMPARE(textArea_->sizeHintForRow(0), 31);
}

void EditorWindowTest::menuItems_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("shortcut");
  // An empty key sequence equals the shortcut() of an action that has none, so these rows also
  // fail when such a command is given a shortcut.
  const QKeySequence none;
  QTest::newRow("MCreate") << "MFile"
                           << "MCreate"
                           << "New" << QKeySequence("Ctrl+N");
  QTest::newRow("MOpen") << "MFile"
                         << "MOpen"
                         << "Open" << QKeySequence("Ctrl+O");
  QTest::newRow("MSave") << "MFile"
                         << "MSave"
                         << "Save" << QKeySequence("Ctrl+S");
  QTest::newRow("MSaveAs") << "MFile"
                           << "MSaveAs"
                           << "Save As..." << none;
  QTest::newRow("MPrint") << "MFile"
                          << "MPrint"
                          << "Print..." << QKeySequence("Ctrl+P");
  QTest::newRow("MPrintSetup") << "MFile"
                               << "MPrintSetup"
                               << "Print setup..." << none;
  QTest::newRow("MExit") << "MFile"
                         << "MExit"
                         << "Exit" << QKeySequence("Ctrl+Q");
  QTest::newRow("MUndo") << "MEdit"
                         << "MUndo"
                         << "Undo" << QKeySequence("Ctrl+Z");
  QTest::newRow("MCut") << "MEdit"
                        << "MCut"
                        << "Cut" << QKeySequence("Ctrl+X");
  QTest::newRow("MCopy") << "MEdit"
                         << "MCopy"
                         << "Copy" << QKeySequence("Ctrl+C");
  QTest::newRow("MPaste") << "MEdit"
                          << "MPaste"
                          << "Paste" << QKeySequence("Ctrl+V");
  QTest::newRow("MFind") << "MEdit"
                         << "MFind"
                         << "Find" << QKeySequence("Ctrl+F");
  QTest::newRow("MExportUnicode") << "MFile"
                                  << "MExportUnicode"
                                  << "Export Unicode..." << QKeySequence("Ctrl+Shift+E");
  QTest::newRow("MCopyUnicode") << "MEdit"
                                << "MCopyUnicode"
                                << "Copy Unicode" << QKeySequence("Ctrl+Shift+C");
  QTest::newRow("MFindNext") << "MEdit"
                             << "MFindNext"
                             << "Find next" << QKeySequence("F3");
}

void EditorWindowTest::menuItems() {
  QFETCH(QString, menu);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, shortcut);
  startOn({});
  auto* action = window_->findChild<QAction*>(name);
  QVERIFY(action);
  // Finding the action in the window is not enough, since it could hang in another menu; it must
  // be among the direct entries of the menu the row names.
  QVERIFY(window_->findChild<QMenu*>(menu)->actions().contains(action));
  // The caption with its Alt key's ampersand left out.
  QCOMPARE(action->text().remove(QLatin1Char('&')), caption);
  QCOMPARE(action->shortcut(), shortcut);
}

// The keys are pressed together with Ctrl, and `dialog` is the kind under which ScriptedDialogs
// records the dialog that came up. Ctrl+S is expected to ask for a name because the text opened
// here has none.
void EditorWindowTest::shortcutsRunTheirCommands_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("dialog");
  QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << "open";
  QTest::newRow("Ctrl+S saves an untitled text as") << int(Qt::Key_S) << "save";
  QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << "print";
  QTest::newRow("Ctrl+F finds") << int(Qt::Key_F) << "text";
}

void EditorWindowTest::shortcutsRunTheirCommands() {
  QFETCH(int, key);
  QFETCH(QString, dialog);
  startOn({});
  // Every kind of dialog gets an answer that cancels it, an empty name for the file dialogs and
  // nullopt for the other two. Whichever dialog the key opens, even a wrong one, is then answered,
  // and the comparison below names it.
  dialogs_->openAnswers = {""};
  dialogs_->saveAnswers = {""};
  dialogs_->printAnswers = {std::nullopt};
  dialogs_->textAnswers = {std::nullopt};
  // Sent to the line list and not to the line editor that has the focus at the start, so a
  // shortcut has to work for the whole window to pass.
  QTest::keyClick(textArea_, static_cast<Qt::Key>(key), Qt::ControlModifier);
  QCOMPARE(dialogs_->shown.size(), std::size_t{1});
  QCOMPARE(dialogs_->shown[0].kind, dialog);
  // Only one of the four queues was used; the answers in the others are dropped so that none is
  // left over when the test ends.
  dialogs_->openAnswers.clear();
  dialogs_->saveAnswers.clear();
  dialogs_->printAnswers.clear();
  dialogs_->textAnswers.clear();
}

void EditorWindowTest::lineEditorHasTheFocusAtStart() {
  startOn({});
  QCOMPARE(QApplication::focusWidget(), textLine_);
}

// --- Line editing ---------------------------------------------------------------

void EditorWindowTest::typingEncodesTheLineAtEveryRelease() {
  startOn({});
  std::string typed;
  // After each letter the stored line must be the encoding of everything typed so far: after "ti"
  // it is LatinToGlyphLine("ti"), not the glyphs of "t" followed by those of "i". This fails if
  // the window encodes single keys and appends the result.
  for (char letter : std::string("tinco")) {
    QTest::keyClick(textLine_, letter);
    typed += letter;
    QCOMPARE(window_->lines(), Lines{LatinToGlyphLine(typed)});
    QVERIFY(window_->isModified());
  }
  // The box keeps the letters as they were typed; storing the glyphs must not write decoded text
  // back into it under the person's hands.
  QCOMPARE(textLine_->text(), QStringLiteral("tinco"));
}

void EditorWindowTest::enterInTheMiddleInsertsAnEmptyLineAfter() {
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  selectLineByClick(1);
  // Home and two steps to the right put the caret at position 2, inside the word. The caret's
  // place decides where Enter inserts, and any place but 0 means after the line.
  QTest::keyClick(textLine_, Qt::Key_Home);
  QTest::keyClick(textLine_, Qt::Key_Right);
  QTest::keyClick(textLine_, Qt::Key_Right);
  QVERIFY(!window_->isModified());
  QTest::keyClick(textLine_, Qt::Key_Return);

  QCOMPARE(window_->lines(), (Lines{lines[0], lines[1], "", lines[2]}));
  QCOMPARE(window_->currentLine(), 2);
  QCOMPARE(textLine_->text(), QString());
  QVERIFY(window_->isModified());
}

void EditorWindowTest::enterAtCaretZeroInsertsAnEmptyLineBefore() {
  const Lines lines = Encoded({"tinco", "parma", "calma", "quesse", "ando"});
  start(lines);
  selectLineByClick(3);
  QTest::keyClick(textLine_, Qt::Key_Home);
  QTest::keyClick(textLine_, Qt::Key_Return);

  QCOMPARE(window_->lines(), (Lines{lines[0], lines[1], lines[2], "", lines[3], lines[4]}));
  QCOMPARE(window_->currentLine(), 4);
  QCOMPARE(textLine_->text(), LatinOf(lines[3]));
  QVERIFY(window_->isModified());
}

void EditorWindowTest::ctrlDeleteDeletesTheLine_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("row");
  QTest::newRow("line 5 of 10") << 10 << 5;
  QTest::newRow("first of 2") << 2 << 0;
  QTest::newRow("last of 3") << 3 << 2;
  // The last remaining line cannot be deleted, so this row expects the document unchanged and
  // still unmodified.
  QTest::newRow("one-line document") << 1 << 0;
}

void EditorWindowTest::ctrlDeleteDeletesTheLine() {
  QFETCH(int, count);
  QFETCH(int, row);
  const char* words[] = {"tinco", "parma", "calma", "quesse", "ando",
                         "umbar", "anga",  "ungwe", "thule",  "formen"};
  Lines lines;
  for (int i = 0; i < count; ++i) lines.push_back(LatinToGlyphLine(words[i]));
  start(lines);
  selectLineByClick(row);

  QTest::keyClick(textLine_, Qt::Key_Delete, Qt::ControlModifier);

  Lines expected = lines;
  if (count > 1) expected.erase(expected.begin() + row);
  QCOMPARE(window_->lines(), expected);
  QCOMPARE(window_->currentLine(), 0);
  QCOMPARE(window_->isModified(), count > 1);
  if (count > 1) QCOMPARE(textLine_->text(), LatinOf(expected[0]));
}

// A line the editor's encoder would write otherwise ("1E", tinco with a
// vowel sign in letter form, which decoding drops) is not rewritten by key
// releases that change no text. Ctrl+Delete deletes a line and shows line 0
// without rewriting it, however its keys are released.
void EditorWindowTest::ctrlAndDeleteReleasesDoNotStore() {
  const Lines lines = {"1E", "q`C"};
  start(lines);
  // Presses and releases keys that leave the text as it is. Were a line stored at every release,
  // "1E" would be replaced here by the encoding of its decoded text, which has lost the vowel
  // sign.
  QTest::keyClick(textLine_, Qt::Key_Control);
  QTest::keyClick(textLine_, Qt::Key_Delete);  // at the end of the text: deletes nothing
  QCOMPARE(window_->lines(), lines);

  clickRow(1);
  QTest::keyClick(textLine_, Qt::Key_Delete, Qt::ControlModifier);
  QTest::keyRelease(textLine_, Qt::Key_Control);
  QCOMPARE(window_->lines(), Lines{"1E"});
  QCOMPARE(textLine_->text(), LatinOf("1E"));

  QTest::keyClick(textLine_, Qt::Key_Shift);  // nor does any other
  QCOMPARE(window_->lines(), Lines{"1E"});
  QTest::keyClick(textLine_, Qt::Key_A);  // a change stores the encoding
  // The expected line is encoded from what the box shows, not from "1E" with a letter added: the
  // first real change stores the whole shown text, so the sign that decoding dropped is gone from
  // the line as well.
  QCOMPARE(window_->lines(), Lines{LatinToGlyphLine(lumic::gui::ToWin1252(textLine_->text()))});
}

void EditorWindowTest::selectingALineLoadsIt() {
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  clickRow(2);
  QCOMPARE(textLine_->text(), LatinOf(lines[2]));
  textArea_->setFocus();
  // Moves the selection by keyboard, so that loading the line is shown to hang on the change of
  // the current row and not on the mouse click. Going from line to line stores nothing, hence the
  // check that the document is unmodified.
  QTest::keyClick(textArea_, Qt::Key_Up);
  QCOMPARE(window_->currentLine(), 1);
  QCOMPARE(textLine_->text(), LatinOf(lines[1]));
  QVERIFY(!window_->isModified());
}

void EditorWindowTest::statusBarFollowsTheCurrentLine() {
  start(Encoded({"tinco", "parma", "calma"}));
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
  QTest::keyClick(textLine_, 'a');
  QCOMPARE(panel(1), QStringLiteral("Modified"));
  QTest::keyClick(textLine_, Qt::Key_Return);
  QCOMPARE(window_->currentLine(), 1);
  QCOMPARE(panel(0), QStringLiteral("Line 1"));

  QTest::keyClick(textArea_, Qt::Key_Down);
  QCOMPARE(panel(0), QStringLiteral("Line 2"));

  clickRow(0);
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
  // A new window size lays the status bar out again; the panel must keep its text through that.
  window_->resize(700, 500);
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
}

void EditorWindowTest::clipboardCommandsActOnTheLineEditor() {
  const Lines lines = Encoded({"tinco"});
  start(lines);
  const QString latin = textLine_->text();
  textLine_->selectAll();
  action("MCopy")->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), latin);
  QCOMPARE(window_->lines(), lines);  // copying changes nothing
  QVERIFY(!window_->isModified());
  action("MCut")->trigger();
  QCOMPARE(textLine_->text(), QString());
  QCOMPARE(QGuiApplication::clipboard()->text(), latin);
  // Every change of the line editor's text is stored at once, and a
  // document that changed is a modified one.
  QCOMPARE(window_->lines(), Lines{""});
  QVERIFY(window_->isModified());

  action("MUndo")->trigger();
  QCOMPARE(textLine_->text(), latin);
  // Undo brings back the Latin text, which is encoded and stored anew. It yields the very bytes
  // the document began with because that line came from the same encoder; a line such as "1E"
  // would not return this way.
  QCOMPARE(window_->lines(), lines);
  // End drops any selection, so that the paste adds to the text instead of replacing it.
  QTest::keyClick(textLine_, Qt::Key_End);
  action("MPaste")->trigger();
  QCOMPARE(textLine_->text(), latin + latin);
  QCOMPARE(window_->lines(), Lines{LatinToGlyphLine(lumic::gui::ToWin1252(latin + latin))});
}

void EditorWindowTest::exportUnicodeWritesTheDocument_data() {
  QTest::addColumn<bool>("modified");
  QTest::newRow("unmodified") << false;
  QTest::newRow("modified") << true;
}

void EditorWindowTest::exportUnicodeWritesTheDocument() {
  QFETCH(bool, modified);
  // The three lines cover a line with a blank between its words, an empty one, which must come out
  // as a bare CR LF, and one made of bytes above ASCII.
  const Lines lines = {LatinToGlyphLine("tinco parma"), "", "\x8C\xBF\xFA"};
  start(lines);
  const QString name = window_->fileName();
  if (modified) {
    QTest::keyClick(textLine_, Qt::Key_A);
    QVERIFY(window_->isModified());
  }
  // Taken after the letter is typed: the export has to hold the lines as they are in the window,
  // including changes that are not saved yet.
  const Lines document = window_->lines();
  const QString target = dir_->filePath("unicode.txt");
  dialogs_->saveAnswers = {target};
  QTest::keyClick(textLine_, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(dialogs_->of("save").size(), std::size_t{1});
  QByteArray expected;
  for (const auto& line : document)
    expected += QByteArray::fromStdString(lumic::unicode::GlyphTextToUnicode(line)) + "\r\n";
  QCOMPARE(ReadAll(target), expected);
  // The expected bytes come from the same converter the window's output is compared with, so a
  // converter that returned nothing useful would pass unnoticed. This looks for one known
  // character in them.
  QVERIFY(QString::fromUtf8(expected).contains(QChar(0xE000)));  // tinco
  QCOMPARE(window_->lines(), document);
  // Exporting is not saving: a modified document stays modified, and the name that Save writes to
  // stays the document's own.
  QCOMPARE(window_->isModified(), modified);
  QCOMPARE(window_->fileName(), name);
}

void EditorWindowTest::failingExportUnicodeKeepsTheOldFile() {
  // A folder takes the place of the file to be written, which makes the write fail for any user.
  // The file inside it shows that the folder was not cleared away to make room.
  QVERIFY(QDir(dir_->path()).mkpath("taken.txt"));
  const QString keep = file("taken.txt/keep.txt", "kept");
  start(Encoded({"tinco"}));
  dialogs_->saveAnswers = {dir_->filePath("taken.txt")};
  action("MExportUnicode")->trigger();
  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  QCOMPARE(ReadAll(keep), QByteArray("kept"));
  QVERIFY(!window_->isModified());
}

void EditorWindowTest::copyUnicodeCopiesTheCurrentLine() {
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  selectLineByClick(1);
  // Emptied first, so that text left on the clipboard by an earlier test cannot satisfy the
  // comparison.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(textLine_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(),
           QString::fromStdString(lumic::unicode::GlyphTextToUnicode(lines[1])));
  QCOMPARE(window_->lines(), lines);
  QVERIFY(!window_->isModified());
  QCOMPARE(textLine_->text(), LatinOf(lines[1]));
}

// --- Files ----------------------------------------------------------------------

void EditorWindowTest::saveQuestion_data() {
  QTest::addColumn<QString>("command");  // "new", "open" or "close"
  QTest::addColumn<QMessageBox::StandardButton>("answer");
  QTest::addColumn<bool>("titled");
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("goesOn");

  for (const char* command : {"new", "open", "close"}) {
    // As a QByteArray the command can be joined to the row's label with a plus sign; two character
    // pointers could not. Three commands with four answers each make twelve rows.
    const QByteArray c(command);
    const QString name = QString::fromLatin1(command);
    QTest::newRow(c + " / No") << name << QMessageBox::No << true << false << true;
    QTest::newRow(c + " / Cancel") << name << QMessageBox::Cancel << true << false << false;
    QTest::newRow(c + " / Yes") << name << QMessageBox::Yes << true << true << true;
    // Yes on an untitled text whose save dialog is cancelled: nothing was
    // saved, so nothing is thrown away either.
    QTest::newRow(c + " / Yes, save dialog cancelled")
        << name << QMessageBox::Yes << false << false << false;
  }
}

void EditorWindowTest::saveQuestion() {
  // `saved` says whether the file on disk must hold the edit afterwards, `goesOn` whether the
  // command is carried out after the question. They differ for No, which saves nothing and still
  // goes on.
  QFETCH(QString, command);
  QFETCH(QMessageBox::StandardButton, answer);
  QFETCH(bool, titled);
  QFETCH(bool, saved);
  QFETCH(bool, goesOn);

  const Lines other = Encoded({"ando", "umbar"});
  const QString otherPath = file("other.txt", CrLf(other));
  if (titled)
    start(Encoded({"tinco"}));
  else
    startOn({});
  const QString docPath = window_->fileName();
  QTest::keyClicks(textLine_, "parma");
  // Read back from the window, so the test does not depend on where in the line the letters were
  // typed.
  const Lines edited = window_->lines();

  dialogs_->questionAnswers = {answer};
  // An empty name is a cancelled save dialog. It is queued only for the untitled text, because a
  // titled one is saved under its name without asking.
  if (!titled) dialogs_->saveAnswers = {""};
  // The open dialog is given an answer just where it should appear; the count of open dialogs
  // further down confirms that it stays away when the question was cancelled or the save did not
  // happen.
  if (goesOn && command == "open") dialogs_->openAnswers = {otherPath};

  if (command == "new") action("MCreate")->trigger();
  if (command == "open") action("MOpen")->trigger();
  if (command == "close") action("MExit")->trigger();

  QCOMPARE(dialogs_->of("question").size(), std::size_t{1});
  QCOMPARE(dialogs_->of("question")[0].text,
           QStringLiteral("Text was modified. Do you want to save it?"));
  QCOMPARE(dialogs_->of("question")[0].title, QStringLiteral("Lumic Text Editor"));
  // Without a save the file must still hold the single line it was created with, even though the
  // window has moved on.
  if (titled) QCOMPARE(ReadAll(docPath), saved ? CrLf(edited) : CrLf(Encoded({"tinco"})));
  QCOMPARE(dialogs_->of("open").size(), std::size_t{goesOn && command == "open"});

  if (!goesOn) {
    QCOMPARE(window_->lines(), edited);
    QCOMPARE(window_->fileName(), docPath);
    QVERIFY(window_->isModified());
    QVERIFY(window_->isVisible());
    // The closing message belongs to a window that really closes, so a cancelled Exit must not
    // show it.
    QVERIFY(dialogs_->of("message").empty());
  } else if (command == "new") {
    QCOMPARE(window_->lines(), Lines{""});
    QCOMPARE(window_->fileName(), QString());
    QCOMPARE(window_->currentLine(), 0);
    QCOMPARE(window_->isModified(), !saved);  // New leaves the flag alone
    // The line editor shows the new empty line, not the old line's text.
    QCOMPARE(textLine_->text(), QString());
  } else if (command == "open") {
    QCOMPARE(window_->lines(), other);
    QCOMPARE(window_->fileName(), otherPath);
    QVERIFY(!window_->isModified());
    QCOMPARE(textLine_->text(), LatinOf(other[0]));
  } else {
    QVERIFY(!window_->isVisible());
    QCOMPARE(dialogs_->of("message").size(), std::size_t{1});
  }
}

void EditorWindowTest::saveOnUntitledRunsSaveAs() {
  startOn({});
  QTest::keyClicks(textLine_, "tinco");
  dialogs_->saveAnswers = {""};
  QTest::keyClick(textLine_, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(dialogs_->of("save").size(), std::size_t{1});
  const auto options = dialogs_->of("save")[0].file;
  QCOMPARE(options.filter, QStringLiteral("Text files (*.txt)"));
  QCOMPARE(options.defaultSuffix, QStringLiteral("txt"));
  // Cancelling the dialog changes nothing: the text has no name still and counts as modified, so
  // the next close will ask again.
  QCOMPARE(window_->fileName(), QString());
  QVERIFY(window_->isModified());
}

void EditorWindowTest::saveAsThenSaveWritesTheNewName() {
  const Lines lines = Encoded({"tinco", "parma"});
  start(lines);
  const QString oldPath = window_->fileName();
  const QString newPath = dir_->filePath("new.txt");
  QTest::keyClicks(textLine_, "x");  // changes the first line
  dialogs_->saveAnswers = {newPath};
  action("MSaveAs")->trigger();
  // The dialog starts from the document's present name, so a person can alter it instead of typing
  // it whole.
  QCOMPARE(dialogs_->of("save").at(0).file.presetName, oldPath);
  QCOMPARE(window_->fileName(), newPath);
  QVERIFY(!window_->isModified());
  QCOMPARE(ReadAll(newPath), CrLf(window_->lines()));
  // The old file keeps the line as it was before the "x": Save As writes to the new name alone.
  QCOMPARE(ReadAll(oldPath), CrLf(lines));

  QTest::keyClick(textLine_, Qt::Key_Return);
  action("MSave")->trigger();
  QCOMPARE(dialogs_->of("save").size(), std::size_t{1});
  QCOMPARE(ReadAll(newPath), CrLf(window_->lines()));
  QCOMPARE(window_->lines().size(), std::size_t{3});
  QVERIFY(!window_->isModified());
}

void EditorWindowTest::failingSaveKeepsOldFileAndFlag_data() {
  QTest::addColumn<QString>("target");
  // Each row makes the write fail in another way, and none relies on file permissions, which would
  // not stop a test run by root.
  QTest::newRow("a folder in the file's place") << "taken.txt";
  QTest::newRow("a missing folder") << "missing/doc.txt";
  // A file that exists where no file can be created, not even by root.
  QTest::newRow("an existing file in a read-only place") << "/proc/version";
}

void EditorWindowTest::failingSaveKeepsOldFileAndFlag() {
  QFETCH(QString, target);
  QVERIFY(QDir(dir_->path()).mkpath("taken.txt"));
  const QString keep = file("taken.txt/keep.txt", "kept");
  start(Encoded({"tinco"}));
  QTest::keyClicks(textLine_, "x");
  // The target in /proc is absolute and used as it stands; the other two lie in the test's
  // temporary folder.
  const QString path = QDir::isAbsolutePath(target) ? target : dir_->filePath(target);
  const QByteArray before = ReadAll(path);
  dialogs_->saveAnswers = {path};
  action("MSaveAs")->trigger();

  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  QVERIFY(!dialogs_->of("error")[0].text.isEmpty());
  QVERIFY(window_->isModified());
  // The window takes the chosen name although the write failed, and the modified flag is what
  // still tells that the text is not on disk. The flag must therefore not be cleared before the
  // write has succeeded.
  QCOMPARE(window_->fileName(), path);
  QCOMPARE(ReadAll(keep), QByteArray("kept"));
  QCOMPARE(ReadAll(path), before);
}

void EditorWindowTest::failingOpenKeepsTheDocument() {
  const Lines lines = Encoded({"tinco", "parma"});
  start(lines);
  const QString docPath = window_->fileName();
  QVERIFY(QDir(dir_->path()).mkpath("folder.txt"));
  // A folder cannot be read as a document. The text is unmodified, so no question comes before the
  // dialog, and the failure must be noticed before the old lines and name are given up.
  dialogs_->openAnswers = {dir_->filePath("folder.txt")};
  action("MOpen")->trigger();
  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  QCOMPARE(window_->lines(), lines);
  QCOMPARE(window_->fileName(), docPath);
}

void EditorWindowTest::openingAnEmptyFileGivesOneEmptyLine() {
  start(Encoded({"tinco", "parma"}));
  QTest::keyClicks(textLine_, "x");
  // Typing made the text modified, so Open asks first; No lets it go on without saving. The flag
  // is expected to be clear afterwards, unlike after New, because the lines now match a file.
  dialogs_->questionAnswers = {QMessageBox::No};
  dialogs_->openAnswers = {file("empty.txt", {})};
  action("MOpen")->trigger();
  QCOMPARE(window_->lines(), Lines{""});
  QCOMPARE(textLine_->text(), QString());
  QVERIFY(!window_->isModified());
}

// --- Find -----------------------------------------------------------------------

void EditorWindowTest::findFindsTheSameLineTwice() {
  const Lines lines = Encoded({"ando", "umbar", "anga", "ungwe", "thule", "formen", "harma",
                               "tinco parma", "calma", "quesse"});
  start(lines);
  dialogs_->textAnswers = {QStringLiteral("parma"), QStringLiteral("PARMA")};
  for (int round = 0; round < 2; ++round) {
    action("MFind")->trigger();
    QCOMPARE(window_->currentLine(), 7);
    QCOMPARE(window_->findStart(), 7);
    QCOMPARE(textLine_->text(), LatinOf(lines[7]));
  }
  const auto asked = dialogs_->of("text");
  QCOMPARE(asked.size(), std::size_t{2});
  QCOMPARE(asked[0].title, QStringLiteral("Строка поиска"));
  QCOMPARE(asked[0].text, QStringLiteral("Введите строку поиска:"));
  QVERIFY(dialogs_->of("information").empty());

  // A character typed in the line list starts searching at the top again.
  QTest::keyClick(textArea_, 'a');
  QCOMPARE(window_->findStart(), 0);
}

void EditorWindowTest::findFromFindStartReportsNotFound() {
  const Lines lines = Encoded({"tinco", "parma", "calma", "ando"});
  start(lines);
  dialogs_->textAnswers = {QStringLiteral("calma"), QStringLiteral("tinco")};
  action("MFind")->trigger();
  QCOMPARE(window_->findStart(), 2);
  action("MFind")->trigger();

  QCOMPARE(dialogs_->of("information").size(), std::size_t{1});
  QCOMPARE(dialogs_->of("information")[0].text, QStringLiteral("Строка не найдена."));
  QCOMPARE(window_->currentLine(), 2);
  QCOMPARE(window_->findStart(), 2);
}

void EditorWindowTest::findWithEmptyAnswerDoesNothing() {
  start(Encoded({"tinco", "parma"}));
  // An empty text that was accepted and a cancelled box (nullopt) are two different answers with
  // the same outcome: no search, no message, no move.
  dialogs_->textAnswers = {QString(), std::nullopt};
  action("MFind")->trigger();
  action("MFind")->trigger();
  QCOMPARE(dialogs_->of("text").size(), std::size_t{2});
  QVERIFY(dialogs_->of("information").empty());
  QCOMPARE(window_->currentLine(), 0);
}

// --- What a person meets --------------------------------------------------------

// However the line editor's text is changed, the change is in the document
// (and the document modified) when the person goes on to another line, and
// Save writes it.
void EditorWindowTest::everyEditReachesTheDocument_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("choose");  // how the next line is chosen
  // Five ways to edit times two ways to leave the line give ten rows, each run in a fresh window.
  for (const char* edit :
       {"Delete key", "Edit Cut", "Edit Paste", "Edit Undo", "context menu Delete"})
    for (const char* choose : {"mouse", "arrow key"})
      QTest::addRow("%s, then %s", edit, choose) << edit << choose;
}

void EditorWindowTest::everyEditReachesTheDocument() {
  QFETCH(QString, edit);
  QFETCH(QString, choose);
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  selectLineByClick(1);
  const QString before = textLine_->text();
  QString edited;
  if (edit == "Delete key") {
    QTest::keyClick(textLine_, Qt::Key_Home);
    QTest::keyClick(textLine_, Qt::Key_Delete);
    // What should remain is derived from the text shown before the edit: Delete at the start takes
    // one character, hence mid(1), while the branches that select two characters first expect
    // mid(2).
    edited = before.mid(1);
  } else if (edit == "Edit Cut") {
    textLine_->setSelection(0, 2);
    action("MCut")->trigger();
    edited = before.mid(2);
  } else if (edit == "Edit Paste") {
    QGuiApplication::clipboard()->setText(QStringLiteral("tinco"));
    QTest::keyClick(textLine_, Qt::Key_End);
    action("MPaste")->trigger();
    edited = before + "tinco";
  } else if (edit == "Edit Undo") {
    QTest::keyClick(textLine_, Qt::Key_End);
    QTest::keyClick(textLine_, 'x');
    // Makes sure that the "x" had reached the document before it is undone; otherwise an Undo that
    // never touched the document would pass as well.
    QCOMPARE(window_->lines()[1], LatinToGlyphLine(lumic::gui::ToWin1252(before + "x")));
    action("MUndo")->trigger();
    edited = before;
  } else {
    textLine_->setSelection(0, 2);
    const QPoint at = textLine_->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, textLine_->mapToGlobal(at));
    // The request for a context menu is sent as an event of its own, and the menu may come up a
    // little later, so the test waits for it instead of reading it at once.
    QApplication::sendEvent(textLine_, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* remove = nullptr;
    // Entries are matched by their caption without the Alt key's ampersand and without the part
    // after the tab, where Qt writes the shortcut.
    for (QAction* action : menu->actions())
      if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) ==
          QLatin1String("Delete"))
        remove = action;
    QVERIFY(remove);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    // The edit is complete only when the menu has closed; going on earlier would send the next
    // click to the menu instead of the list.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    edited = before.mid(2);
  }
  QCOMPARE(textLine_->text(), edited);

  if (choose == "mouse") {
    clickRow(2);
  } else {
    textArea_->setFocus();
    QTest::keyClick(textArea_, Qt::Key_Down);
  }
  QCOMPARE(window_->currentLine(), 2);
  Lines expected = lines;
  expected[1] = LatinToGlyphLine(lumic::gui::ToWin1252(edited));
  QCOMPARE(window_->lines(), expected);
  // Undo went back to the lines as they were read: not modified.
  QCOMPARE(window_->isModified(), edit != "Edit Undo");

  // Ctrl+S is pressed in the list, after the edited line has been left, and the document has a
  // name, so it is written to doc.txt without a dialog.
  QTest::keyClick(textArea_, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(ReadAll(dir_->filePath("doc.txt")), CrLf(expected));
  QVERIFY(!window_->isModified());
}

// Whatever is clicked, the current line is the highlighted one, and the one
// Ctrl+Delete deletes.
void EditorWindowTest::currentLineStaysHighlighted_data() {
  QTest::addColumn<QString>("click");
  QTest::newRow("below the last row") << "below the last row";
  QTest::newRow("Ctrl+click on the current row") << "Ctrl+click on the current row";
}

void EditorWindowTest::currentLineStaysHighlighted() {
  QFETCH(QString, click);
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  clickRow(1);
  const QModelIndex row1 = textArea_->model()->index(1, 0);
  if (click == "below the last row") {
    const QRect last = textArea_->visualRect(textArea_->model()->index(2, 0));
    // Requires 20 free pixels under the last row, since the click goes 15 pixels below it; with
    // less room it could miss the viewport and the test would prove nothing.
    QVERIFY(last.bottom() + 20 < textArea_->viewport()->height());
    QTest::mouseClick(textArea_->viewport(), Qt::LeftButton, {},
                      QPoint(last.center().x(), last.bottom() + 15));
  } else {
    // In a Qt list Ctrl+click on a selected row normally takes the selection off it, which would
    // leave a current line with no highlight.
    QTest::mouseClick(textArea_->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      textArea_->visualRect(row1).center());
  }
  QCOMPARE(window_->currentLine(), 1);
  // Qt keeps the current row and the selected rows apart, so both are compared: exactly one row is
  // selected and it is the current line.
  QCOMPARE(textArea_->selectionModel()->selectedIndexes(), QModelIndexList{row1});

  QTest::keyClick(textLine_, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(window_->lines(), (Lines{lines[0], lines[2]}));
}

// Right-clicking the bars offers no menu that would hide them; they stay
// as the window builds them.
void EditorWindowTest::barsCannotBeHidden() {
  startOn({});
  for (const char* name : {"ToolBar1", "CoolBar1", "MainMenu1"}) {
    auto* bar = window_->findChild<QWidget*>(name);
    QVERIFY(bar);
    // A point of the bar itself, beside its buttons and the line editor.
    QPoint at(-1, -1);
    // Searches from the right edge inwards, as the buttons start at the left, for a point that no
    // child widget covers. The inner break leaves one column only; the outer loop ends because
    // `at.x()` is no longer negative.
    for (int x = bar->width() - 1; x >= 0 && at.x() < 0; --x)
      for (int y = 0; y < bar->height(); ++y)
        if (!bar->childAt(x, y)) {
          at = QPoint(x, y);
          break;
        }
    // Still at -1 when child widgets cover the whole bar; a right click would then ask a button or
    // the line editor, not the bar.
    QVERIFY2(at.x() >= 0, name);
    // The right click, and the context menu request that the desktop makes
    // of it.
    const QStringList menu = PopupAfter([&] {
      QTest::mouseClick(bar, Qt::RightButton, {}, at);
      QContextMenuEvent request(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
      QApplication::sendEvent(bar, &request);
    });
    QVERIFY2(menu.isEmpty(), qPrintable(QStringLiteral("%1 offers %2").arg(name, menu.join(", "))));
  }
  for (const char* name : {"ToolBar1", "CoolBar1"})
    QVERIFY(window_->findChild<QWidget*>(name)->isVisible());
  QVERIFY(textLine_->isVisible());
}

// The real dialogs carry exactly their captions: the application gives the
// desktop no display name to append to them.
void EditorWindowTest::dialogCaptionsAreExactlyTheirTexts_data() {
  QTest::addColumn<QString>("command");
  // An empty answer means Escape. "vala" is not in the one line of the document, so its row
  // expects a second dialog, the message that nothing was found.
  QTest::addColumn<QString>("answer");  // typed into the find box
  QTest::addColumn<QStringList>("captions");
  QTest::newRow("find box") << "MFind"
                            << "" << QStringList{"Строка поиска"};
  QTest::newRow("not found") << "MFind"
                             << "vala" << QStringList{"Строка поиска", "Lumic Text Editor"};
  QTest::newRow("save question") << "MCreate"
                                 << "" << QStringList{"Lumic Text Editor"};
}

void EditorWindowTest::dialogCaptionsAreExactlyTheirTexts() {
  QFETCH(QString, command);
  QFETCH(QString, answer);
  QFETCH(QStringList, captions);
  // Kept to be put back at the end, since the name belongs to the whole process and other tests
  // run after this one.
  const QString name = QGuiApplication::applicationName();
  lumic::gui::SetApplicationTitle(QString::fromLatin1(EditorWindow::kTitle));
  lumic::gui::QtDialogs real;
  // A window of the test's own, on real dialogs instead of scripted ones, so `window_` and
  // `textLine_` are not used here. The window works with `real`, which is declared first and so is
  // destroyed after it.
  EditorWindow window(real, file("doc.txt", CrLf(Encoded({"tinco"}))));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // New asks its question only about a modified text, so one letter is typed first. Find needs no
  // change.
  if (command == "MCreate") QTest::keyClick(window.findChild<QLineEdit*>("TextLine"), 'a');

  // Each dialog as it comes up: its caption, then the answer (Escape for a
  // question or message).
  QStringList shown;
  // A modal dialog holds up the code that opened it and runs an event loop of its own. The timer
  // keeps firing in that loop, which is how the dialog gets read and answered while trigger() is
  // still waiting.
  QTimer answering;
  connect(&answering, &QTimer::timeout, this, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // The mark on the dialog keeps a later tick, 20 ms on, from noting the caption twice or
    // answering again while the dialog is still closing.
    if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool()) return;
    dialog->setProperty("answered", true);
    shown << dialog->windowTitle();
    // Only the find box with a text to enter is accepted. Escape on the save question cancels New,
    // so no save dialog follows and a single caption is expected.
    if (auto* input = qobject_cast<QInputDialog*>(dialog); input && !answer.isEmpty()) {
      input->setTextValue(answer);
      input->accept();
    } else {
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
  });
  answering.start(20);
  // Comes back only when every dialog of the command is closed, so `shown` is complete when the
  // timer is stopped.
  window.findChild<QAction*>(command)->trigger();
  answering.stop();
  QCOMPARE(shown, captions);

  // No display name of the application's own: it follows the name.
  QCoreApplication::setApplicationName(QStringLiteral("probe"));
  // Qt returns the application's name as display name while none is set. If one had been set
  // earlier, it would be returned here instead of "probe".
  QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
  QCoreApplication::setApplicationName(name);
}

// --- Closing --------------------------------------------------------------------

void EditorWindowTest::closingShowsTheMessageAfterTheWindow() {
  startOn({});
  // Nothing was typed, so the window closes without the save question; the last check of this test
  // confirms that.
  window_->close();
  QVERIFY(!window_->isVisible());
  const auto messages = dialogs_->of("message");
  QCOMPARE(messages.size(), std::size_t{1});
  QCOMPARE(messages[0].title, QStringLiteral("Lumic Text Editor"));
  const QStringList lines = messages[0].text.split('\n');
  // The message has three lines. The second is left unchecked, so its wording may change freely,
  // but a line added or dropped fails here.
  QCOMPARE(lines.size(), 3);
  QVERIFY(lines[0].startsWith(QStringLiteral("Lumic Text Editor by")));
  QCOMPARE(lines[2], QStringLiteral("Have a nice OS!"));
  QVERIFY(dialogs_->of("question").empty());
}

// Supplies main(), which creates the application object and runs the slots above. The include
// after it brings in the code moc generates, needed because a class with Q_OBJECT is defined in a
// .cpp file, and it has to come after the class.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
