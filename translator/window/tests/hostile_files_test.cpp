// SPDX-License-Identifier: MIT
// LumTrans on hostile files, all real ones in a temporary folder: binary
// content, a line of megabytes, a file of only CRs, every byte value, paths that
// cannot be read and writes that cannot be made, made to fail for root too.
// Whatever comes, Open loads and translates the file line by line or shows
// one error naming the file, never crashes or hangs, and a write that fails
// leaves the file that was there byte for byte.
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"
#include "testsupport/hostile_files.h"
#include "testsupport/unprivileged.h"
#include "text/latin_content.h"
#include "text/textfile.h"
#include "translator/translum/translum.h"
#include "translator/window/glyph_pane.h"
#include "translator/window/input_pane.h"
#include "translator/window/translator_window.h"
#include "unicode/unicode_tengwar.h"

using lumic::gui::FromWin1252;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using lumic::testsupport::FilesUnder;
using lumic::testsupport::LinesOf;
using lumic::testsupport::ReadAll;
using lumic::testsupport::Reason;
using lumic::testsupport::Repeated;
using lumic::testsupport::RunsUnprivileged;
using lumic::testsupport::SystemRefusesCreatingIn;
using lumic::testsupport::SystemRefusesReading;
using lumic::translator::GlyphPane;
using lumic::translator::InputPane;
using lumic::translator::TranscribeLine;
using lumic::translator::TranslatorWindow;
using Lines = std::vector<std::string>;

namespace {

// 1 MB: sixteen times the 65,535 characters that the translator's positions
// once held. The panes' text layout, not the translation, takes most of the
// time of such a line, about a second a megabyte.
constexpr std::size_t kLongLineBytes = 1'000'000;

// What Export writes for these Latin lines: each transcription and CR LF.
std::string ExportOf(const Lines& latinLines) {
  std::string out;
  for (const std::string& line : latinLines) out += TranscribeLine(line) + "\r\n";
  return out;
}

}  // namespace

class HostileFilesTest : public QObject, protected WindowFixture<TranslatorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensAndTranslatesHostileContent_data();
  void opensAndTranslatesHostileContent();
  void aHugeLineGivesOneOutputLine();
  void openOfAnUnreadablePathKeepsThePanes_data();
  void openOfAnUnreadablePathKeepsThePanes();
  void failedWriteLeavesTheFileThatWasThere_data();
  void failedWriteLeavesTheFileThatWasThere();
  void writesInPlaceWhereOnlyTheFileMayBeWritten_data();
  void writesInPlaceWhereOnlyTheFileMayBeWritten();

 private:
  InputPane* in() const { return window_->findChild<InputPane*>("txtIn"); }
  GlyphPane* out() const { return window_->findChild<GlyphPane*>("txtOut"); }
  void trigger(const QString& name) { action(qPrintable(name))->trigger(); }
  QString write(const QString& name, const std::string& bytes);
  void open(const QString& path);
  void expectOneErrorNaming(const QString& path, int reason);
};

void HostileFilesTest::init() {
  setUpFixture();
  openWindow();
}

