// SPDX-License-Identifier: MIT
// LumEdit's line editing as a user meets it: what a click or an unedited
// line stores, pasting several lines, moving between lines with the arrow
// keys, undo and redo over the whole document, what New and Open leave, the
// status bar and title, and the line list's scrolling. Real key and mouse
// events on the real window, real files in a temporary folder.

#include <cstdlib>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/tests/documents.h"
#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"

using lumic::editor::EditorWindow;
using lumic::editor::GlyphLineToLatin;
using lumic::editor::LatinToGlyphLine;
using lumic::gui::testing::WindowFixture;
using Lines = std::vector<std::string>;
using lumic::editor::testing::CrLf;
using lumic::editor::testing::Encoded;
using lumic::editor::testing::LatinOf;

namespace {

// Builds the expected bytes with the editor's own table: the text goes to Windows-1252 first, as
// LatinToGlyphLine works on bytes and not on a QString. Lines in translator spelling can't be made
// this way, which is why kTranslatorLines is written out.
std::string Enc(const QString& latin) { return LatinToGlyphLine(lumic::gui::ToWin1252(latin)); }

// Whether two pictures of the same size differ in a way one can see: some
// pixel changes by more than a shade.
bool ClearlyDiffer(const QImage& a, const QImage& b) {
  // The bounds come from the first picture while both are read at the same point, so the second
  // must be at least as large.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      // The three channel differences are added up, from 0 to 765. Changes of 60, 50 and 40 make
      // 150 and do not count yet; one step more does, so slight differences in shading pass as
      // equal.
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
              std::abs(p.blue() - q.blue()) >
          150)
        return true;
    }
  return false;
}

// TA and NA with the vowel sign in letter form, as the translator writes
// them: the editor's table leaves that sign empty, so its own encoding of
// the decoded text differs.
const Lines kTranslatorLines = {"1E", "5E"};

}  // namespace

// Tests begin with start() or startOn(), which open the window and look up the two widgets, then
// send events to those widgets and compare the window's lines, current line, title and panels.
// Functions ending in _data fill the table for the test of the same name, which Qt Test runs once
// for each row.
class LineEditingTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup by name around each test function and each data row, so a row
  // does not build on the window or edits of the row before.
  void init() { setUpFixture(); }
  void cleanup() { tearDownFixture(); }

  void anUneditedLineKeepsItsBytes_data();
  void anUneditedLineKeepsItsBytes();
  void pastingSeveralLinesInsertsOneLineEach_data();
  void pastingSeveralLinesInsertsOneLineEach();
  void newAndOpenLeaveOnlyTheNewDocument_data();
  void newAndOpenLeaveOnlyTheNewDocument();
  void arrowKeysMoveBetweenLines_data();
  void arrowKeysMoveBetweenLines();
  void undoAndRedoTakeBackLineChanges_data();
  void undoAndRedoTakeBackLineChanges();
  void typingOnALineIsOneUndoStep();
  void undoReachesBackAcrossLines();
  void redoHasItsMenuItem();
  void statusBarAndTitleFollowTheLineAndTheFlag();
  void aLongLineScrollsSideways();
  void theFocusedLineListShowsIt();

 private:
  // The file name matters beyond this helper: the title test expects to read doc.txt in the
  // caption.
  void start(const Lines& lines) { startOn(file("doc.txt", CrLf(lines))); }
  void startOn(const QString& path);
  void clickRow(int row);
  QString panel(int i) const;
  // The caption as the desktop shows it.
  QString shownTitle() const;

  // Both widgets belong to the window and are looked up anew by startOn. They are null before it
  // runs and must not be used once the window is gone.
  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void LineEditingTest::startOn(const QString& path) {
  openWindow(path);
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
}

// Scrolls first, because visualRect gives a place relative to the viewport: for row 39 of a long
// list the centre would lie outside it and the click would miss. The click leaves the keyboard
// focus in the list, so tests click the line editor again before they type.
void LineEditingTest::clickRow(int row) {
  const QModelIndex index = textArea_->model()->index(row, 0);
  textArea_->scrollTo(index);
  QTest::mouseClick(textArea_->viewport(), Qt::LeftButton, {},
                    textArea_->visualRect(index).center());
}

