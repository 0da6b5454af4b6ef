// SPDX-License-Identifier: MIT
// LumEdit on hostile files, all real ones in a temporary folder: binary
// content, a line of megabytes, a file of only CRs, every byte value, paths that
// cannot be read and saves that cannot be written, made to fail for root
// too. Whatever comes, the window reads the file by the text-file rules or
// shows one error naming the file, never crashes or hangs, and a save that
// fails leaves the file that was there byte for byte.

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
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"
#include "testsupport/hostile_files.h"
#include "testsupport/unprivileged.h"
#include "text/textfile.h"
#include "unicode/unicode_tengwar.h"

using lumic::editor::EditorWindow;
using lumic::editor::GlyphLineToLatin;
using lumic::editor::LatinToGlyphLine;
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
using Lines = std::vector<std::string>;

namespace {

// 4 MB: far more than the line editor holds and than a row lays out.
constexpr std::size_t kLongLineBytes = 4'000'000;

// A document of glyph lines, at least `bytes` long once written.
std::string DocumentOf(std::size_t bytes) {
  const std::string line = LatinToGlyphLine("elen sila lumenn omentielvo") + "\r\n";
  return Repeated(line, bytes / line.size() + 1);
}

}  // namespace

class HostileFilesTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void readsHostileContentAndSavesItsLines_data();
  void readsHostileContentAndSavesItsLines();
  void aLineOfMegabytesOpensAsOneLine_data();
  void aLineOfMegabytesOpensAsOneLine();
  void aLineLongerThanTheLineEditorHoldsStaysWhole_data();
  void aLineLongerThanTheLineEditorHoldsStaysWhole();
  void openOfAnUnreadablePathKeepsTheDocument_data();
  void openOfAnUnreadablePathKeepsTheDocument();
  void startUpOnAnUnreadablePathIsUntitled_data();
  void startUpOnAnUnreadablePathIsUntitled();
  void failedSaveLeavesTheFileThatWasThere_data();
  void failedSaveLeavesTheFileThatWasThere();
  void savesInPlaceWhereOnlyTheFileMayBeWritten_data();
  void savesInPlaceWhereOnlyTheFileMayBeWritten();
  void newAndOpenMakeTheLineEditorEditableAgain_data();
  void newAndOpenMakeTheLineEditorEditableAgain();
  void aControlByteIsShownByItsName();
  void aNulByteSurvivesLookingAndSaving_data();
  void aNulByteSurvivesLookingAndSaving();

 private:
  QString write(const QString& name, const std::string& bytes);
  // Opens `path` the way the row says: "Open" on an untitled window, or as
  // the program's argument at start-up.
  void openBy(const QString& how, const QString& path);
  // A path that cannot be read, of the kind the row names.
  QString unreadable(const QString& kind);
  void expectOneErrorNaming(const QString& path, int reason);

  QLineEdit* textLine_ = nullptr;
  QListView* textArea_ = nullptr;
};

void HostileFilesTest::init() { setUpFixture(); }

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

void HostileFilesTest::openBy(const QString& how, const QString& path) {
  openWindow(how == "start-up" ? path : QString());
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  textArea_ = window_->findChild<QListView*>("TextArea");
  QVERIFY(textLine_ && textArea_);
  if (how == "Open") {
    dialogs_->openAnswers = {path};
    action("MOpen")->trigger();
  }
}

QString HostileFilesTest::unreadable(const QString& kind) {
  if (kind == "a folder") return dir_->path();
  if (kind == "missing file") return dir_->filePath("missing.txt");
  if (kind == "missing folder") return dir_->filePath("no-such-folder/doc.txt");
  if (kind == "path under a regular file") return write("file.txt", "1`B\r\n") + "/doc.txt";
  const QString locked = write("locked.txt", "1`B\r\n");
  if (!QFile::setPermissions(locked, {})) qFatal("cannot lock %s", qPrintable(locked));
  return locked;
}

