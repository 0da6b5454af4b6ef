// LumEdit on hostile files, all real ones in a temporary folder: binary
// content, a 100 MB line, a file of only CRs, every byte value, paths that
// cannot be read and saves that cannot be written, made to fail for root
// too. Whatever comes, the window reads the file by the text-file rules or
// shows one error naming the file, never crashes or hangs, and a save that
// fails leaves the file that was there byte for byte.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/tform1.h"
#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "text/textfile.h"

using lumic::editor::GlyphLineToLatin;
using lumic::editor::LatinToGlyphLine;
using lumic::editor::TForm1;
using lumic::gui::FromWin1252;
using lumic::gui::testing::ScriptedDialogs;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

namespace {

#ifndef LUMIC_LONG_LINE_BYTES
#define LUMIC_LONG_LINE_BYTES 100'000'000
#endif
constexpr std::size_t kLongLineBytes = LUMIC_LONG_LINE_BYTES;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

}  // namespace

class HostileFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void aLineOf100MegabytesOpensAsOneLine_data();
  void aLineOf100MegabytesOpensAsOneLine();

 private:
  QString write(const QString& name, const std::string& bytes);
  // Opens `path` the way the row says: "Open" on an untitled window, or as
  // the program's argument at start-up.
  void openBy(const QString& how, const QString& path);

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<TForm1> window_;
  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void HostileFilesTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  dialogs_ = std::make_unique<ScriptedDialogs>();
}

void HostileFilesTest::cleanup() {
  window_.reset();
  if (dialogs_) QCOMPARE(dialogs_->unexpected, 0);
  dialogs_.reset();
  dir_.reset();
}

QString HostileFilesTest::write(const QString& name, const std::string& bytes) {
  const QString path = dir_->filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    qFatal("cannot write %s", qPrintable(path));
  return path;
}

void HostileFilesTest::openBy(const QString& how, const QString& path) {
  window_ = std::make_unique<TForm1>(*dialogs_, how == "start-up" ? path : QString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
  if (how == "Open") {
    dialogs_->openAnswers = {path};
    window_->findChild<QAction*>("MOpen")->trigger();
  }
}

void HostileFilesTest::aLineOf100MegabytesOpensAsOneLine_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Open") << "Open";
  QTest::newRow("start-up") << "start-up";
}

// One line of 100 MB, made of a unit of glyph text that reads back the same
// wherever it stands in the line. The row shows its start, the line editor
// shows as much of its Latin text as it holds and cannot cut the line by
// storing that back, and Save writes the line whole.
void HostileFilesTest::aLineOf100MegabytesOpensAsOneLine() {
  QFETCH(QString, how);
  const std::string unit = LatinToGlyphLine("namarie ");
  const std::string latinUnit = GlyphLineToLatin(unit);
  QCOMPARE(GlyphLineToLatin(unit + unit + unit), latinUnit + latinUnit + latinUnit);
  QCOMPARE(LatinToGlyphLine(latinUnit + latinUnit + latinUnit), unit + unit + unit);
  const std::size_t units = kLongLineBytes / unit.size();
  const std::string line = Repeated(unit, units);
  const QString path = write("long.txt", line);

  openBy(how, path);
  QCOMPARE(window_->lines().size(), std::size_t{1});
  QVERIFY(window_->lines()[0] == line);
  QCOMPARE(window_->fileName(), path);
  QVERIFY(!window_->isModified());
  QVERIFY(dialogs_->of("error").empty());

  const QString shown = textArea_->model()->index(0, 0).data().toString();
  QVERIFY(!shown.isEmpty());
  QVERIFY(static_cast<std::size_t>(shown.size()) < line.size());  // not laid out whole at every repaint
  QCOMPARE(shown, FromWin1252(line.substr(0, static_cast<std::size_t>(shown.size()))));
  QVERIFY(!window_->grab().isNull());

  const auto room = static_cast<std::size_t>(textLine_->maxLength());
  QVERIFY(units * latinUnit.size() > room);
  QCOMPARE(textLine_->text(), FromWin1252(Repeated(latinUnit, room / latinUnit.size() + 1).substr(0, room)));
  QVERIFY(textLine_->isReadOnly());
  QVERIFY(textLine_->toolTip().contains(QString::number(units * latinUnit.size())));
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QVERIFY(window_->lines()[0] == line);

  window_->findChild<QAction*>("MSave")->trigger();
  QVERIFY(dialogs_->of("error").empty());
  QVERIFY(ReadAll(path).toStdString() == line + "\r\n");
}

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
