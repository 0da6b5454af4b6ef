// SPDX-License-Identifier: MIT
// LumEdit's Find next and the search text the Find box starts with, and the
// menus reached from the keyboard: every menu and item has an Alt key, Alt
// and a letter opens a menu, F10 opens the menu bar. Real key events on the
// real window; the dialogs are answered by ScriptedDialogs.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/tests/documents.h"
#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"

using lumic::editor::EditorWindow;
using lumic::gui::testing::WindowFixture;
using Lines = std::vector<std::string>;
using lumic::editor::testing::CrLf;
using lumic::editor::testing::kTenLines;
using lumic::editor::testing::LatinOf;

namespace {

const QString kNotFound = QStringLiteral("Строка не найдена.");

// The letter after the ampersand of a caption, upper-cased; empty when the
// caption has none.
QString AltKeyOf(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  return key.isEmpty() ? QString() : QKeySequence(key[0].key()).toString();
}

}  // namespace

class FindNextAndMenusTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init() { setUpFixture(); }
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    tearDownFixture();
  }

  void findNextReachesEveryMatch();
  void findNextWithoutASearchTextAsksForOne_data();
  void findNextWithoutASearchTextAsksForOne();
  void theFindBoxStartsWithTheLastSearchText();
  void findNextAfterOpenStartsAtTheTop();
  void findNextItem();

  void everyMenuAndItemHasItsOwnAltKey();
  void altAndALetterOpensAMenu_data();
  void altAndALetterOpensAMenu();
  void f10OpensTheMenuBar();

 private:
  void start(const Lines& lines);
  // F3 in the line editor; the line it selected, or -1 after "not found".
  int pressF3();

  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void FindNextAndMenusTest::start(const Lines& lines) {
  openWindow(file("doc.txt", CrLf(lines)));
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
  textLine_->setFocus();
}

int FindNextAndMenusTest::pressF3() {
  const std::size_t notFoundBefore = dialogs_->of("information").size();
  QTest::keyClick(textLine_, Qt::Key_F3);
  return dialogs_->of("information").size() > notFoundBefore ? -1 : window_->currentLine();
}