void HostileFilesTest::expectOneErrorNaming(const QString& path, int reason) {
  const auto errors = dialogs_->of("error");
  QCOMPARE(errors.size(), std::size_t{1});
  QCOMPARE(errors[0].title, QStringLiteral("Lumic Text Editor"));
  QVERIFY2(errors[0].text.contains(path), qPrintable(errors[0].text));
  if (reason != 0) QVERIFY2(errors[0].text.contains(Reason(reason)), qPrintable(errors[0].text));
}

// Binary files, a file of only CRs and lines holding every byte value: the
// lines are read by the text-file rules, and Save writes them back, each
// followed by CR LF; a file already in that form comes back byte for byte.
void HostileFilesTest::readsHostileContentAndSavesItsLines_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QByteArray>("saved");
  std::vector<lumic::testsupport::HostileContent> contents = lumic::testsupport::BinaryContents();
  contents.push_back({"only CRs", std::string(100'000, '\r')});
  for (const char* how : {"Open", "start-up"}) {
    for (const auto& [name, bytes] : contents) {
      Lines lines = LinesOf(bytes, lumic::text::NulByte::KeptInLine);
      if (lines.empty()) lines.emplace_back();
      QTest::addRow("%s, %s", how, name.c_str())
          << how << QByteArray::fromStdString(bytes)
          << QByteArray::fromStdString(lumic::text::JoinLinesCrLf(lines));
    }
    const QByteArray everyByte = QByteArray::fromStdString(lumic::testsupport::EveryByteFile());
    QTest::addRow("%s, every byte value", how) << how << everyByte << everyByte;
  }
}

void HostileFilesTest::readsHostileContentAndSavesItsLines() {
  QFETCH(QString, how);
  QFETCH(QByteArray, content);
  QFETCH(QByteArray, saved);
  Lines lines = LinesOf(content.toStdString(), lumic::text::NulByte::KeptInLine);
  if (lines.empty()) lines.emplace_back();
  const QString path = write("hostile.txt", content.toStdString());

  openBy(how, path);
  QVERIFY(dialogs_->of("error").empty());
  QCOMPARE(window_->lines().size(), lines.size());
  QVERIFY(window_->lines() == lines);
  QCOMPARE(window_->fileName(), path);
  QCOMPARE(window_->currentLine(), 0);
  QVERIFY(!window_->isModified());
  // (A line longer than the line editor holds shows its start.)
  QCOMPARE(textLine_->text(), FromWin1252(GlyphLineToLatin(lines[0])).left(textLine_->maxLength()));
  QVERIFY(!window_->grab().isNull());

  action("MSave")->trigger();
  QVERIFY(dialogs_->of("error").empty());
  QVERIFY(ReadAll(path) == saved);
}

void HostileFilesTest::aLineOfMegabytesOpensAsOneLine_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Open") << "Open";
  QTest::newRow("start-up") << "start-up";
}

// One line of kLongLineBytes, made of a unit of glyph text that reads back the same
// wherever it stands in the line. The row shows its start, the line editor
// shows as much of its Latin text as it holds and cannot cut the line by
// storing that back, and Save writes the line whole.
void HostileFilesTest::aLineOfMegabytesOpensAsOneLine() {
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
  QVERIFY(static_cast<std::size_t>(shown.size()) <
          line.size());  // not laid out whole at every repaint
  QCOMPARE(shown, FromWin1252(line.substr(0, static_cast<std::size_t>(shown.size()))));
  QVERIFY(!window_->grab().isNull());

  const auto room = static_cast<std::size_t>(textLine_->maxLength());
  QVERIFY(units * latinUnit.size() > room);
  QCOMPARE(textLine_->text(),
           FromWin1252(Repeated(latinUnit, room / latinUnit.size() + 1).substr(0, room)));
  QVERIFY(textLine_->isReadOnly());
  QVERIFY(textLine_->toolTip().contains(QString::number(units * latinUnit.size())));
  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QVERIFY(window_->lines()[0] == line);

  action("MSave")->trigger();
  QVERIFY(dialogs_->of("error").empty());
  QVERIFY(ReadAll(path).toStdString() == line + "\r\n");
}

// Blanks read back as blanks, one for one: a line of them as long as the
// line editor holds is edited as any other; one blank more and the line
// editor shows it cut and read-only, and no key or click stores that back.
void HostileFilesTest::aLineLongerThanTheLineEditorHoldsStaysWhole_data() {
  QTest::addColumn<int>("beyond");  // characters beyond what the line editor holds
  QTest::newRow("as long as it holds") << 0;
  QTest::newRow("one character longer") << 1;
}

void HostileFilesTest::aLineLongerThanTheLineEditorHoldsStaysWhole() {
  QFETCH(int, beyond);
  QCOMPARE(GlyphLineToLatin("   "), std::string("   "));
  QCOMPARE(LatinToGlyphLine("   "), std::string("   "));
  const auto room = static_cast<std::size_t>(QLineEdit().maxLength());
  const std::string line(room + static_cast<std::size_t>(beyond), ' ');
  openBy("start-up", write("long.txt", line + "\r\nq`C\r\n"));
  QCOMPARE(textLine_->text(), QString(static_cast<qsizetype>(room), u' '));
  QCOMPARE(textLine_->isReadOnly(), beyond > 0);
  QCOMPARE(textLine_->toolTip().isEmpty(), beyond == 0);

  QTest::keyClick(textLine_, Qt::Key_End);
  QTest::keyClick(textLine_, Qt::Key_Backspace);
  QTest::mouseClick(textLine_, Qt::LeftButton);
  QCOMPARE(window_->lines()[0], beyond > 0 ? line : line.substr(1));

  // Another line loaded makes the line editor whole and editable again.
  QTest::mouseClick(textArea_->viewport(), Qt::LeftButton, {},
                    textArea_->visualRect(textArea_->model()->index(1, 0)).center());
  QCOMPARE(window_->currentLine(), 1);
  QCOMPARE(textLine_->text(), FromWin1252(GlyphLineToLatin("q`C")));
  QVERIFY(!textLine_->isReadOnly());
  QVERIFY(textLine_->toolTip().isEmpty());
}

// Open on a path that cannot be read shows the reason and the path and
// leaves the document, its name and its flag as they were. Only a file
// without read permission can be read after all, by root, and then it is.
void HostileFilesTest::openOfAnUnreadablePathKeepsTheDocument_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("reason");
  QTest::newRow("missing file") << "missing file" << ENOENT;
  QTest::newRow("missing folder") << "missing folder" << ENOENT;
  QTest::newRow("path under a regular file") << "path under a regular file" << ENOTDIR;
  QTest::newRow("no read permission") << "no read permission" << EACCES;
}

