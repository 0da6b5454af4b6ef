// SPDX-License-Identifier: MIT
// Export Image as both windows run it, its dialogs answered by
// ScriptedDialogs: tall PNGs in pages, too wide ones refused, progress and
// cancel without leftovers, the file type chosen in the dialog, and nothing
// written for text without ink.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "gui/dialogs.h"
#include "gui/glyph_picture.h"
#include "gui/picture_export.h"
#include "gui/testing/picture_file.h"
#include "gui/testing/scripted_dialogs.h"

using lumic::gui::ExportPicture;
using lumic::gui::PictureMargin;
using lumic::gui::testing::PictureFileSize;
using lumic::gui::testing::ScriptedDialogs;

using Lines = std::vector<std::string>;
// QTest carries table columns as QVariant, so Lines needs a metatype before
// textWithoutInkIsNotExported can use it as a column. The macro has to stand at global scope,
// outside any namespace.
Q_DECLARE_METATYPE(Lines)

namespace {

// Hidden files are listed too, so a leftover whose name starts with a dot fails a comparison as
// well. Sorting by name keeps the expected lists independent of the file system's order.
QStringList Files(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper must return void, and a failed
// write marks the test as failed without ending the caller.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Lines of 1024 pixels: 15 to a page of at most 16,000 pixels.
constexpr int kTall = 1024;
// Twenty lines make one full page and a remainder of five.
const Lines kTwentyLines(20, "1E");

}  // namespace

// QTest runs the private slots as tests and pairs a slot with its table by name: X_data fills the
// rows, then X runs once per row. Rename both together. Each test that exports makes its own
// directory and dialogs, so no files or answers carry over.
class PictureExportTest : public QObject {
  Q_OBJECT

 private slots:
  void tallPngIsWrittenInPagesOfWholeLines();
  void tooWidePngIsRefusedBeforeStarting();
  void cancelledExportLeavesNoPagesAndTheOldOnes();
  void chosenFileTypeNamesAFileWithoutSuffix_data();
  void chosenFileTypeNamesAFileWithoutSuffix();
  void textWithoutInkIsNotExported_data();
  void textWithoutInkIsNotExported();
  void filterSuffix_data();
  void filterSuffix();
};

void PictureExportTest::tallPngIsWrittenInPagesOfWholeLines() {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  dialogs.saveAnswers = {dir.filePath("card.png")};
  dialogs.numberAnswers = {kTall};
  ExportPicture(nullptr, dialogs, "LumEdit", kTwentyLines);

  QCOMPARE(Files(dir), (QStringList{"card-001.png", "card-002.png"}));
  const int margin = PictureMargin(kTall);
  const QSize first = PictureFileSize(dir.filePath("card-001.png"));
  const QSize second = PictureFileSize(dir.filePath("card-002.png"));
  // Fifteen lines take 15,360 pixels, leaving 640 for the two margins; a sixteenth would make
  // 16,384 and pass the limit.
  QCOMPARE(first.height(), 15 * kTall + 2 * margin);
  QVERIFY(first.height() <= lumic::gui::kMaxPngSide);
  // The last page is only as tall as its five lines need, with both margins of its own.
  QCOMPARE(second.height(), 5 * kTall + 2 * margin);
  QCOMPARE(second.width(), first.width());
  QVERIFY(dialogs.of("error").empty());
  // One progress over the lines, measured and drawn, to the end.
  QCOMPARE(dialogs.of("progress").size(), std::size_t{1});
  // Twenty lines measured and twenty drawn make 40 steps. A run that stops early shows at the back
  // of the list, as 37 does in the cancelled export.
  QCOMPARE(dialogs.progressSteps.front(), std::int64_t{40});
  QCOMPARE(dialogs.progressSteps.back(), std::int64_t{40});
}

void PictureExportTest::tooWidePngIsRefusedBeforeStarting() {
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  dialogs.saveAnswers = {dir.filePath("wide.png")};
  dialogs.numberAnswers = {kTall};
  // A single line keeps the height within one page, so only the width can be the cause of the
  // refusal.
  ExportPicture(nullptr, dialogs, "LumEdit", {std::string(80, '1')});
  QCOMPARE(dialogs.of("error").size(), std::size_t{1});
  // The message must give the limit in plain digits, without a group separator, to match.
  QVERIFY2(dialogs.of("error").front().text.contains(QString::number(lumic::gui::kMaxPngSide)),
           qPrintable(dialogs.of("error").front().text));
  QVERIFY(Files(dir).isEmpty());

  // An SVG has no such limit.
  dialogs.saveAnswers = {dir.filePath("wide.svg")};
  dialogs.numberAnswers = {kTall};
  ExportPicture(nullptr, dialogs, "LumEdit", {std::string(80, '1')});
  // The same dialogs object records both exports, so a count still at one means the SVG added no
  // error.
  QCOMPARE(dialogs.of("error").size(), std::size_t{1});
  QVERIFY(PictureFileSize(dir.filePath("wide.svg")).width() > lumic::gui::kMaxPngSide);
}

// Cancelled while the second page is drawn: the first page, already
// written, is not left behind, and a page of an earlier export that had
// its name is untouched.
void PictureExportTest::cancelledExportLeavesNoPagesAndTheOldOnes() {
  QTemporaryDir dir;
  // This takes the very name the new export's first page would get.
  Write(dir.filePath("card-001.png"), "old page");
  ScriptedDialogs dialogs;
  dialogs.saveAnswers = {dir.filePath("card.png")};
  dialogs.numberAnswers = {kTall};
  // Measuring takes steps 1 to 20 and the first page's fifteen lines end at step 35, so 37 falls
  // on the second page's second line. A value of 35 or less would not reach that page.
  dialogs.cancelProgressAt = 20 + 17;  // measured, then drawn
  ExportPicture(nullptr, dialogs, "LumEdit", kTwentyLines);
  QCOMPARE(Files(dir), QStringList{"card-001.png"});
  QCOMPARE(Read(dir.filePath("card-001.png")), QByteArray("old page"));
  QCOMPARE(dialogs.progressSteps.back(), std::int64_t{37});
  QVERIFY(dialogs.of("error").empty());
}

void PictureExportTest::chosenFileTypeNamesAFileWithoutSuffix_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("written");
  QTest::newRow("svg chosen, no suffix") << "SVG image (*.svg)"
                                         << "card"
                                         << "card.svg";
  QTest::newRow("png chosen, no suffix") << "PNG image (*.png)"
                                         << "card"
                                         << "card.png";
  // A typed suffix wins over the chosen type, and its upper or lower case is kept.
  QTest::newRow("svg chosen, .png typed") << "SVG image (*.svg)"
                                          << "card.png"
                                          << "card.png";
  QTest::newRow("png chosen, .SVG typed") << "PNG image (*.png)"
                                          << "card.SVG"
                                          << "card.SVG";
}

