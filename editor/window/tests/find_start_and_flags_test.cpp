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
#include <QFile>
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

QTEST_MAIN(FindStartAndFlagsTest)
#include "find_start_and_flags_test.moc"