QString LineEditingTest::panel(int i) const {
  const auto* label = window_->findChild<QStatusBar*>("StatusBar")
                          ->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
  // A missing label gives a text that no panel shows, so the comparison fails with a readable
  // message instead of a crash on a null pointer.
  return label ? label->text() : QStringLiteral("<no panel>");
}

// windowTitle() returns the text with Qt's [*] placeholder still in it. This puts in what Qt would
// draw: "doc.txt[*]" reads "doc.txt*" while the window is modified and "doc.txt" otherwise.
QString LineEditingTest::shownTitle() const {
  QString title = window_->windowTitle();
  return title.replace(QStringLiteral("[*]"),
                       window_->isWindowModified() ? QStringLiteral("*") : QString());
}

// --- Storing only what was edited ---------------------------------------------

void LineEditingTest::anUneditedLineKeepsItsBytes_data() {
  QTest::addColumn<QString>("action");
  // The second column is matched by name in the test's if chain. A name not listed there would run
  // the last branch, which changes rows.
  QTest::newRow("a click into the line editor") << "click";
  QTest::newRow("moving the caret") << "Home";
  QTest::newRow("a letter typed and rubbed out") << "a, Backspace";
  QTest::newRow("another line chosen and back") << "row 1, row 0";
}

void LineEditingTest::anUneditedLineKeepsItsBytes() {
  QFETCH(QString, action);
  start(kTranslatorLines);
  // Shows that the case is a real one: "1E" is displayed as a bare T, so storing the displayed
  // text again would lose the vowel sign's byte.
  QCOMPARE(textLine_->text(), QStringLiteral("T"));
  if (action == "click") {
    QTest::mouseClick(textLine_, Qt::LeftButton);
  } else if (action == "Home") {
    QTest::keyClick(textLine_, Qt::Key_Home);
  } else if (action == "a, Backspace") {
    QTest::keyClick(textLine_, Qt::Key_End);
    QTest::keyClick(textLine_, Qt::Key_A);
    // Proves that the letter did reach the document, now in the editor's own encoding. The
    // Backspace must then bring back the bytes as loaded, "1E", and not merely an encoding of "T".
    QCOMPARE(window_->lines()[0], Enc("Ta"));
    QTest::keyClick(textLine_, Qt::Key_Backspace);
  } else {
    // Visits both lines and gives the line editor the focus on each, so a write on entering or on
    // leaving a line would show up in the final comparison.
    clickRow(1);
    QTest::mouseClick(textLine_, Qt::LeftButton);
    clickRow(0);
    QTest::mouseClick(textLine_, Qt::LeftButton);
  }
  QCOMPARE(window_->lines(), kTranslatorLines);
}

// --- Pasting lines --------------------------------------------------------------

void LineEditingTest::pastingSeveralLinesInsertsOneLineEach_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("expected");  // the Latin lines that result
  QTest::addColumn<int>("current");
  QTest::addColumn<int>("caret");
  const QString three = QStringLiteral("tinco\nparma\r\ncalma");
  for (const char* how : {"Edit Paste", "Ctrl+V"})
    QTest::addRow("three lines, %s", how)
        << how << three << QStringList{"ANtinco", "parma", "calmaDO", "umbar"} << 2 << 5;
  // The text after the final line end is empty, so DO moves to a line of its own and the caret
  // stands before it, at 0.
  QTest::newRow("a line end last") << "Ctrl+V"
                                   << "tinco\n"
                                   << QStringList{"ANtinco", "DO", "umbar"} << 1 << 0;
  QTest::newRow("a lone CR") << "Edit Paste"
                             << "tinco\rparma" << QStringList{"ANtinco", "parmaDO", "umbar"} << 1
                             << 5;
  // The Unicode line ends that a Latin text pasted from elsewhere may hold.
  for (const auto& [name, lineEnd] :
       {std::pair{"a NEL", u'\u0085'}, std::pair{"a line separator", u'\u2028'},
        std::pair{"a paragraph separator", u'\u2029'}})
    QTest::newRow(name) << "Ctrl+V" << QStringLiteral("tinco%1parma").arg(QChar(lineEnd))
                        << QStringList{"ANtinco", "parmaDO", "umbar"} << 1 << 5;
}

