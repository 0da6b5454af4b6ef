// SPDX-License-Identifier: MIT
// LumEdit's Export Image and Import Unicode, driven through the real window:
// the menu actions, files in a temporary folder, dialogs answered by
// ScriptedDialogs.
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "editor/window/editor_window.h"
#include "gui/glyph_picture.h"
#include "gui/testing/picture_file.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"

using lumic::editor::EditorWindow;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using lumic::testsupport::ReadAll;
using Lines = std::vector<std::string>;

// Tests put the answers for the coming dialogs into dialogs_, trigger a menu action, and then read
// from dialogs_->of() which dialogs were shown and what they said. The answers must be set first,
// because the action runs through its dialogs before trigger() returns. The window's lines, file
// name and modified flag, with the files in the folder, show the outcome.
class PictureAndImportTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void menuHoldsTheCommands();
  void exportImageDrawsTheDocument_data();
  void exportImageDrawsTheDocument();
  void exportImageStopsWhenADialogIsCancelled_data();
  void exportImageStopsWhenADialogIsCancelled();
  void exportImageRefusesOtherSuffixes();
  void exportImageTakesTheChosenFileType();
  void failingExportImageKeepsTheOldFile();

  void importReadsUnicodeIntoAnUntitledDocument();
  void importAsksTheSaveQuestionFirst();
  void failingImportKeepsTheDocument();
  void importKeepsWhatFollowsANul();

 private:
  void start(const QByteArray& documentBytes);
  // Fires the action by its object name without opening a menu. Whether a user can reach it there
  // is left to menuHoldsTheCommands.
  void trigger(const char* name) { action(name)->trigger(); }

  QLineEdit* textLine_ = nullptr;
};

void PictureAndImportTest::init() { setUpFixture(); }

void PictureAndImportTest::cleanup() { tearDownFixture(); }

// Takes raw bytes, line ends included, so a test sets exactly what the file holds. It must run
// before textLine_ is used.
void PictureAndImportTest::start(const QByteArray& documentBytes) {
  openWindow(file("doc.txt", documentBytes));
  textLine_ = window_->findChild<QLineEdit*>("TextLine");
  QVERIFY(textLine_);
}

void PictureAndImportTest::menuHoldsTheCommands() {
  start("1E\r\n");
  // This local name hides the fixture's file() for the rest of the function, so the document has
  // to be written before it, as start() does.
  const QList<QAction*> file = window_->findChild<QMenu*>("MFile")->actions();
  for (const char* name : {"MExportImage", "MImportUnicode"}) {
    auto* action = window_->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action && file.contains(action), name);
  }
  QCOMPARE(window_->findChild<QAction*>("MExportImage")->text(),
           QStringLiteral("Export I&mage..."));
  QCOMPARE(window_->findChild<QAction*>("MImportUnicode")->text(),
           QStringLiteral("&Import Unicode..."));
}

void PictureAndImportTest::exportImageDrawsTheDocument_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("modified");
  // The suffix of the name picks the format. The modified row is there because an export must
  // neither save the document nor clear its flag.
  QTest::newRow("png") << "card.png" << false;
  QTest::newRow("svg, document modified") << "card.svg" << true;
}

void PictureAndImportTest::exportImageDrawsTheDocument() {
  QFETCH(QString, name);
  QFETCH(bool, modified);
  // "tinco", an empty line, "namarie".
  start("1`B5a`N\r\n\r\n5EtE7T`V\r\n");
  if (modified) {
    QTest::keyClick(textLine_, Qt::Key_A);
    QVERIFY(window_->isModified());
  }
  // Recorded after the optional key press, so the comparison at the end is with the edited
  // document.
  const Lines document = window_->lines();
  const QString fileName = window_->fileName();
  const QString target = dir_->filePath(name);
  dialogs_->saveAnswers = {target};
  dialogs_->numberAnswers = {40};
  trigger("MExportImage");

  QCOMPARE(dialogs_->of("number").size(), std::size_t{1});
  QCOMPARE(dialogs_->of("number").front().text,
           QStringLiteral("Height of a line in pixels: [64, 8, 1024]"));
  QCOMPARE(dialogs_->of("save").front().file.filter,
           QStringLiteral("PNG image (*.png);;SVG image (*.svg)"));
  const QSize size = lumic::gui::testing::PictureFileSize(target);
  QVERIFY(size.isValid());
  // Three bands of 40 pixels and the margins.
  QCOMPARE(size.height(), 3 * 40 + 2 * lumic::gui::PictureMargin(40));
  // Wider than the two margins alone, so there is room for glyphs between them. The empty second
  // line counts in the height: three bands of 40 make 120 before the margins.
  QVERIFY(size.width() > 2 * lumic::gui::PictureMargin(40));
  QCOMPARE(window_->lines(), document);
  QCOMPARE(window_->isModified(), modified);
  // The document keeps its own name. If it took the picture's, the next Save would write the text
  // over the picture.
  QCOMPARE(window_->fileName(), fileName);
}

