// SPDX-License-Identifier: MIT
// LumTrans's Export Image through the real window: the output pane drawn as
// a PNG or SVG picture, both panes' modified flags left alone.
#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "gui/glyph_picture.h"
#include "gui/testing/picture_file.h"
#include "gui/testing/scripted_dialogs.h"
#include "translator/window/translator_window.h"

using lumic::gui::testing::ScriptedDialogs;
using lumic::translator::TranslatorWindow;

class ExportImageTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsTheOutputPane_data();
  void drawsTheOutputPane();
  void failedWriteKeepsTheOldFile();
};

void ExportImageTest::drawsTheOutputPane_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("png") << "lines.png";
  QTest::newRow("svg") << "lines.SVG";
}

void ExportImageTest::drawsTheOutputPane() {
  QFETCH(QString, name);
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TranslatorWindow window(dialogs);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* in = window.findChild<QPlainTextEdit*>("txtIn");
  auto* out = window.findChild<QPlainTextEdit*>("txtOut");
  QTest::keyClicks(in, "tinco");
  QTest::keyClick(in, Qt::Key_Return);
  QTest::keyClicks(in, "parma");
  window.findChild<QAction*>("Translate1")->trigger();
  out->document()->setModified(false);  // as after an Export
  QVERIFY(window.findChild<QMenu*>("File1")->actions().contains(
      window.findChild<QAction*>("ExportImage1")));

  const QString target = dir.filePath(name);
  dialogs.saveAnswers = {target};
  dialogs.numberAnswers = {32};
  window.findChild<QAction*>("ExportImage1")->trigger();

  const QSize size = lumic::gui::testing::PictureFileSize(target);
  QVERIFY(size.isValid());
  QCOMPARE(size.height(), 2 * 32 + 2 * lumic::gui::PictureMargin(32));
  QVERIFY(in->document()->isModified());
  QVERIFY(!out->document()->isModified());
  QCOMPARE(dialogs.unexpected, 0);
  window.hide();
}

void ExportImageTest::failedWriteKeepsTheOldFile() {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  TranslatorWindow window(dialogs);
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

QTEST_MAIN(ExportImageTest)
#include "export_image_test.moc"