void LineEditingTest::pastingSeveralLinesInsertsOneLineEach() {
  QFETCH(QString, how);
  QFETCH(QString, clipboard);
  QFETCH(QStringList, expected);
  QFETCH(int, current);
  QFETCH(int, caret);
  const Lines lines = Encoded({"ando", "umbar"});
  start(lines);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  // A loaded line is shown decoded in capitals while pasted text keeps its case. That is why the
  // expected lines mix the two, as in "ANtinco".
  QCOMPARE(textLine_->text(), QStringLiteral("ANDO"));
  // Set after the click, since the click puts the caret wherever the mouse happened to hit.
  textLine_->setCursorPosition(2);  // AN|DO
  QGuiApplication::clipboard()->setText(clipboard);
  if (how == "Edit Paste")
    action("MPaste")->trigger();
  else
    QTest::keyClick(textLine_, Qt::Key_V, Qt::ControlModifier);

  Lines document;
  for (const QString& latin : expected) document.push_back(Enc(latin));
  QCOMPARE(window_->lines(), document);
  QCOMPARE(window_->currentLine(), current);
  // Compared with the text as pasted and not with LatinOf of the stored line, which would not keep
  // the case of the pasted letters.
  QCOMPARE(textLine_->text(), expected[current]);
  QCOMPARE(textLine_->cursorPosition(), caret);
  QVERIFY(window_->isModified());

  // One step: undo takes the whole paste back.
  QTest::keyClick(textLine_, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->lines(), lines);
  // The current line goes back as well, to the line where the paste began, although the paste had
  // moved it in all rows of the table.
  QCOMPARE(window_->currentLine(), 0);
}

// --- New and Open -----------------------------------------------------------------

void LineEditingTest::newAndOpenLeaveOnlyTheNewDocument_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("modified");
  // New keeps the modified flag; Open clears it.
  QTest::newRow("Ctrl+N") << int(Qt::Key_N) << true;
  QTest::newRow("Ctrl+O") << int(Qt::Key_O) << false;
}

void LineEditingTest::newAndOpenLeaveOnlyTheNewDocument() {
  QFETCH(int, key);
  QFETCH(bool, modified);
  start(Encoded({"tinco", "parma"}));
  // The edit is needed for both keys: it sets the flag that New is expected to keep and Open to
  // clear, and it puts a step into the history that must be gone at the end.
  QTest::keyClick(textLine_, Qt::Key_X);
  QVERIFY(window_->isModified());
  // The answers have to be in place before the key is sent, because the dialogs are answered while
  // the key is being handled. No lets the edit go.
  dialogs_->questionAnswers = {QMessageBox::No};
  dialogs_->openAnswers = {file("other.txt", CrLf(kTranslatorLines))};
  QTest::keyClick(textLine_, static_cast<Qt::Key>(key), Qt::ControlModifier);
  // Ctrl+N asks for no file, so in its row the answer meant for Ctrl+O would be left over.
  dialogs_->openAnswers.clear();

  // A new document has one empty line and not zero lines, so expected[0] below exists for both
  // keys.
  const Lines expected = key == Qt::Key_N ? Lines{""} : kTranslatorLines;
  QCOMPARE(window_->lines(), expected);
  QCOMPARE(window_->currentLine(), 0);
  QCOMPARE(textLine_->text(), LatinOf(expected[0]));
  QCOMPARE(window_->isModified(), modified);
  // The old document's steps must be dropped, or undo would put its lines into the new one.
  QVERIFY(!action("MUndo")->isEnabled());
}

// --- Moving between lines -------------------------------------------------------------

