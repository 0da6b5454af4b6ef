// SPDX-License-Identifier: MIT
// LumEdit's find start and the line editor's store and modified flag, each
// shown by what the user sees: where the next Find lands, what a click in
// the line editor writes into the document, whether a key press alone marks
// the document modified. Real key and mouse events on the real window; the
// dialogs are answered by ScriptedDialogs.

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/tests/documents.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"

using lumic::editor::EditorWindow;
using lumic::editor::LatinToGlyphLine;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using Lines = std::vector<std::string>;
using lumic::editor::testing::CrLf;
using lumic::editor::testing::kTenLines;

class FindStartAndFlagsTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void openAndNewStartFindingAtTheTop_data();
  void openAndNewStartFindingAtTheTop();
  void keysInTheLineList_data();
  void keysInTheLineList();
  void aClickInTheLineEditorKeepsAnUneditedLine();
  void aKeyPressAloneSetsTheModifiedFlag_data();
  void aKeyPressAloneSetsTheModifiedFlag();
  void everyKeyThatEditsSetsTheFlag_data();
  void everyKeyThatEditsSetsTheFlag();

 private:
  void start(const Lines& lines);
  // Find with `text`; the line it selected, or -1 after "not found".
  int find(const QString& text);
  void trigger(const char* name) { action(name)->trigger(); }

  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void FindStartAndFlagsTest::init() { setUpFixture(); }

void FindStartAndFlagsTest::cleanup() { tearDownFixture(); }

void FindStartAndFlagsTest::start(const Lines& lines) {
  openWindow(file("doc.txt", CrLf(lines)));
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
}

int FindStartAndFlagsTest::find(const QString& text) {
  const std::size_t notFoundBefore = dialogs_->of("information").size();
  dialogs_->textAnswers = {text};
  trigger("MFind");
  return dialogs_->of("information").size() > notFoundBefore ? -1 : window_->currentLine();
}

// After a Find that landed on line 7, Open and New start the next search at
// the first line again: a text on a line before 7 is found.
void FindStartAndFlagsTest::openAndNewStartFindingAtTheTop_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("Open") << "MOpen";
  QTest::newRow("New") << "MCreate";
}

void FindStartAndFlagsTest::openAndNewStartFindingAtTheTop() {
  QFETCH(QString, command);
  start(kTenLines);
  QCOMPARE(find("tinco"), 7);

  if (command == "MOpen") {
    // CALMA on line 3 of ten.
    Lines other(10, "1`Bf`N");
    other[3] = "a`Cjt`C";
    dialogs_->openAnswers = {file("other.txt", CrLf(other))};
    trigger("MOpen");
    QCOMPARE(window_->lines(), other);
    QCOMPARE(find("calma"), 3);
  } else {
    trigger("MCreate");
    QCOMPARE(window_->lines(), Lines{""});
    // The new line 0 gets CALMA from the line editor.
    QTest::keyClick(textLine_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(textLine_, "calma");
    QCOMPARE(window_->lines(), Lines{"a`Cjt`C"});
    QCOMPARE(find("calma"), 0);
  }
  QCOMPARE(window_->findStart(), window_->currentLine());
}

// A key in the line list that types a character starts the next search at
// the first line; keys that only move the selection leave the find start.
void FindStartAndFlagsTest::keysInTheLineList_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("foundNext");  // the line the next Find of "parma" lands on
  QTest::newRow("Down") << int(Qt::Key_Down) << 7;
  QTest::newRow("Up") << int(Qt::Key_Up) << 7;
  QTest::newRow("Home") << int(Qt::Key_Home) << 7;
  QTest::newRow("End") << int(Qt::Key_End) << 7;
  QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 7;
  QTest::newRow("a character") << int(Qt::Key_A) << 2;
  QTest::newRow("a blank") << int(Qt::Key_Space) << 2;
}

void FindStartAndFlagsTest::keysInTheLineList() {
  QFETCH(int, key);
  QFETCH(int, foundNext);
  start(kTenLines);
  QCOMPARE(find("tinco"), 7);
  textArea_->setFocus();
  QTest::keyClick(textArea_, static_cast<Qt::Key>(key));
  QCOMPARE(find("parma"), foundNext);
}

// A line the editor would write otherwise (the translator's letter-form A
// sign, which the editor's table leaves empty) keeps its bytes when the user
// clicks into the line editor: no key changed the text. The first change
// re-encodes it in the editor's way.
void FindStartAndFlagsTest::aClickInTheLineEditorKeepsAnUneditedLine() {
  start({"1E"});  // TA as the translator writes it
  QCOMPARE(textLine_->text(), QStringLiteral("T"));
  QCOMPARE(window_->lines(), Lines{"1E"});

  QTest::mouseClick(textLine_, Qt::LeftButton);
  QCOMPARE(window_->lines(), Lines{"1E"});
  QVERIFY(!window_->isModified());
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::keyClick(textLine_, Qt::Key_A);
  QCOMPARE(window_->lines(), Lines{LatinToGlyphLine("Ta")});
}

// The modified flag comes with the key press of a character, also of one
// the encoder drops, which changes no byte of the line; keys that type
// nothing leave it.
void FindStartAndFlagsTest::aKeyPressAloneSetsTheModifiedFlag_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("modified");
  QTest::newRow("a letter") << int(Qt::Key_A) << true;
  QTest::newRow("a blank") << int(Qt::Key_Space) << true;
  QTest::newRow("an apostrophe") << int(Qt::Key_Apostrophe) << true;
  QTest::newRow("a character without a rule") << int(Qt::Key_NumberSign) << true;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
  QTest::newRow("Left") << int(Qt::Key_Left) << false;
  QTest::newRow("Home") << int(Qt::Key_Home) << false;
  QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
}

