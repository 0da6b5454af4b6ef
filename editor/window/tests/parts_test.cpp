// SPDX-License-Identifier: MIT
// The parts the LumEdit window is built from: document files, the search
// and the line model.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "editor/window/document_file.h"
#include "editor/window/line_model.h"
#include "editor/window/line_search.h"
#include "testsupport/file_listing.h"
#include "text/textfile.h"

using lumic::editor::FindGlyphText;
using lumic::editor::LineModel;
using lumic::editor::ReadDocument;
using lumic::editor::WriteDocument;
using lumic::testsupport::ReadAll;
using Lines = std::vector<std::string>;

Q_DECLARE_METATYPE(Lines)

namespace {

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class PartsTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTextFiles_data();
  void readsTextFiles();
  void readsLargeFilesLikeTheTextFileRules_data();
  void readsLargeFilesLikeTheTextFileRules();
  void writesCrLfAfterEveryLine();
  void failingWriteLeavesTheOldFile();
  void readingAFolderFails();

  void findsGlyphText_data();
  void findsGlyphText();
  void findAndFindNext_data();
  void findAndFindNext();

  void modelShowsBytesAsWindows1252();
  void modelShowsControlBytesAsPictures();
};

void PartsTest::readsTextFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<Lines>("lines");
  QTest::newRow("empty file") << QByteArray() << Lines{};
  QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
  QTest::newRow("no final line end") << QByteArray("a\r\nb") << Lines{"a", "b"};
  QTest::newRow("lone CR, lone LF") << QByteArray("a\rb\nc") << Lines{"a", "b", "c"};
  QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << Lines{"", "", "x"};
  QTest::newRow("NUL kept in its line")
      << QByteArray("a\r\nb\0c\r\nd", 9) << Lines{"a", std::string("b\0c", 3), "d"};
  QTest::newRow("NUL first, NULs only")
      << QByteArray("\0a\r\n\0\0", 6) << Lines{std::string("\0a", 2), std::string(2, '\0')};
  QTest::newRow("high bytes kept") << QByteArray("\x8c\xcd\xff\x81") << Lines{"\x8c\xcd\xff\x81"};
}

void PartsTest::readsTextFiles() {
  QFETCH(QByteArray, content);
  QFETCH(Lines, lines);
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.txt");
  QVERIFY(WriteAll(path, content));
  const auto read = ReadDocument(path);
  QVERIFY(read.ok());
  QCOMPARE(read.value(), lines);
}

// Files of more than one read block, checked against the text-file rules
// (NUL bytes kept) applied to the whole content at once.
void PartsTest::readsLargeFilesLikeTheTextFileRules_data() {
  QTest::addColumn<QByteArray>("content");
  const qsizetype block = 1 << 20;
  const QByteArray a(block - 1, 'a');
  QTest::newRow("CR LF across a block's end") << a + "\r\nb\r\n";
  QTest::newRow("lone CR at a block's end") << a + "\rb";
  QTest::newRow("LF first in a block") << QByteArray(block, 'a') + "\nb";
  QTest::newRow("line of three and a half blocks") << QByteArray(block * 7 / 2, 'x') + "\r\ny";
  QTest::newRow("NUL in the second block")
      << QByteArray(block + 10, 'a') + QByteArray(1, '\0') + "zz\r\n";
  QTest::newRow("short lines over blocks") << QByteArray("ab\r\n\r").repeated(500'000);
}

void PartsTest::readsLargeFilesLikeTheTextFileRules() {
  QFETCH(QByteArray, content);
  QTemporaryDir dir;
  const QString path = dir.filePath("big.txt");
  QVERIFY(WriteAll(path, content));
  Lines expected;
  for (std::string_view line : lumic::text::SplitTextLines(
           std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
           lumic::text::NulByte::KeptInLine))
    expected.emplace_back(line);
  const auto read = ReadDocument(path);
  QVERIFY(read.ok());
  QCOMPARE(read.value().size(), expected.size());
  QVERIFY(read.value() == expected);
}

void PartsTest::writesCrLfAfterEveryLine() {
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.txt");
  QVERIFY(WriteAll(path, "old content that is longer"));
  QCOMPARE(WriteDocument(path, {"1`B", "", "\x8c\xff"}).error(), QString());
  QCOMPARE(ReadAll(path), QByteArray("1`B\r\n\r\n\x8c\xff\r\n"));
  QVERIFY(WriteDocument(path, {}).ok());
  QCOMPARE(ReadAll(path), QByteArray());
}

void PartsTest::failingWriteLeavesTheOldFile() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("doc.txt"));
  QVERIFY(WriteAll(dir.filePath("doc.txt/inside.txt"), "kept"));
  QVERIFY(!WriteDocument(dir.filePath("doc.txt"), {"x"}).ok());
  QCOMPARE(ReadAll(dir.filePath("doc.txt/inside.txt")), QByteArray("kept"));
  QVERIFY(!WriteDocument(dir.filePath("no/such/folder.txt"), {"x"}).ok());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void PartsTest::readingAFolderFails() {
  QTemporaryDir dir;
  const auto read = ReadDocument(dir.path());
  QVERIFY(!read.ok());
  QCOMPARE(read.error(), QStringLiteral("Cannot open file %1: it is a folder")
                             .arg(QDir::toNativeSeparators(dir.path())));
  const auto missing = ReadDocument(dir.filePath("missing.txt"));
  QVERIFY(!missing.ok());
  QVERIFY(missing.error().endsWith(QLatin1String(": No such file or directory")));
}