void HostileFilesTest::cleanup() {
  window_.reset();
  // A folder without write permission could not be emptied and removed.
  for (const char* folder : {"read-only", "shared"})
    QFile::setPermissions(dir_->filePath(folder),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  tearDownFixture();
}

QString HostileFilesTest::write(const QString& name, const std::string& bytes) {
  return file(name, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void HostileFilesTest::open(const QString& path) {
  dialogs_->openAnswers = {path};
  trigger("Open1");
}

void HostileFilesTest::expectOneErrorNaming(const QString& path, int reason) {
  const auto errors = dialogs_->of("error");
  QCOMPARE(errors.size(), std::size_t{1});
  QCOMPARE(errors[0].title, QStringLiteral("Lumic Text Translator"));
  QVERIFY2(errors[0].text.contains(path), qPrintable(errors[0].text));
  if (reason != 0) QVERIFY2(errors[0].text.contains(Reason(reason)), qPrintable(errors[0].text));
}

// Binary files, a file of only CRs and lines holding every byte value: the
// input pane gets the file's lines (without their NULs), every one gives one output line, Export
// writes the transcriptions byte for byte, and Save as writes a file that
// reads back as the same lines.
void HostileFilesTest::opensAndTranslatesHostileContent_data() {
  QTest::addColumn<QByteArray>("content");
  std::vector<lumic::testsupport::HostileContent> contents = lumic::testsupport::BinaryContents();
  contents.push_back({"only CRs", std::string(100'000, '\r')});
  contents.push_back({"CR LF after the last line, then an empty one", "namarie\r\n\r\n"});
  contents.push_back({"every byte value", lumic::testsupport::EveryByteFile()});
  for (const auto& [name, bytes] : contents)
    QTest::newRow(name.c_str()) << QByteArray::fromStdString(bytes);
}

void HostileFilesTest::opensAndTranslatesHostileContent() {
  QFETCH(QByteArray, content);
  // NUL bytes are left out (with a message), the text after them kept.
  const Lines lines = LinesOf(lumic::text::MakeLatinReadable(content.toStdString()).bytes);
  open(write("hostile.txt", content.toStdString()));

  QVERIFY(dialogs_->of("error").empty());
  QCOMPARE(out()->lineCount(), static_cast<int>(lines.size()));
  QVERIFY(!window_->grab().isNull());

  dialogs_->saveAnswers = {dir_->filePath("export.txt"), dir_->filePath("saved.txt")};
  trigger("Export1");
  trigger("Save1");
  QVERIFY(dialogs_->of("error").empty());
  QVERIFY(ReadAll(dir_->filePath("export.txt")).toStdString() == ExportOf(lines));
  QVERIFY(LinesOf(ReadAll(dir_->filePath("saved.txt")).toStdString()) == lines);
}

// One line of kLongLineBytes, made of a unit that transcribes the same
// wherever it stands in the line: Open loads and translates it into one
// output line, and Export writes that line whole.
void HostileFilesTest::aHugeLineGivesOneOutputLine() {
  const std::string unit = "namarie ";
  const std::string unitOut = TranscribeLine(unit);
  QCOMPARE(unitOut, std::string("5EtE7T`V "));  // NAMARIE and a blank
  QCOMPARE(TranscribeLine(unit + unit + unit), unitOut + unitOut + unitOut);
  const std::size_t units = kLongLineBytes / unit.size();
  open(write("long.txt", Repeated(unit, units)));

  QVERIFY(dialogs_->of("error").empty());
  QCOMPARE(in()->lineCount(), 1);
  QCOMPARE(out()->lineCount(), 1);
  QCOMPARE(static_cast<std::size_t>(out()->toPlainText().size()), units * unitOut.size());
  QVERIFY(!window_->grab().isNull());

  dialogs_->saveAnswers = {dir_->filePath("export.txt")};
  trigger("Export1");
  QVERIFY(dialogs_->of("error").empty());
  QVERIFY(ReadAll(dir_->filePath("export.txt")).toStdString() == Repeated(unitOut, units) + "\r\n");
}

// Open on a path that cannot be read shows the reason and the path; the
// panes, not modified, stay as they were. Only a file without read
// permission can be read after all, by root, and then it is.
void HostileFilesTest::openOfAnUnreadablePathKeepsThePanes_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("reason");
  QTest::newRow("missing folder") << "missing folder" << ENOENT;
  QTest::newRow("path under a regular file") << "path under a regular file" << ENOTDIR;
  QTest::newRow("no read permission") << "no read permission" << EACCES;
}

void HostileFilesTest::openOfAnUnreadablePathKeepsThePanes() {
  QFETCH(QString, kind);
  QFETCH(int, reason);
  QString path;
  if (kind == "missing folder") {
    path = dir_->filePath("no-such-folder/in.txt");
  } else if (kind == "path under a regular file") {
    path = write("file.txt", "namarie\r\n") + "/in.txt";
  } else {
    path = write("locked.txt", "namarie\r\n");
    QVERIFY(QFile::setPermissions(path, {}));
  }
  in()->setPlainText("OLD");
  trigger("Translate1");
  dialogs_->saveAnswers = {dir_->filePath("glyphs.txt")};
  trigger("Export1");  // the output no longer modified: Open asks nothing
  open(path);

  if (SystemRefusesReading(path.toStdString())) {
    expectOneErrorNaming(path, reason);
    QCOMPARE(in()->toPlainText(), QStringLiteral("OLD"));
    QCOMPARE(out()->toPlainText(), FromWin1252(TranscribeLine("OLD")));
  } else {
    QCOMPARE(kind, QStringLiteral("no read permission"));  // root reads it
    QVERIFY(dialogs_->of("error").empty());
    QCOMPARE(in()->toPlainText(), QStringLiteral("namarie"));
    QCOMPARE(out()->toPlainText(), FromWin1252(TranscribeLine("namarie")));
  }
}

// Writes that fail, for root too: a folder no one may create a file in (one
// with its write permission taken away, or /proc where even root cannot),
// a disk that fills (a file-size limit) at the first write or only at the
// end of a text small enough to wait in a write buffer, a path under a
// regular file. The error names the file, the pane keeps its text and its
// modified state, and the file that was there keeps its bytes; no
// temporary file is left behind.
void HostileFilesTest::failedWriteLeavesTheFileThatWasThere_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("place");
  QTest::addColumn<int>("textBytes");
  QTest::addColumn<int>("limit");  // the file-size limit during the write; 0: none
  for (const char* command : {"Save1", "Export1", "ExportUnicode1"}) {
    QTest::addRow("%s into a read-only folder", command)
        << command << "read-only folder" << 1000 << 0;
    QTest::addRow("%s, the disk fills at the first write", command)
        << command << "disk full" << 200'000 << 65'536;
    QTest::addRow("%s, the disk fills at the end", command)
        << command << "disk full" << 4'000 << 1'024;
    QTest::addRow("%s to a path under a regular file", command)
        << command << "under a regular file" << 1000 << 0;
  }
}

void HostileFilesTest::failedWriteLeavesTheFileThatWasThere() {
  QFETCH(QString, command);
  QFETCH(QString, place);
  QFETCH(int, textBytes);
  QFETCH(int, limit);
  QString target;  // where the write goes
  QString kept;    // the file that was there and must stay as it was
  int reason = 0;
  if (place == "read-only folder") {
    const QString folder = dir_->filePath("read-only");
    QVERIFY(QDir(dir_->path()).mkdir("read-only"));
    target = kept = write("read-only/out.txt", "old content\r\n");
    // Neither the folder nor the file may be written (a file that may be
    // is written in place).
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (!SystemRefusesCreatingIn(folder.toStdString())) target = kept = "/proc/version";  // root
  } else if (place == "disk full") {
    target = kept = write("out.txt", "old content\r\n");
    reason = EFBIG;
  } else {
    kept = write("file.txt", "old content\r\n");
    target = kept + "/out.txt";
    reason = ENOTDIR;
  }

  const std::string line = "elen sila lumenn omentielvo\n";
  in()->setPlainText(QString::fromStdString(
      Repeated(line, static_cast<std::size_t>(textBytes) / line.size() + 1)));
  trigger("Translate1");
  QTest::keyClick(in(), Qt::Key_X);
  const QString input = in()->toPlainText();
  const QString output = out()->toPlainText();
  const QByteArray before = ReadAll(kept);
  const QStringList filesBefore = FilesUnder(dir_->path());
  dialogs_->saveAnswers = {target};
  {
    std::optional<lumic::testsupport::FileSizeLimit> full;
    if (limit > 0) QVERIFY(full.emplace(static_cast<rlim_t>(limit)).ok());
    trigger(command);
  }

  expectOneErrorNaming(target, reason);
  QCOMPARE(in()->toPlainText(), input);
  QCOMPARE(out()->toPlainText(), output);
  QVERIFY(window_->session().inputModified());
  QVERIFY(window_->session().outputModified());
  QCOMPARE(ReadAll(kept), before);
  QCOMPARE(FilesUnder(dir_->path()), filesBefore);
}

// A file the user may write in a folder they may not (a shared folder): no
// temporary file can be made beside it, so the file is written in place,
// and every write is checked as on the usual path. Run as an ordinary user,
// for root writes anywhere.
void HostileFilesTest::writesInPlaceWhereOnlyTheFileMayBeWritten_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("limit");  // the file-size limit during the write; 0: none
  for (const char* command : {"Save1", "Export1", "ExportUnicode1"})
    QTest::addRow("%s", command) << command << 0;
  QTest::newRow("Export1, the disk fills") << "Export1" << 1'024;
}

void HostileFilesTest::writesInPlaceWhereOnlyTheFileMayBeWritten() {
  QFETCH(QString, command);
  QFETCH(int, limit);
  QString childFailure;
  if (!RunsUnprivileged(childFailure)) {
    QVERIFY2(childFailure.isEmpty(), qPrintable(childFailure));
    return;
  }
  const QString folder = dir_->filePath("shared");
  QVERIFY(QDir(dir_->path()).mkdir("shared"));
  const QString target = write("shared/out.txt", "old content\r\n");
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  QVERIFY(SystemRefusesCreatingIn(folder.toStdString()));

  const std::string line = "elen sila lumenn omentielvo\n";
  in()->setPlainText(QString::fromStdString(limit > 0 ? Repeated(line, 200) : "Elen sila\n23"));
  trigger("Translate1");
  QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(in(), Qt::Key_X);
  const QStringList filesBefore = FilesUnder(dir_->path());
  dialogs_->saveAnswers = {target};
  {
    std::optional<lumic::testsupport::FileSizeLimit> full;
    if (limit > 0) QVERIFY(full.emplace(static_cast<rlim_t>(limit)).ok());
    trigger(command);
  }

  QCOMPARE(FilesUnder(dir_->path()), filesBefore);
  if (limit > 0) {
    expectOneErrorNaming(target, EFBIG);
    QVERIFY(window_->session().outputModified());
    return;
  }
  for (const auto& error : dialogs_->of("error")) QFAIL(qPrintable(error.text));
  std::string glyphs;
  for (const char* latin : {"Elen sila", "23"}) glyphs += TranscribeLine(latin) + "\r\n";
  const QByteArray expected =
      command == "Save1" ? QByteArray("Elen sila\r\n23x")
      : command == "Export1"
          ? QByteArray::fromStdString(glyphs)
          : QByteArray::fromStdString(lumic::unicode::GlyphTextToUnicode(glyphs));
  QCOMPARE(ReadAll(target), expected);
  QCOMPARE(window_->session().inputModified(), command != "Save1");
  QCOMPARE(window_->session().outputModified(), command != "Export1");
}

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