void FindStartAndFlagsTest::aKeyPressAloneSetsTheModifiedFlag() {
  QFETCH(int, key);
  QFETCH(bool, modified);
  start({"1`Bf`N"});
  QVERIFY(!window_->isModified());
  QTest::keyPress(textLine_, static_cast<Qt::Key>(key), Qt::NoModifier);
  if (key == Qt::Key_NumberSign) QCOMPARE(window_->lines(), Lines{"1`Bf`N"});  // no byte changed
  QCOMPARE(window_->isModified(), modified);
}

// Every key and key combination of the line editor against the modified
// flag, as a person presses them (press and release), on the first of two
// lines ("TINKO", "KA") with the caret or a selection where the row says:
// each key that edits the text or the document sets the flag, each one
// that only moves the caret, selects or copies leaves it clear. (Which
// edits set the flag is the session's rule, tested there; this table holds
// the keys to it.)
void FindStartAndFlagsTest::everyKeyThatEditsSetsTheFlag_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("caret");  // -1: the whole text selected
  QTest::addColumn<bool>("modified");
  const int none = Qt::NoModifier;
  const int ctrl = Qt::ControlModifier;
  const int shift = Qt::ShiftModifier;
  const int end = 5;
  // Keys that edit.
  QTest::newRow("a") << int(Qt::Key_A) << none << end << true;
  QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << end << true;
  QTest::newRow("a digit") << int(Qt::Key_5) << none << end << true;
  QTest::newRow("Space") << int(Qt::Key_Space) << none << end << true;
  QTest::newRow("a over a selection") << int(Qt::Key_A) << none << -1 << true;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << end << true;
  QTest::newRow("Backspace at the start") << int(Qt::Key_Backspace) << none << 0 << true;
  QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << shift << end << true;
  QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << end << true;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0 << true;
  QTest::newRow("Delete over a selection") << int(Qt::Key_Delete) << none << -1 << true;
  QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << 0 << true;
  QTest::newRow("Ctrl+Shift+Delete") << int(Qt::Key_Delete) << (ctrl | shift) << 0 << true;
  QTest::newRow("Shift+Delete over a selection") << int(Qt::Key_Delete) << shift << -1 << true;
  QTest::newRow("Ctrl+X over a selection") << int(Qt::Key_X) << ctrl << -1 << true;
  QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << end << true;
  QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << end << true;
  QTest::newRow("Enter") << int(Qt::Key_Return) << none << end << true;
  QTest::newRow("Enter at the start") << int(Qt::Key_Return) << none << 0 << true;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none << end << true;
  // Ctrl+K deletes to the line's end where the desktop binds it so.
  const bool ctrlKDeletes = QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine)
                                .contains(QKeySequence(Qt::CTRL | Qt::Key_K));
  QTest::newRow("Ctrl+K") << int(Qt::Key_K) << ctrl << 0 << ctrlKDeletes;
  // Keys that do not edit, or find nothing to edit.
  QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << none << end << false;
  QTest::newRow("Ctrl+Backspace at the start") << int(Qt::Key_Backspace) << ctrl << 0 << false;
  QTest::newRow("Ctrl+X without a selection") << int(Qt::Key_X) << ctrl << end << false;
  QTest::newRow("Ctrl+Z with nothing to undo") << int(Qt::Key_Z) << ctrl << end << false;
  QTest::newRow("Ctrl+Y with nothing to redo") << int(Qt::Key_Y) << ctrl << end << false;
  QTest::newRow("Ctrl+C over a selection") << int(Qt::Key_C) << ctrl << -1 << false;
  QTest::newRow("Ctrl+Insert over a selection") << int(Qt::Key_Insert) << ctrl << -1 << false;
  QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << end << false;
  QTest::newRow("Left") << int(Qt::Key_Left) << none << end << false;
  QTest::newRow("Right") << int(Qt::Key_Right) << none << 0 << false;
  QTest::newRow("Up") << int(Qt::Key_Up) << none << end << false;
  QTest::newRow("Down") << int(Qt::Key_Down) << none << end << false;
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << end << false;
  QTest::newRow("Home") << int(Qt::Key_Home) << none << end << false;
  QTest::newRow("End") << int(Qt::Key_End) << none << 0 << false;
  QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << end << false;
  QTest::newRow("Shift+Home") << int(Qt::Key_Home) << shift << end << false;
  QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << end << false;
  QTest::newRow("Ctrl+Shift+Right") << int(Qt::Key_Right) << (ctrl | shift) << 0 << false;
  QTest::newRow("Insert") << int(Qt::Key_Insert) << none << end << false;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << none << end << false;
  QTest::newRow("Shift") << int(Qt::Key_Shift) << none << end << false;
  QTest::newRow("Control") << int(Qt::Key_Control) << none << end << false;
}

void FindStartAndFlagsTest::everyKeyThatEditsSetsTheFlag() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, caret);
  QFETCH(bool, modified);
  const Lines lines = {"1`Bf`N", "q`C"};
  start(lines);
  QGuiApplication::clipboard()->setText(QStringLiteral("ando"));
  textLine_->setFocus();
  if (caret < 0)
    textLine_->selectAll();
  else
    textLine_->setCursorPosition(caret);
  QVERIFY(!window_->isModified());
  QTest::keyClick(textLine_, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(window_->isModified(), modified);
  // A key that leaves the flag clear left the document as it was.
  if (!modified) QCOMPARE(window_->lines(), lines);
  QCOMPARE(dialogs_->unexpected, 0);
}

QTEST_MAIN(FindStartAndFlagsTest)
#include "find_start_and_flags_test.moc"