void LineEditingTest::arrowKeysMoveBetweenLines_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("to");
  QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
  QTest::newRow("Up") << 1 << int(Qt::Key_Up) << 0;
  QTest::newRow("Up on the first line") << 0 << int(Qt::Key_Up) << 0;
  // The test builds 40 lines, so 39 is the last row. Moves past either end stay on the end row:
  // PageDown from 38 stops at 39 and PageUp from 1 stops at 0.
  QTest::newRow("Down on the last line") << 39 << int(Qt::Key_Down) << 39;
  QTest::newRow("PageDown near the end") << 38 << int(Qt::Key_PageDown) << 39;
  QTest::newRow("PageUp near the start") << 1 << int(Qt::Key_PageUp) << 0;
}

void LineEditingTest::arrowKeysMoveBetweenLines() {
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, to);
  const char* words[] = {"tinco", "parma", "calma", "quesse", "ando", "umbar"};
  Lines lines;
  for (int i = 0; i < 40; ++i) lines.push_back(LatinToGlyphLine(words[i % 6]));
  // The last line is short and in translator spelling. It serves two checks: the caret when moving
  // to a shorter line, and the bytes, which would change if moving encoded the line again.
  lines[39] = kTranslatorLines[0];
  start(lines);
  clickRow(from);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  textLine_->setCursorPosition(2);

  QTest::keyClick(textLine_, static_cast<Qt::Key>(key));
  QCOMPARE(window_->currentLine(), to);
  QCOMPARE(textLine_->text(), LatinOf(lines[to]));
  // The caret keeps its column as far as the line reaches. Going from "calma" on row 38 to the
  // single T on row 39 gives min(2, 1) = 1.
  QCOMPARE(textLine_->cursorPosition(), std::min(2, int(textLine_->text().size())));
  QCOMPARE(QApplication::focusWidget(), textLine_);
  QVERIFY(!textLine_->hasSelectedText());
  QCOMPARE(window_->lines(), lines);
  QVERIFY(!window_->isModified());
  QCOMPARE(panel(0), QStringLiteral("Line %1").arg(to));
}

// --- Undo and redo ------------------------------------------------------------------

void LineEditingTest::undoAndRedoTakeBackLineChanges_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<bool>("menu");  // the Edit menu's items rather than the keys
  // Three edits done in two ways make six rows, so the keys and the menu items are held to the
  // same results.
  for (const char* edit : {"Enter", "Ctrl+Delete", "typing"})
    for (bool menu : {false, true})
      QTest::addRow("%s, %s", edit, menu ? "menu" : "keys") << edit << menu;
}

void LineEditingTest::undoAndRedoTakeBackLineChanges() {
  QFETCH(QString, edit);
  QFETCH(bool, menu);
  const Lines lines = Encoded({"tinco", "parma", "calma"});
  start(lines);
  clickRow(1);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QTest::keyClick(textLine_, Qt::Key_End);
  if (edit == "Enter")
    QTest::keyClick(textLine_, Qt::Key_Return);
  else if (edit == "Ctrl+Delete")
    QTest::keyClick(textLine_, Qt::Key_Delete, Qt::ControlModifier);
  else
    QTest::keyClicks(textLine_, "ar");
  // The result is recorded rather than spelled out, since the three edits leave different lines
  // and need not leave the same line current. Redo must come back to exactly this state.
  const Lines edited = window_->lines();
  const int editedLine = window_->currentLine();
  QVERIFY(edited != lines);
  QVERIFY(window_->isModified());

  // The keys are sent to the line editor, and a QLineEdit has an undo of its own that knows its
  // text alone. They must act on the whole document, or a split or deleted line could not come
  // back.
  const auto undo = [&] {
    if (menu)
      action("MUndo")->trigger();
    else
      QTest::keyClick(textLine_, Qt::Key_Z, Qt::ControlModifier);
  };
  const auto redo = [&] {
    if (menu)
      window_->findChild<QAction*>("MRedo")->trigger();
    else
      QTest::keyClick(textLine_, Qt::Key_Y, Qt::ControlModifier);
  };
  undo();
  QCOMPARE(window_->lines(), lines);
  QCOMPARE(window_->currentLine(), 1);
  QCOMPARE(textLine_->text(), LatinOf(lines[1]));
  // Undoing the one edit returns to the document as opened, so the flag and its panel must clear
  // too.
  QVERIFY(!window_->isModified());
  QCOMPARE(panel(0), QStringLiteral("Line 1"));
  QCOMPARE(panel(1), QString());

  // Checked before redo() runs, as its menu branch uses the found action without a test for null.
  QVERIFY(window_->findChild<QAction*>("MRedo"));
  redo();
  QCOMPARE(window_->lines(), edited);
  QCOMPARE(window_->currentLine(), editedLine);
  // After redo the line editor shows the text decoded from the stored bytes, so typed letters come
  // back as LatinOf spells them.
  QCOMPARE(textLine_->text(), LatinOf(edited[editedLine]));
  QVERIFY(window_->isModified());
  QCOMPARE(panel(1), QStringLiteral("Modified"));
}