void HostileFilesTest::openOfAnUnreadablePathKeepsTheDocument() {
  QFETCH(QString, kind);
  QFETCH(int, reason);
  const QString docPath = write("doc.txt", "1`B\r\nq`C\r\n");
  openBy("start-up", docPath);
  const QString path = unreadable(kind);
  dialogs_->openAnswers = {path};
  action("MOpen")->trigger();

  if (SystemRefusesReading(path.toStdString())) {
    expectOneErrorNaming(path, reason);
    QCOMPARE(window_->lines(), (Lines{"1`B", "q`C"}));
    QCOMPARE(window_->fileName(), docPath);
  } else {
    QCOMPARE(kind, QStringLiteral("no read permission"));  // root reads it
    QVERIFY(dialogs_->of("error").empty());
    QCOMPARE(window_->lines(), Lines{"1`B"});
    QCOMPARE(window_->fileName(), path);
  }
  QVERIFY(!window_->isModified());
}

// A first argument that names no file starts an untitled document without
// a word; an existing file that cannot be read says why.
void HostileFilesTest::startUpOnAnUnreadablePathIsUntitled_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("reason");
  QTest::newRow("a folder") << "a folder" << 0;
  QTest::newRow("missing folder") << "missing folder" << 0;
  QTest::newRow("path under a regular file") << "path under a regular file" << 0;
  QTest::newRow("no read permission") << "no read permission" << EACCES;
}