void PictureExportTest::chosenFileTypeNamesAFileWithoutSuffix() {
  QFETCH(QString, filter);
  QFETCH(QString, name);
  QFETCH(QString, written);
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  dialogs.saveAnswers = {dir.filePath(name)};
  dialogs.saveFilterAnswers = {filter};
  dialogs.numberAnswers = {32};
  ExportPicture(nullptr, dialogs, "LumTrans", {"1E", "5EtE7T`V"});
  QVERIFY(dialogs.of("error").empty());
  QCOMPARE(Files(dir), QStringList{written});
  // Of the type its suffix names: read back as such.
  QCOMPARE(PictureFileSize(dir.filePath(written)).height(), 2 * 32 + 2 * PictureMargin(32));
}

void PictureExportTest::textWithoutInkIsNotExported_data() {
  QTest::addColumn<Lines>("lines");
  QTest::newRow("no lines") << Lines{};
  QTest::newRow("an empty line") << Lines{""};
  QTest::newRow("blanks and empty lines") << Lines{"  ", "", " "};
}

// No answers are scripted: the export must notice the lack of ink before it asks for a file or a
// size, so the message is the only dialog shown.
void PictureExportTest::textWithoutInkIsNotExported() {
  QFETCH(Lines, lines);
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  ExportPicture(nullptr, dialogs, "LumTrans", lines);
  QCOMPARE(dialogs.shown.size(), std::size_t{1});
  QCOMPARE(dialogs.shown.front().kind, QStringLiteral("information"));
  QCOMPARE(dialogs.shown.front().text, QStringLiteral("There is nothing to export."));
  QCOMPARE(dialogs.unexpected, 0);
  QVERIFY(Files(dir).isEmpty());
}

// An entry yields a suffix only when it has one pattern with a literal ending; otherwise the
// result is empty. Without parentheses the whole entry is taken as the pattern.
void PictureExportTest::filterSuffix_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("suffix");
  QTest::newRow("one pattern") << "SVG image (*.svg)"
                               << "svg";
  QTest::newRow("all files") << "All files (*)"
                             << "";
  QTest::newRow("several patterns") << "Images (*.png *.svg)"
                                    << "";
  QTest::newRow("a wildcard suffix") << "Backups (*.b*)"
                                     << "";
  QTest::newRow("no parentheses") << "*.txt"
                                  << "txt";
}

void PictureExportTest::filterSuffix() {
  QFETCH(QString, entry);
  QFETCH(QString, suffix);
  QCOMPARE(lumic::gui::FilterSuffix(entry), suffix);
}

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