// Twelve keys make three steps here: the 6 characters of " parma", the Enter, and the 5 letters of
// "calma". The Enter keeps the two runs of typing apart, so the first undo empties the new line
// but leaves it standing.
void LineEditingTest::typingOnALineIsOneUndoStep() {
  start(Encoded({"tinco", "parma"}));
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::keyClicks(textLine_, " parma");
  QTest::keyClick(textLine_, Qt::Key_Return);
  QTest::keyClicks(textLine_, "calma");
  QCOMPARE(window_->lines(), Encoded({"tinco parma", "calma", "parma"}));

  QTest::keyClick(textLine_, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->lines(), Encoded({"tinco parma", "", "parma"}));
  QTest::keyClick(textLine_, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->lines(), Encoded({"tinco parma", "parma"}));
  QTest::keyClick(textLine_, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->lines(), Encoded({"tinco", "parma"}));
  QCOMPARE(textLine_->text(), LatinOf(LatinToGlyphLine("tinco")));
}

// Choosing another line does not lose what can be undone.
void LineEditingTest::undoReachesBackAcrossLines() {
  start(Encoded({"tinco", "parma", "calma"}));
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::keyClick(textLine_, Qt::Key_A);
  clickRow(2);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::keyClick(textLine_, Qt::Key_A);
  // Makes a line current that was not edited, so both undos have to move the current line
  // themselves, first to 2 and then to 0.
  clickRow(1);
  QTest::mouseClick(textLine_, Qt::LeftButton);

  action("MUndo")->trigger();
  QCOMPARE(window_->lines(), Encoded({"tincoa", "parma", "calma"}));
  QCOMPARE(window_->currentLine(), 2);
  action("MUndo")->trigger();
  QCOMPARE(window_->lines(), Encoded({"tinco", "parma", "calma"}));
  QCOMPARE(window_->currentLine(), 0);
  // Two edits and two undos use up the history, which shows that choosing lines adds no steps of
  // its own.
  QVERIFY(!action("MUndo")->isEnabled());
}

void LineEditingTest::redoHasItsMenuItem() {
  startOn({});
  auto* redo = window_->findChild<QAction*>("MRedo");
  QVERIFY(redo);
  QCOMPARE(redo->text(), QStringLiteral("&Redo"));
  QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
  QVERIFY(window_->findChild<QMenu*>("MEdit")->actions().contains(redo));
}

// --- Status bar and title -----------------------------------------------------------

