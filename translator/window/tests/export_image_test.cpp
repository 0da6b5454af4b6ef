// SPDX-License-Identifier: MIT
// LumTrans's Export Image through the real window: the output pane drawn as
// a PNG or SVG picture, both panes' modified flags left alone.
#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "gui/glyph_picture.h"
#include "gui/testing/picture_file.h"
#include "gui/testing/scripted_dialogs.h"
#include "translator/window/input_pane.h"
#include "translator/window/translator_window.h"

using lumic::gui::testing::ScriptedDialogs;
using lumic::translator::InputPane;
using lumic::translator::TranslatorWindow;

// Drives the translator window's export actions with scripted dialog answers and checks the files
// and messages that result. Each test builds its own window and temporary directory, types into
// the input pane where it needs output, and triggers the actions by object name. Answers have to
// be queued before the action that asks for them is triggered, and the recorded dialogs are read
// afterwards.
class ExportImageTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsTheOutputPane_data();
  void drawsTheOutputPane();
  void failedWriteKeepsTheOldFile();
  void emptyOutputPaneIsNotExported();
};

void ExportImageTest::drawsTheOutputPane_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("png") << "lines.png";
  // The upper-case suffix covers a file name whose extension is not in the usual case.
  QTest::newRow("svg") << "lines.SVG";
}

void ExportImageTest::drawsTheOutputPane() {
  QFETCH(QString, name);
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TranslatorWindow window(dialogs);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* in = window.findChild<InputPane*>("txtIn");
  QTest::keyClicks(in, "tinco");
  QTest::keyClick(in, Qt::Key_Return);
  QTest::keyClicks(in, "parma");
  window.findChild<QAction*>("Translate1")->trigger();
  dialogs.saveAnswers = {dir.filePath("glyphs.txt")};
  window.findChild<QAction*>("Export1")->trigger();  // the output no longer modified
  QVERIFY(window.findChild<QMenu*>("File1")->actions().contains(
      window.findChild<QAction*>("ExportImage1")));

  const QString target = dir.filePath(name);
  dialogs.saveAnswers = {target};
  dialogs.numberAnswers = {32};
  window.findChild<QAction*>("ExportImage1")->trigger();

  const QSize size = lumic::gui::testing::PictureFileSize(target);
  QVERIFY(size.isValid());
  // The two typed lines give two rows of 32 pixels, so the height is 64 plus one margin above and
  // one below.
  QCOMPARE(size.height(), 2 * 32 + 2 * lumic::gui::PictureMargin(32));
  // The typed input was never saved, so its flag is still set, while the text export cleared the
  // output's; the picture export must change neither.
  QVERIFY(window.session().inputModified());
  QVERIFY(!window.session().outputModified());
  QCOMPARE(dialogs.unexpected, 0);
  window.hide();
}

void ExportImageTest::failedWriteKeepsTheOldFile() {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TranslatorWindow window(dialogs);
  QTest::keyClicks(window.findChild<InputPane*>("txtIn"), "tinco");
  window.findChild<QAction*>("Translate1")->trigger();
  // A directory takes the target's name, and the file put in it keeps it from being empty, so the
  // picture cannot be written there.
  QVERIFY(QDir(dir.path()).mkpath("taken.png"));
  QFile keep(dir.filePath("taken.png/keep.txt"));
  QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("kept") == 4);
  keep.close();
  dialogs.saveAnswers = {dir.filePath("taken.png")};
  dialogs.numberAnswers = {64};
  window.findChild<QAction*>("ExportImage1")->trigger();
  QCOMPARE(dialogs.of("error").size(), std::size_t{1});
  QVERIFY(keep.open(QIODevice::ReadOnly));
  QCOMPARE(keep.readAll(), QByteArray("kept"));
}

// Before any translation the output pane is empty: a message says so, and
// no file is asked for or written.
void ExportImageTest::emptyOutputPaneIsNotExported() {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TranslatorWindow window(dialogs);
  // Answers are queued although none should be used: a save dialog opened by mistake would then
  // get a path and fail the checks below.
  dialogs.saveAnswers = {dir.filePath("empty.png")};
  dialogs.numberAnswers = {64};
  window.findChild<QAction*>("ExportImage1")->trigger();
  QCOMPARE(dialogs.of("information").size(), std::size_t{1});
  QCOMPARE(dialogs.of("information").front().text, QStringLiteral("There is nothing to export."));
  QVERIFY(dialogs.of("save").empty());
  QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(ExportImageTest)
#include "export_image_test.moc"