void PictureAndImportTest::exportImageStopsWhenADialogIsCancelled_data() {
  QTest::addColumn<bool>("cancelFileDialog");
  QTest::newRow("file dialog cancelled") << true;
  QTest::newRow("line height cancelled") << false;
}

void PictureAndImportTest::exportImageStopsWhenADialogIsCancelled() {
  QFETCH(bool, cancelFileDialog);
  start("1E\r\n");
  const QString target = dir_->filePath("card.png");
  // An empty file name stands for a cancelled file dialog, and an empty optional for a cancelled
  // number dialog.
  dialogs_->saveAnswers = {cancelFileDialog ? QString() : target};
  if (!cancelFileDialog) dialogs_->numberAnswers = {std::nullopt};
  trigger("MExportImage");
  // The file dialog comes first: cancelled there, the line height is not asked for at all,
  // otherwise it is asked once. Either way no file and no error message may result.
  QCOMPARE(dialogs_->of("number").size(), static_cast<std::size_t>(cancelFileDialog ? 0 : 1));
  QVERIFY(!QFile::exists(target));
  QVERIFY(dialogs_->of("error").empty());
}

void PictureAndImportTest::exportImageRefusesOtherSuffixes() {
  start("1E\r\n");
  const QString target = dir_->filePath("card.jpg");
  dialogs_->saveAnswers = {target};
  trigger("MExportImage");
  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  // The message has to name the suffixes that are accepted, so the user can correct the name.
  QVERIFY(dialogs_->of("error").front().text.contains(QLatin1String(".png or .svg")));
  QVERIFY(!QFile::exists(target));
}

// "SVG image" chosen in the dialog and a name typed without a suffix: an
// SVG named so.
void PictureAndImportTest::exportImageTakesTheChosenFileType() {
  start("1E\r\n5EtE7T`V\r\n");
  dialogs_->saveAnswers = {dir_->filePath("card")};
  dialogs_->saveFilterAnswers = {QStringLiteral("SVG image (*.svg)")};
  dialogs_->numberAnswers = {40};
  trigger("MExportImage");
  QVERIFY(dialogs_->of("error").empty());
  // Neither the bare name nor the PNG may appear, so the suffix must come from the chosen file
  // type before anything is written.
  QVERIFY(!QFile::exists(dir_->filePath("card")));
  QVERIFY(!QFile::exists(dir_->filePath("card.png")));
  // Two lines of 40 pixels make 80, plus the margin above and below.
  QCOMPARE(lumic::gui::testing::PictureFileSize(dir_->filePath("card.svg")).height(),
           2 * 40 + 2 * lumic::gui::PictureMargin(40));
  // Looks at the content as well, since a PNG stored under an .svg name would pass the checks on
  // names.
  QVERIFY(ReadAll(dir_->filePath("card.svg")).startsWith("<?xml"));
}

void PictureAndImportTest::failingExportImageKeepsTheOldFile() {
  // A folder stands where the picture should go, so writing the file must fail. The file inside
  // shows that the export did not clear the folder away to make room.
  QVERIFY(QDir(dir_->path()).mkpath("taken.png"));
  const QString keep = file("taken.png/keep.txt", "kept");
  start("1E\r\n");
  dialogs_->saveAnswers = {dir_->filePath("taken.png")};
  dialogs_->numberAnswers = {64};
  trigger("MExportImage");
  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  QVERIFY(dialogs_->of("error").front().text.contains(dir_->filePath("taken.png")));
  QCOMPARE(ReadAll(keep), QByteArray("kept"));
  QVERIFY(!window_->isModified());
}