void HostileFilesTest::startUpOnAnUnreadablePathIsUntitled() {
  QFETCH(QString, kind);
  QFETCH(int, reason);
  const QString path = unreadable(kind);
  openBy("start-up", path);

  if (SystemRefusesReading(path.toStdString()) || QFileInfo(path).isDir()) {
    QCOMPARE(window_->lines(), Lines{""});
    QCOMPARE(window_->fileName(), QString());
    if (reason != 0)
      expectOneErrorNaming(path, reason);
    else
      QVERIFY(dialogs_->of("error").empty());
  } else {
    QCOMPARE(kind, QStringLiteral("no read permission"));  // root reads it
    QVERIFY(dialogs_->of("error").empty());
    QCOMPARE(window_->lines(), Lines{"1`B"});
    QCOMPARE(window_->fileName(), path);
  }
  QVERIFY(!window_->isModified());
  QCOMPARE(window_->currentLine(), 0);
}

// Saves that fail, for root too: a folder no one may create a file in (one
// with its write permission taken away, or /proc where even root cannot),
// a disk that fills (a file-size limit) at the first write or only at the
// final flush of a document small enough to wait in the write buffer, a
// path under a regular file, a folder removed after Open. The error names
// the file, the document stays modified under the name chosen, and the
// file that was there keeps its bytes; no temporary file is left behind.
void HostileFilesTest::failedSaveLeavesTheFileThatWasThere_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("place");
  QTest::addColumn<int>("documentBytes");
  QTest::addColumn<int>("limit");  // the file-size limit during the save; 0: none
  for (const char* command : {"MSave", "MSaveAs"}) {
    QTest::addRow("%s into a read-only folder", command)
        << command << "read-only folder" << 1000 << 0;
    QTest::addRow("%s, the disk fills at the first write", command)
        << command << "disk full" << 200'000 << 65'536;
    QTest::addRow("%s, the disk fills at the final flush", command)
        << command << "disk full" << 4'000 << 1'024;
  }
  QTest::newRow("MSaveAs to a path under a regular file") << "MSaveAs"
                                                          << "under a regular file" << 1000 << 0;
  QTest::newRow("MSave after its folder was removed") << "MSave"
                                                      << "folder removed" << 1000 << 0;
}