void LineEditingTest::statusBarAndTitleFollowTheLineAndTheFlag() {
  start(Encoded({"tinco", "parma", "calma"}));
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
  QCOMPARE(panel(1), QString());
  QCOMPARE(shownTitle(), QStringLiteral("doc.txt \u2014 Lumic Text Editor"));

  clickRow(2);
  QCOMPARE(panel(0), QStringLiteral("Line 2"));
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QTest::keyClick(textLine_, Qt::Key_A);
  QCOMPARE(panel(1), QStringLiteral("Modified"));
  QCOMPARE(shownTitle(), QStringLiteral("doc.txt* \u2014 Lumic Text Editor"));
  QTest::keyClick(textLine_, Qt::Key_Return);
  QCOMPARE(panel(0), QStringLiteral("Line 3"));

  dialogs_->textAnswers = {QStringLiteral("tinco")};
  action("MFind")->trigger();
  QCOMPARE(window_->currentLine(), 0);
  QCOMPARE(panel(0), QStringLiteral("Line 0"));

  QTest::keyClick(textLine_, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(panel(1), QString());
  QCOMPARE(shownTitle(), QStringLiteral("doc.txt \u2014 Lumic Text Editor"));

  // Row 3 exists because of the Enter above, which made four lines out of three. The letter typed
  // there sets the flag again after the save.
  clickRow(3);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QTest::keyClick(textLine_, Qt::Key_A);
  dialogs_->questionAnswers = {QMessageBox::No};
  action("MCreate")->trigger();
  QCOMPARE(panel(0), QStringLiteral("Line 0"));
  // New drops the file name but keeps the flag, so the caption has both Untitled and the star.
  QCOMPARE(panel(1), QStringLiteral("Modified"));
  QCOMPARE(shownTitle(), QStringLiteral("Untitled* \u2014 Lumic Text Editor"));
}

// --- The line list ------------------------------------------------------------------

void LineEditingTest::aLongLineScrollsSideways() {
  start(Encoded({"tinco", "parma"}));
  QCOMPARE(textArea_->horizontalScrollBar()->maximum(), 0);

  // A line far wider than the list, typed into line 1.
  QTest::mouseClick(textLine_, Qt::LeftButton);
  clickRow(1);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QTest::keyClick(textLine_, Qt::Key_End);
  // The phrase has 25 characters, so eight of them add 200 to the line.
  QTest::keyClicks(textLine_, QStringLiteral(" tinco parma calma quesse").repeated(8));
  // Waits with the event loop running, because an item view may bring its scroll range up to date
  // after the key has been handled.
  QTRY_VERIFY(textArea_->horizontalScrollBar()->maximum() > 0);
  QVERIFY(textArea_->horizontalScrollBar()->isVisible());
  const int wide = textArea_->horizontalScrollBar()->maximum();

  // Its end can be seen: the list scrolls far enough to show the last glyph.
  const QFontMetrics metrics(textArea_->font());
  // Measures the stored bytes and not the Latin text, since the list draws those bytes as
  // Windows-1252 characters. The furthest scroll position plus the visible width must cover this:
  // a line of 1000 pixels in a view of 300 needs a maximum of at least 700.
  const int width = metrics.horizontalAdvance(lumic::gui::FromWin1252(window_->lines()[1]));
  QVERIFY2(
      wide + textArea_->viewport()->width() >= width,
      qPrintable(
          QStringLiteral("%1 + %2 < %3").arg(wide).arg(textArea_->viewport()->width()).arg(width)));

  // Gone again with the line.
  QTest::keyClick(textLine_, Qt::Key_Delete, Qt::ControlModifier);
  // The range must shrink with the widest line's removal, so the width has to be found again from
  // the lines that remain.
  QTRY_COMPARE(textArea_->horizontalScrollBar()->maximum(), 0);
}

// With the keyboard focus in the line list, its current row shows it (a
// click into the list gives the focus, so the next keys go there); back in
// the line editor, the mark goes.
void LineEditingTest::theFocusedLineListShowsIt() {
  start(Encoded({"tinco", "parma"}));
  // Taken once and used for all three pictures, so that they have the same size and can be
  // compared pixel by pixel.
  const QRect row = textArea_->visualRect(textArea_->currentIndex());
  const auto currentRow = [&] { return textArea_->viewport()->grab(row).toImage(); };
  const QImage unfocused = currentRow();
  textArea_->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(textArea_->hasFocus());
  QVERIFY(ClearlyDiffer(currentRow(), unfocused));
  textLine_->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(textLine_->hasFocus());
  // Exact equality this time: no trace of the mark may stay behind.
  QCOMPARE(currentRow(), unfocused);
}

// Supplies a main() with the QApplication that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(LineEditingTest)
#include "line_editing_test.moc"