// The bytes are written out: "tinco" as the translator writes it (a letter
// sign), "elen" on carriers, a numeral, and a character with neither a glyph
// nor a Windows-1252 byte.
void PictureAndImportTest::importReadsUnicodeIntoAnUntitledDocument() {
  // The old text makes it visible that the import replaces the document and does not add to it.
  start("old\r\n");
  const QByteArray unicode =
      "\xEF\xBB\xBF"                                          // byte-order mark
      "\xEE\x80\x80\xEE\x81\x84\xEE\x80\x90\xEE\x80\x82\r\n"  // U+E000 U+E044 U+E010 U+E002
      "\xEE\x80\xAE\xEE\x81\x86\r\n"                          // U+E02E U+E046
      "\xEE\x81\xB1 \xE4\xB8\xAD\r\n";                        // U+E071, blank, U+4E2D
  const QString source = file("unicode.txt", unicode);
  dialogs_->openAnswers = {source};
  trigger("MImportUnicode");

  // On the first line U+E000, U+E044, U+E010 and U+E002 become 1, T, 5 and a. On the third, U+E071
  // becomes the byte BF, the blank stays, and U+4E2D is dropped. The byte-order mark is neither
  // stored nor counted, so the message speaks of 1 character, and the last line end adds no fourth
  // line.
  QCOMPARE(window_->lines(), (Lines{"1T5a", "`V", "\xBF "}));
  QVERIFY(window_->fileName().isEmpty());
  QVERIFY(window_->isModified());
  QCOMPARE(window_->currentLine(), 0);
  QCOMPARE(dialogs_->of("information").size(), std::size_t{1});
  QCOMPARE(dialogs_->of("information").front().text,
           QStringLiteral("1 character without a glyph was left out."));

  // Save asks for a name: the Unicode file is never overwritten.
  dialogs_->saveAnswers = {QString()};
  trigger("MSave");
  QCOMPARE(dialogs_->of("save").size(), std::size_t{1});
  QCOMPARE(ReadAll(source), unicode);
}

void PictureAndImportTest::importAsksTheSaveQuestionFirst() {
  start("1E\r\n");
  QTest::keyClick(textLine_, Qt::Key_A);
  const Lines edited = window_->lines();
  dialogs_->questionAnswers = {QMessageBox::Cancel};
  trigger("MImportUnicode");
  QCOMPARE(dialogs_->of("question").size(), std::size_t{1});
  // The save question comes before the file dialog, so Cancel must end the command before a file
  // is asked for.
  QVERIFY(dialogs_->of("open").empty());
  QCOMPARE(window_->lines(), edited);
}

void PictureAndImportTest::failingImportKeepsTheDocument() {
  start("1E\r\n");
  const QString name = window_->fileName();
  // A folder cannot be read as a file, which makes the import fail after a name was chosen. Lines,
  // name and flag must then be as before, so the document may be replaced only once reading has
  // succeeded.
  QVERIFY(QDir(dir_->path()).mkpath("folder.txt"));
  dialogs_->openAnswers = {dir_->filePath("folder.txt")};
  trigger("MImportUnicode");
  QCOMPARE(dialogs_->of("error").size(), std::size_t{1});
  QCOMPARE(window_->lines(), (Lines{"1E"}));
  QCOMPARE(window_->fileName(), name);
  QVERIFY(!window_->isModified());
}

// A NUL in the Unicode file is a character like the others: it and what
// follows it, on its line and after, come into the document.
void PictureAndImportTest::importKeepsWhatFollowsANul() {
  start("old\r\n");
  // The length is passed because a QByteArray made from the literal alone would end at the NUL.
  // The expected line below needs its length of 3 for the same reason.
  const QByteArray unicode(
      "\xEE\x80\x80\0\xEE\x80\x82\r\n"  // U+E000 NUL U+E002
      "\xEE\x80\xAE\r\n",               // U+E02E
      12);
  dialogs_->openAnswers = {file("unicode.txt", unicode)};
  trigger("MImportUnicode");
  QCOMPARE(window_->lines(), (Lines{std::string("1\0a", 3), "`"}));
  // The NUL is stored as it is and does not count as a character left out, so no message appears.
  QVERIFY(dialogs_->of("information").empty());
}

QTEST_MAIN(PictureAndImportTest)
#include "picture_and_import_test.moc"