void HostileFilesTest::failedSaveLeavesTheFileThatWasThere() {
  QFETCH(QString, command);
  QFETCH(QString, place);
  QFETCH(int, documentBytes);
  QFETCH(int, limit);
  const std::string document = DocumentOf(static_cast<std::size_t>(documentBytes));
  const QString docPath = write("doc.txt", document);
  QString target;  // where the save goes
  QString kept;    // the file that was there and must stay as it was
  int reason = 0;
  if (place == "read-only folder") {
    QString folder = dir_->filePath("read-only");
    QVERIFY(QDir(dir_->path()).mkdir("read-only"));
    target = kept = write("read-only/doc.txt", document);
    // Neither the folder nor the file may be written (a file that may be
    // is written in place).
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (!SystemRefusesCreatingIn(folder.toStdString())) {  // root
      folder = "/proc";
      target = kept = command == "MSave" ? "/proc/version" : "/proc/doc.txt";
    }
  } else if (place == "disk full") {
    target = kept = command == "MSave" ? docPath : write("old.txt", "old content\r\n");
    reason = EFBIG;
  } else if (place == "under a regular file") {
    kept = write("file.txt", "old content\r\n");
    target = kept + "/doc.txt";
    reason = ENOTDIR;
  } else {
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    target = kept = write("folder/doc.txt", document);
    reason = ENOENT;
  }

  openBy("start-up", command == "MSave" ? target : docPath);
  if (place == "folder removed") QVERIFY(QDir(dir_->filePath("folder")).removeRecursively());
  QTest::keyClicks(textLine_, "x");
  QVERIFY(window_->isModified());
  const QByteArray before = ReadAll(kept);
  const QStringList filesBefore = FilesUnder(dir_->path());
  if (command == "MSaveAs") dialogs_->saveAnswers = {target};
  {
    std::optional<lumic::testsupport::FileSizeLimit> full;
    if (limit > 0) QVERIFY(full.emplace(static_cast<rlim_t>(limit)).ok());
    window_->findChild<QAction*>(command)->trigger();
  }

  expectOneErrorNaming(target, reason);
  QVERIFY(window_->isModified());
  QCOMPARE(window_->fileName(), target);
  QCOMPARE(ReadAll(kept), before);
  QCOMPARE(FilesUnder(dir_->path()), filesBefore);
}

// A file the user may write in a folder they may not (a shared folder): no
// temporary file can be made beside it, so the file is written in place,
// and every write is checked as on the usual path. Run as an ordinary user,
// for root writes anywhere.
void HostileFilesTest::savesInPlaceWhereOnlyTheFileMayBeWritten_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("limit");  // the file-size limit during the save; 0: none
  for (const char* command : {"MSave", "MSaveAs", "MExportUnicode"})
    QTest::addRow("%s", command) << command << 0;
  QTest::newRow("MSave, the disk fills") << "MSave" << 1'024;
}

void HostileFilesTest::savesInPlaceWhereOnlyTheFileMayBeWritten() {
  QFETCH(QString, command);
  QFETCH(int, limit);
  QString childFailure;
  if (!RunsUnprivileged(childFailure)) {
    QVERIFY2(childFailure.isEmpty(), qPrintable(childFailure));
    return;
  }
  const QString folder = dir_->filePath("shared");
  QVERIFY(QDir(dir_->path()).mkdir("shared"));
  const std::string document = limit > 0 ? DocumentOf(4'000) : "1`B\r\nq`C\r\n";
  const QString target = write("shared/doc.txt", document);
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  QVERIFY(SystemRefusesCreatingIn(folder.toStdString()));

  openBy("start-up", target);
  QTest::keyClicks(textLine_, "x");
  QVERIFY(window_->isModified());
  const Lines lines = window_->lines();
  const QStringList filesBefore = FilesUnder(dir_->path());
  if (command != "MSave") dialogs_->saveAnswers = {target};
  {
    std::optional<lumic::testsupport::FileSizeLimit> full;
    if (limit > 0) QVERIFY(full.emplace(static_cast<rlim_t>(limit)).ok());
    window_->findChild<QAction*>(command)->trigger();
  }

  QCOMPARE(FilesUnder(dir_->path()), filesBefore);
  if (limit > 0) {
    expectOneErrorNaming(target, EFBIG);
    QVERIFY(window_->isModified());
    QCOMPARE(window_->lines(), lines);
    return;
  }
  for (const auto& error : dialogs_->of("error")) QFAIL(qPrintable(error.text));
  std::string expected;
  for (const std::string& line : lines)
    expected +=
        (command == "MExportUnicode" ? lumic::unicode::GlyphTextToUnicode(line) : line) + "\r\n";
  QCOMPARE(ReadAll(target), QByteArray::fromStdString(expected));
  QCOMPARE(window_->isModified(), command == "MExportUnicode");
}

// A line too long for the line editor leaves it read-only; New and Open
// start on other lines, which the user can edit again.
void HostileFilesTest::newAndOpenMakeTheLineEditorEditableAgain_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("New") << "MCreate";
  QTest::newRow("Open") << "MOpen";
}