// Find lands on the first match; F3 goes on to the next one with the same
// text, without asking again, and says "not found" past the last one.
void FindNextAndMenusTest::findNextReachesEveryMatch() {
  start(kTenLines);
  dialogs_->textAnswers = {QStringLiteral("parma")};
  QTest::keyClick(textLine_, Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(window_->currentLine(), 2);

  QCOMPARE(pressF3(), 7);
  QCOMPARE(textLine_->text(), LatinOf(kTenLines[7]));
  QCOMPARE(window_->findStart(), 7);
  QCOMPARE(pressF3(), -1);
  QCOMPARE(dialogs_->of("information").back().text, kNotFound);
  QCOMPARE(window_->currentLine(), 7);
  QCOMPARE(dialogs_->of("text").size(), std::size_t{1});

  // Find itself still finds the line it found last.
  dialogs_->textAnswers = {QStringLiteral("parma")};
  action("MFind")->trigger();
  QCOMPARE(window_->currentLine(), 7);
}

// With no search text yet, Find next asks for one, as Find does.
void FindNextAndMenusTest::findNextWithoutASearchTextAsksForOne_data() {
  QTest::addColumn<std::optional<QString>>("answer");
  QTest::addColumn<int>("found");  // -1: nothing selected anew
  QTest::newRow("a text") << std::optional<QString>(QStringLiteral("calma")) << 8;
  QTest::newRow("empty") << std::optional<QString>(QString()) << -1;
  QTest::newRow("cancelled") << std::optional<QString>() << -1;
}

void FindNextAndMenusTest::findNextWithoutASearchTextAsksForOne() {
  QFETCH(std::optional<QString>, answer);
  QFETCH(int, found);
  start(kTenLines);
  dialogs_->textAnswers = {answer};
  QTest::keyClick(textLine_, Qt::Key_F3);
  const auto asked = dialogs_->of("text");
  QCOMPARE(asked.size(), std::size_t{1});
  QCOMPARE(asked[0].title, QStringLiteral("Строка поиска"));
  QCOMPARE(asked[0].text, QStringLiteral("Введите строку поиска:"));
  QCOMPARE(asked[0].preset, QString());
  QVERIFY(dialogs_->of("information").empty());
  QCOMPARE(window_->currentLine(), found < 0 ? 0 : found);
}

// The box starts with the text asked for last, so Enter searches again.
void FindNextAndMenusTest::theFindBoxStartsWithTheLastSearchText() {
  start(kTenLines);
  dialogs_->textAnswers = {QStringLiteral("ando"), std::nullopt, QString(),
                           QStringLiteral("umbar")};
  for (int i = 0; i < 4; ++i) action("MFind")->trigger();
  const auto asked = dialogs_->of("text");
  QCOMPARE(asked.size(), std::size_t{4});
  QCOMPARE(asked[0].preset, QString());
  // Neither a cancelled box nor an empty answer forgets the text.
  QCOMPARE(asked[1].preset, QStringLiteral("ando"));
  QCOMPARE(asked[2].preset, QStringLiteral("ando"));
  QCOMPARE(asked[3].preset, QStringLiteral("ando"));
  QCOMPARE(window_->currentLine(), 1);
  // Find next looks for the last text, "umbar": on no line after line 1.
  QCOMPARE(pressF3(), -1);
}

// A newly opened document is searched from its first line.
void FindNextAndMenusTest::findNextAfterOpenStartsAtTheTop() {
  start(kTenLines);
  dialogs_->textAnswers = {QStringLiteral("parma")};
  action("MFind")->trigger();
  QCOMPARE(pressF3(), 7);
  Lines other(4, "`Mw`C6");
  other[0] = "q`C6t`C";
  dialogs_->openAnswers = {file("other.txt", CrLf(other))};
  action("MOpen")->trigger();
  QCOMPARE(window_->lines(), other);
  QCOMPARE(pressF3(), 0);
}

void FindNextAndMenusTest::findNextItem() {
  start({""});
  QAction* findNext = action("MFindNext");
  QCOMPARE(findNext->text(), QStringLiteral("Find &next"));
  QCOMPARE(findNext->shortcut(), QKeySequence(Qt::Key_F3));
  const QList<QAction*> edit = window_->findChild<QMenu*>("MEdit")->actions();
  QCOMPARE(edit.indexOf(findNext), edit.indexOf(action("MFind")) + 1);
}

// --- Menus from the keyboard -------------------------------------------------

void FindNextAndMenusTest::everyMenuAndItemHasItsOwnAltKey() {
  start({""});
  std::set<QString> menuKeys;
  const QList<QAction*> menus = window_->menuBar()->actions();
  QCOMPARE(menus.size(), 3);
  for (const QAction* menuAction : menus) {
    const QString key = AltKeyOf(menuAction->text());
    QVERIFY2(!key.isEmpty(), qPrintable(menuAction->text()));
    QVERIFY2(menuKeys.insert(key).second, qPrintable(menuAction->text()));
    std::set<QString> itemKeys;
    for (const QAction* item : menuAction->menu()->actions()) {
      if (item->isSeparator()) continue;
      const QString itemKey = AltKeyOf(item->text());
      QVERIFY2(!itemKey.isEmpty(), qPrintable(item->text()));
      QVERIFY2(itemKeys.insert(itemKey).second,
               qPrintable(menuAction->text() + " > " + item->text()));
    }
  }
}

void FindNextAndMenusTest::altAndALetterOpensAMenu_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("menu");
  QTest::newRow("Alt+F") << int(Qt::Key_F) << "MFile";
  QTest::newRow("Alt+E") << int(Qt::Key_E) << "MEdit";
  QTest::newRow("Alt+O") << int(Qt::Key_O) << "MOptions";
}

void FindNextAndMenusTest::altAndALetterOpensAMenu() {
  QFETCH(int, key);
  QFETCH(QString, menu);
  start({"1`B"});
  const QString before = textLine_->text();
  QTest::keyClick(textLine_, static_cast<Qt::Key>(key), Qt::AltModifier);
  auto* opened = window_->findChild<QMenu*>(menu);
  QTRY_VERIFY(opened->isVisible());
  QCOMPARE(QApplication::activePopupWidget(), opened);
  // The key is the menu's, not the line editor's.
  QCOMPARE(textLine_->text(), before);
  QVERIFY(!window_->isModified());
  QTest::keyClick(opened, Qt::Key_Escape);
  QTRY_VERIFY(!opened->isVisible());
}

// F10 opens the File menu; the arrow keys go on to the next menu, and an
// item's Alt key there runs it.
void FindNextAndMenusTest::f10OpensTheMenuBar() {
  start(kTenLines);
  QTest::keyClick(textLine_, Qt::Key_F10);
  auto* file = window_->findChild<QMenu*>("MFile");
  QTRY_VERIFY(file->isVisible());
  QTest::keyClick(file, Qt::Key_Right);
  auto* edit = window_->findChild<QMenu*>("MEdit");
  QTRY_VERIFY(edit->isVisible());
  QVERIFY(!file->isVisible());
  dialogs_->textAnswers = {QStringLiteral("calma")};
  QTest::keyClick(edit, Qt::Key_F);
  QTRY_VERIFY(!edit->isVisible());
  QCOMPARE(dialogs_->of("text").size(), std::size_t{1});
  QCOMPARE(window_->currentLine(), 8);
}

QTEST_MAIN(FindNextAndMenusTest)
#include "find_next_and_menus_test.moc"