void PartsTest::findsGlyphText_data() {
  QTest::addColumn<Lines>("lines");
  QTest::addColumn<int>("start");
  QTest::addColumn<QByteArray>("glyphs");
  QTest::addColumn<int>("found");  // -1: none
  const Lines doc = {"1`B", "q`C5", "a`V", "q`C"};
  QTest::newRow("first match") << doc << 0 << QByteArray("q`C") << 1;
  QTest::newRow("match at start itself") << doc << 1 << QByteArray("q`C") << 1;
  QTest::newRow("after start") << doc << 2 << QByteArray("q`C") << 3;
  QTest::newRow("only before start") << doc << 1 << QByteArray("1`") << -1;
  QTest::newRow("start past the end") << doc << 4 << QByteArray("1") << -1;
  QTest::newRow("case folded both ways") << doc << 0 << QByteArray("Q`c") << 1;
  QTest::newRow("high bytes fold in Windows-1252")
      << Lines{"x\xe9y"} << 0 << QByteArray("\xc9") << 0;
  QTest::newRow("empty search text") << doc << 0 << QByteArray() << -1;
  QTest::newRow("longer than every line") << doc << 0 << QByteArray("q`C5q`C5") << -1;
}

void PartsTest::findsGlyphText() {
  QFETCH(Lines, lines);
  QFETCH(int, start);
  QFETCH(QByteArray, glyphs);
  QFETCH(int, found);
  const auto result = FindGlyphText(lines, static_cast<std::size_t>(start), glyphs.toStdString());
  QCOMPARE(result ? static_cast<int>(*result) : -1, found);
}

// A run of searches for "q`C" in one document: F is Find, N Find next, R a
// restart (new document, a key typed in the line list); `found` lists what
// each F and N found (-1: nothing), `start` the find start at the end.
void PartsTest::findAndFindNext_data() {
  QTest::addColumn<QString>("searches");
  QTest::addColumn<QList<int>>("found");
  QTest::addColumn<int>("start");
  QTest::newRow("Find again finds the same line") << "FF" << QList<int>{0, 0} << 0;
  QTest::newRow("Find next reaches every match") << "NNNN" << QList<int>{0, 2, 4, -1} << 4;
  QTest::newRow("Find next after Find") << "FN" << QList<int>{0, 2} << 2;
  QTest::newRow("Find after Find next stays") << "NNF" << QList<int>{0, 2, 2} << 2;
  QTest::newRow("nothing found keeps the place") << "NNNNNF" << QList<int>{0, 2, 4, -1, -1, 4} << 4;
  QTest::newRow("restart goes back to the top") << "NNRN" << QList<int>{0, 2, 0} << 0;
  QTest::newRow("restart after the last match") << "NNNRF" << QList<int>{0, 2, 4, 0} << 0;
}

void PartsTest::findAndFindNext() {
  QFETCH(QString, searches);
  QFETCH(QList<int>, found);
  QFETCH(int, start);
  const Lines doc = {"q`C", "1`B", "Q`C5", "a`V", "q`C"};
  lumic::editor::LineSearch search;
  QList<int> got;
  for (const QChar step : searches) {
    if (step == u'R') {
      search.restart();
      continue;
    }
    const auto result = step == u'F' ? search.find(doc, "q`C") : search.findNext(doc, "q`C");
    got << (result ? static_cast<int>(*result) : -1);
  }
  QCOMPARE(got, found);
  QCOMPARE(static_cast<int>(search.findStart()), start);
}

void PartsTest::modelShowsBytesAsWindows1252() {
  LineModel model;
  model.setLines({"a\x80", "\x8d"});
  QCOMPARE(model.rowCount(), 2);
  QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("a\u20ac"));
  QCOMPARE(model.data(model.index(1)).toString(), QString(QChar(0x8d)));
  QCOMPARE(model.data(model.index(0), Qt::SizeHintRole).toSize().height(), 31);
}

// A control byte has no glyph: its row shows the byte's control picture,
// and the line keeps the byte.
void PartsTest::modelShowsControlBytesAsPictures() {
  const std::string line("1\0q\t\x1b\x7f", 6);
  LineModel model;
  model.setLines({line});
  QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("1\u2400q\u2409\u241b\u2421"));
  QVERIFY(model.line(0) == line);
}

QTEST_MAIN(PartsTest)
#include "parts_test.moc"