void HostileFilesTest::newAndOpenMakeTheLineEditorEditableAgain() {
  QFETCH(QString, command);
  const auto room = static_cast<std::size_t>(QLineEdit().maxLength());
  openBy("start-up", write("long.txt", std::string(room + 1, ' ') + "\r\n"));
  QVERIFY(textLine_->isReadOnly());
  dialogs_->openAnswers = {write("short.txt", "")};
  window_->findChild<QAction*>(command)->trigger();
  QVERIFY(!textLine_->isReadOnly());
  QVERIFY(textLine_->toolTip().isEmpty());
  QVERIFY(!window_->isModified());

  QTest::keyClick(textLine_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(textLine_, "tinco");
  QCOMPARE(window_->lines(), Lines{LatinToGlyphLine("tinco")});
  QVERIFY(window_->isModified());
  dialogs_->openAnswers.clear();
}

// A control byte has no glyph in the Tengwar font: the row draws its name,
// so a NUL, an ESC and no byte at all look different.
void HostileFilesTest::aControlByteIsShownByItsName() {
  openBy("Open", write("plain.txt", "1`B\r\n1`B\r\n1`B\r\n"));
  std::vector<QImage> rows;
  for (const std::string& line :
       {std::string("1`B"), std::string("1`B\0", 4), std::string("1`B\x1b", 4)}) {
    dialogs_->openAnswers = {write("row.txt", "5`C\r\n" + line + "\r\n")};
    action("MOpen")->trigger();
    QCOMPARE(window_->lines()[1], line);
    const QRect row = textArea_->visualRect(textArea_->model()->index(1, 0));
    rows.push_back(textArea_->viewport()->grab(row).toImage());
  }
  QVERIFY(rows[0] != rows[1]);
  QVERIFY(rows[1] != rows[2]);
  QVERIFY(rows[0] != rows[2]);
}

// A NUL byte inside a line is a byte like any other: the row shows it (as
// its control picture), the line editor holds it, and a save writes the file
// back byte for byte, also after the user has gone through the lines.
void HostileFilesTest::aNulByteSurvivesLookingAndSaving_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("lookAtIt");
  for (const char* how : {"Open", "start-up"})
    for (const bool look : {false, true})
      QTest::addRow("%s, %s", how, look ? "gone through" : "untouched") << how << look;
}

void HostileFilesTest::aNulByteSurvivesLookingAndSaving() {
  QFETCH(QString, how);
  QFETCH(bool, lookAtIt);
  const std::string nulLine = std::string("1`B", 3) + '\0' + "q`C";
  const std::string content = "5`C\r\n" + nulLine + "\r\n" + std::string(1, '\0') + "\r\nj`V\r\n";
  const QString path = write("nul.txt", content);
  openBy(how, path);
  QVERIFY(dialogs_->of("error").empty());
  QCOMPARE(window_->lines(), (Lines{"5`C", nulLine, std::string(1, '\0'), "j`V"}));
  QVERIFY(textArea_->model()->index(1, 0).data().toString().contains(QChar(0x2400)));
  if (lookAtIt) {
    textArea_->setFocus();
    for (int row : {1, 2, 3}) {
      QTest::keyClick(textArea_, Qt::Key_Down);
      QCOMPARE(window_->currentLine(), row);
      QCOMPARE(textLine_->text(), FromWin1252(GlyphLineToLatin(window_->lines()[row])));
    }
    QTest::keyClick(textArea_, Qt::Key_Up);
    QTest::keyClick(textArea_, Qt::Key_Up);
    QVERIFY(textLine_->text().contains(QChar(0)));
  }
  action("MSave")->trigger();
  QVERIFY(dialogs_->of("error").empty());
  QCOMPARE(ReadAll(path), QByteArray::fromStdString(content));
}

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
