// SPDX-License-Identifier: MIT
// LumEdit's Print command through the real window: the menu action, the
// document from a file in a temporary folder, the print dialog answered by
// ScriptedDialogs, and either recorded jobs or a real PDF read back with
// poppler's pdftotext and pdfinfo.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/printing.h"
#include "editor/window/tests/documents.h"
#include "gui/cp1252_qt.h"
#include "gui/tengwar_font.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"

using lumic::editor::EditorWindow;
using lumic::editor::LatinToGlyphLine;
using lumic::gui::testing::WindowFixture;
using lumic::testsupport::FilesUnder;
using lumic::testsupport::ReadAll;
using Lines = std::vector<std::string>;
using lumic::editor::testing::CrLf;
using lumic::editor::testing::Encoded;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(QMarginsF)

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// `count` different lines of plain tengwar (glyph codes that pdftotext reads
// back as they are): the line's number in base 16, one tengwa a digit, after
// a fixed first tengwa. With `digits` false no line holds a digit's code, so
// that a page number would stand out.
Lines Numbered(int count, bool digits = true) {
  const char* tengwar = digits ? "1qaz2wsx3edc4rfv" : "qazwsxedcrfvtgby";
  Lines lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string line = digits ? "5" : "h";
    for (int n = i; n > 0 || line.size() == 1; n /= 16) line += tengwar[n % 16];
    lines.push_back(line);
  }
  return lines;
}

// The standard output of a command-line tool, or nothing when it could not
// run or failed.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return process.readAllStandardOutput();
}

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// A word of a PDF as pdftotext finds it: its text, its page (from 0) and
// its box in points from the page's top left corner.
struct WordBox {
  QString text;
  int page;
  double xMin, yMin, xMax, yMax;
  double height() const { return yMax - yMin; }
};

// Every word of the PDF, page numbers and all.
std::optional<std::vector<WordBox>> PdfWords(const QString& pdf) {
  const std::optional<QByteArray> html =
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!html) return std::nullopt;
  static const QRegularExpression item(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<WordBox> words;
  int page = -1;
  for (const auto& match : item.globalMatch(QString::fromUtf8(*html))) {
    if (match.captured(0) == QLatin1String("<page ")) {
      ++page;
      continue;
    }
    words.push_back({match.captured(5), page, match.captured(1).toDouble(),
                     match.captured(2).toDouble(), match.captured(3).toDouble(),
                     match.captured(4).toDouble()});
  }
  return words;
}

QStringList Texts(const std::vector<WordBox>& words) {
  QStringList texts;
  for (const WordBox& word : words) texts << word.text;
  return texts;
}

// The rows of text of the PDF, in order, pages one after another; empty
// rows left out.
std::optional<QStringList> PdfRows(const QString& pdf) {
  const std::optional<QByteArray> text =
      Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!text) return std::nullopt;
  static const QRegularExpression breaks(QStringLiteral("[\\n\\f]"));
  return QString::fromUtf8(*text).split(breaks, Qt::SkipEmptyParts);
}

// How many rows of text each page of the PDF holds.
std::optional<QList<int>> PdfRowsPerPage(const QString& pdf) {
  const std::optional<QByteArray> text =
      Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!text) return std::nullopt;
  QList<int> counts;
  // pdftotext ends every page with a form feed.
  const QStringList pages = QString::fromUtf8(*text).split(QLatin1Char('\f'));
  for (qsizetype i = 0; i + 1 < pages.size(); ++i)
    counts << static_cast<int>(pages[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
  return counts;
}

std::optional<int> PdfPages(const QString& pdf) {
  const std::optional<QByteArray> info = Run(QStringLiteral("pdfinfo"), {pdf});
  if (!info) return std::nullopt;
  static const QRegularExpression pages(QStringLiteral("\\nPages: +(\\d+)\\n"));
  const auto match = pages.match(QString::fromUtf8(*info));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

// The PDF's title, as pdfinfo reads it from the document's information.
std::optional<QString> PdfTitle(const QString& pdf) {
  const std::optional<QByteArray> info = Run(QStringLiteral("pdfinfo"), {pdf});
  if (!info) return std::nullopt;
  static const QRegularExpression title(QStringLiteral("(?:^|\\n)Title: +([^\\n]*)\\n"));
  const auto match = title.match(QString::fromUtf8(*info));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

// The printing font's metrics in points: on a device of 72 dots per inch.
QFontMetricsF PointMetrics() {
  QFont font = lumic::gui::TengwarFont(19);
  font.setPointSizeF(lumic::editor::kPrintPointSize);
  static QImage pointDevice = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    return image;
  }();
  return QFontMetricsF(font, &pointDevice);
}

// Records the jobs instead of printing them; reports each job's lines as
// printed at once, and stops when the progress says so.
class RecordingPrintJobs final : public lumic::editor::PrintJobs {
 public:
  struct Job {
    QString name;
    int copyCount;  // the printer's, which must not multiply the job again
    int copies;     // in the job
    Lines lines;
  };
  std::vector<Job> jobs;
  lumic::editor::PrintOutcome print(const Lines& lines, int copies, QPrinter& printer,
                                    const lumic::editor::PrintProgress& progress) override {
    jobs.push_back({printer.docName(), printer.copyCount(), copies, lines});
    const bool goOn = progress(static_cast<std::int64_t>(lines.size()) * copies);
    return {!goOn, {}};
  }
};

}  // namespace

class PrintingTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void printsOneJobPerCopy_data();
  void printsOneJobPerCopy();
  void printsToPdf();
  void printsAtTheSizeTheScreenShows_data();
  void printsAtTheSizeTheScreenShows();
  void printingToAFileKeepsTheJobTitleAndEveryCopy_data();
  void printingToAFileKeepsTheJobTitleAndEveryCopy();
  void failedPrintSaysWhy_data();
  void failedPrintSaysWhy();

  void printsEveryLine_data();
  void printsEveryLine();
  void printsNoPageNumbers();
  void printsWithinTheChosenMargins_data();
  void printsWithinTheChosenMargins();
  void wrapsALineWiderThanThePage_data();
  void wrapsALineWiderThanThePage();
  void showsProgressAndCancels_data();
  void showsProgressAndCancels();
  void printsThePagesChosen_data();
  void printsThePagesChosen();

 private:
  void start(const Lines& lines);
  // Points the window's printer at `name` in the test's folder, as a PDF.
  QString printToPdf(const QString& name);
};

void PrintingTest::init() { setUpFixture(); }

void PrintingTest::cleanup() { tearDownFixture(); }

void PrintingTest::start(const Lines& lines) { openWindow(file("doc.txt", CrLf(lines))); }

QString PrintingTest::printToPdf(const QString& name) {
  const QString pdf = path(name);
  window_->printer().setOutputFormat(QPrinter::PdfFormat);
  window_->printer().setOutputFileName(pdf);
  return pdf;
}

// --- Jobs ---------------------------------------------------------------------

void PrintingTest::printsOneJobPerCopy_data() {
  QTest::addColumn<std::optional<int>>("copies");
  QTest::addColumn<std::optional<int>>("cancelAt");  // the step of the progress
  QTest::addColumn<int>("jobs");
  QTest::newRow("3 copies") << std::optional<int>(3) << std::optional<int>() << 3;
  QTest::newRow("0 copies") << std::optional<int>(0) << std::optional<int>() << 0;
  QTest::newRow("cancelled") << std::optional<int>() << std::optional<int>() << 0;
  QTest::newRow("3 copies, cancelled in the second")
      << std::optional<int>(3) << std::optional<int>(4) << 2;
}

void PrintingTest::printsOneJobPerCopy() {
  QFETCH(std::optional<int>, copies);
  QFETCH(std::optional<int>, cancelAt);
  QFETCH(int, jobs);
  const Lines lines = Encoded({"tinco", "parma"});
  start(lines);
  RecordingPrintJobs recorder;
  window_->setPrintJobs(recorder);
  dialogs_->printAnswers = {copies};
  if (cancelAt) dialogs_->cancelProgressAt = *cancelAt;
  action("MPrint")->trigger();

  QCOMPARE(static_cast<int>(recorder.jobs.size()), jobs);
  for (const auto& job : recorder.jobs) {
    QCOMPARE(job.name, QStringLiteral("Lumic text"));
    QCOMPARE(job.copyCount, 1);
    QCOMPARE(job.copies, 1);
    QCOMPARE(job.lines, lines);
  }
  // One progress for all the jobs, counting the lines of every copy.
  if (jobs > 0) {
    std::vector<std::int64_t> steps = {2 * *copies};
    for (int job = 1; job <= jobs; ++job) steps.push_back(2 * job);
    QCOMPARE(dialogs_->progressSteps, steps);
  } else {
    QVERIFY(dialogs_->of("progress").empty());
  }
  QVERIFY(dialogs_->of("error").empty());
}

void PrintingTest::printsToPdf() {
  QVERIFY2(HavePoppler(),
           "pdftotext is missing: scripts/install-deps.sh installs it (poppler-utils)");
  const Lines lines = {"1`B5`V", "q`C"};
  start(lines);
  const QString pdf = printToPdf("out.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  const std::optional<QStringList> rows = PdfRows(pdf);
  QVERIFY(rows);
  QCOMPARE(*rows, QStringList({"1`B5`V", "q`C"}));
}

// The glyphs reach the paper as large as the line list shows them: 19
// pixels of a 96 dpi screen, 14.25 points, whatever the printer's
// resolution. pdftotext's word boxes are as high as the font's ascent and
// descent at the size the glyphs were set in.
void PrintingTest::printsAtTheSizeTheScreenShows_data() {
  QTest::addColumn<int>("dpi");
  QTest::newRow("1200 dpi") << 1200;
  QTest::newRow("300 dpi") << 300;
  QTest::newRow("96 dpi") << 96;
}

void PrintingTest::printsAtTheSizeTheScreenShows() {
  QFETCH(int, dpi);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  const Lines lines = {"1`B5`V", "q`C"};
  start(lines);
  const QString pdf = printToPdf("out.pdf");
  window_->printer().setResolution(dpi);
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  const QFontMetricsF metrics = PointMetrics();
  const double expected = metrics.ascent() + metrics.descent();
  QVERIFY(expected > 10);

  const std::optional<std::vector<WordBox>> words = PdfWords(pdf);
  QVERIFY(words);
  QCOMPARE(Texts(*words).join(QLatin1Char(' ')), QStringLiteral("1`B5`V q`C"));
  for (const WordBox& word : *words)
    QVERIFY2(qAbs(word.height() - expected) < expected * 0.1,
             qPrintable(QStringLiteral("\"%1\" is %2 pt high, not %3")
                            .arg(word.text)
                            .arg(word.height())
                            .arg(expected)));
}

// A printer that writes a file gets one job holding every copy, each from a
// new page (one job per copy would leave only the last in the file), and
// the job's name as the file's title, whatever the printer was called
// before.
void PrintingTest::printingToAFileKeepsTheJobTitleAndEveryCopy_data() {
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<int>("copies");
  QTest::addColumn<int>("pagesOfOneCopy");
  QTest::newRow("1 copy") << 2 << 1 << 1;
  QTest::newRow("3 copies") << 2 << 3 << 1;
  QTest::newRow("2 copies of several pages") << 150 << 2 << 5;
}

void PrintingTest::printingToAFileKeepsTheJobTitleAndEveryCopy() {
  QFETCH(int, lineCount);
  QFETCH(int, copies);
  QFETCH(int, pagesOfOneCopy);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  const Lines lines = Numbered(lineCount);
  start(lines);
  // One copy first: the pages and rows that every copy must repeat.
  const QString one = printToPdf("one.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  QCOMPARE(PdfPages(one), std::optional<int>(pagesOfOneCopy));
  const std::optional<QStringList> rowsOfOne = PdfRows(one);
  QVERIFY(rowsOfOne);
  QStringList rows;
  for (const std::string& line : lines) rows << QString::fromStdString(line);
  QCOMPARE(*rowsOfOne, rows);

  const QString pdf = printToPdf("copies.pdf");
  window_->printer().setDocName(QStringLiteral("doc.txt"));
  dialogs_->printAnswers = {copies};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  QCOMPARE(PdfTitle(pdf), std::optional<QString>(QStringLiteral("Lumic text")));
  QCOMPARE(PdfPages(pdf), std::optional<int>(pagesOfOneCopy * copies));
  QStringList every;
  for (int copy = 0; copy < copies; ++copy) every += *rowsOfOne;
  QCOMPARE(PdfRows(pdf), std::optional<QStringList>(every));
}

// A print that fails says where it went and why.
void PrintingTest::failedPrintSaysWhy_data() {
  QTest::addColumn<QString>("output");  // the printer's file; "" for none
  QTest::addColumn<QString>("message");
  QTest::newRow("a file in a missing folder")
      << "missing/out.pdf"
      << QStringLiteral("Cannot print to the file \"%1\": No such file or directory");
  QTest::newRow("no printer at all")
      << "" << QStringLiteral("Cannot print: no printer is installed.");
}

void PrintingTest::failedPrintSaysWhy() {
  QFETCH(QString, output);
  QFETCH(QString, message);
  if (output.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
    QSKIP("this system has a printer");
  start(Encoded({"tinco"}));
  const QString where = output.isEmpty() ? output : path(output);
  window_->printer().setOutputFormat(QPrinter::PdfFormat);
  window_->printer().setOutputFileName(where);
  dialogs_->printAnswers = {2};
  action("MPrint")->trigger();

  const auto errors = dialogs_->of("error");
  QCOMPARE(errors.size(), std::size_t{1});
  QCOMPARE(errors[0].title, QStringLiteral("Lumic Text Editor"));
  QCOMPARE(errors[0].text, message.contains("%1") ? message.arg(where) : message);
}

// --- What reaches the paper -----------------------------------------------------

// Every line reaches the paper, in order, one row each, however long the
// document: a document laid out as a whole once ran past the coordinates a
// layout can hold at a printer's resolution and came out blank.
void PrintingTest::printsEveryLine_data() {
  QTest::addColumn<int>("lineCount");
  QTest::newRow("3 lines") << 3;
  QTest::newRow("120,000 lines") << 120'000;
}

void PrintingTest::printsEveryLine() {
  QFETCH(int, lineCount);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  const Lines lines = Numbered(lineCount);
  start(lines);
  const QString pdf = printToPdf("out.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  const std::optional<QStringList> rows = PdfRows(pdf);
  QVERIFY(rows);
  QCOMPARE(rows->size(), lineCount);
  for (int i = 0; i < lineCount; ++i)
    QCOMPARE((*rows)[i], QString::fromStdString(lines[static_cast<std::size_t>(i)]));
  // Page by page, each page but the last as full as the first.
  const std::optional<QList<int>> rowsPerPage = PdfRowsPerPage(pdf);
  QVERIFY(rowsPerPage && !rowsPerPage->isEmpty());
  QCOMPARE(PdfPages(pdf), std::optional<int>(static_cast<int>(rowsPerPage->size())));
  const int full = rowsPerPage->front();
  QVERIFY(full > 20 || rowsPerPage->size() == 1);
  QCOMPARE(rowsPerPage->size(), (lineCount + full - 1) / full);
  for (int page = 0; page + 1 < rowsPerPage->size(); ++page) QCOMPARE((*rowsPerPage)[page], full);
}

// Nothing but the document on the paper: no page number (which came out in
// the Tengwar font, as a stray letter).
void PrintingTest::printsNoPageNumbers() {
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  const Lines lines = Numbered(150, false);
  start(lines);
  const QString pdf = printToPdf("out.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();

  const std::optional<std::vector<WordBox>> words = PdfWords(pdf);
  QVERIFY(words);
  QVERIFY(words->back().page >= 2);
  QStringList expected;
  for (const auto& line : lines) expected << QString::fromStdString(line);
  QCOMPARE(Texts(*words), expected);
}

// The margins chosen in Print setup are the margins on the paper: the first
// row starts at the top left corner inside them, and rows fill the page down
// to the bottom margin.
void PrintingTest::printsWithinTheChosenMargins_data() {
  QTest::addColumn<bool>("chosen");        // false: as the window starts
  QTest::addColumn<QMarginsF>("margins");  // millimetres: left, top, right, bottom
  QTest::newRow("50 mm all round") << true << QMarginsF(50, 50, 50, 50);
  QTest::newRow("20 mm all round") << true << QMarginsF(20, 20, 20, 20);
  QTest::newRow("each its own") << true << QMarginsF(35, 12, 8, 60);
  QTest::newRow("none") << true << QMarginsF(0, 0, 0, 0);
  QTest::newRow("none chosen: 20 mm") << false << QMarginsF(20, 20, 20, 20);
}

void PrintingTest::printsWithinTheChosenMargins() {
  QFETCH(bool, chosen);
  QFETCH(QMarginsF, margins);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  start(Numbered(200));
  const QString pdf = printToPdf("out.pdf");
  QPrinter& printer = window_->printer();
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (chosen) QVERIFY(printer.setPageMargins(margins, QPageLayout::Millimeter));
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  const std::optional<std::vector<WordBox>> words = PdfWords(pdf);
  QVERIFY(words && !words->empty());
  const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
  const double left = margins.left() * kPointsPerMm, top = margins.top() * kPointsPerMm;
  const double right = page.width() - margins.right() * kPointsPerMm;
  const double bottom = page.height() - margins.bottom() * kPointsPerMm;
  double xMin = page.width(), yMin = page.height(), xMax = 0, yMax = 0;
  for (const WordBox& word : *words) {
    if (word.page != 0) continue;
    xMin = std::min(xMin, word.xMin);
    yMin = std::min(yMin, word.yMin);
    xMax = std::max(xMax, word.xMax);
    yMax = std::max(yMax, word.yMax);
  }
  const QString box =
      QStringLiteral("text from (%1, %2) to (%3, %4) pt, inside (%5, %6) to (%7, %8)")
          .arg(xMin)
          .arg(yMin)
          .arg(xMax)
          .arg(yMax)
          .arg(left)
          .arg(top)
          .arg(right)
          .arg(bottom);
  // A glyph's ink may start a little right of its origin.
  QVERIFY2(xMin >= left - 0.5 && xMin < left + 3, qPrintable(box));
  QVERIFY2(qAbs(yMin - top) < 1, qPrintable(box));
  QVERIFY2(xMax <= right + 0.5, qPrintable(box));
  QVERIFY2(yMax <= bottom + 0.5 && yMax > bottom - PointMetrics().lineSpacing(), qPrintable(box));
}

// A line wider than the page goes on in the rows below, at blanks where it
// has them, so that every glyph reaches the paper.
void PrintingTest::wrapsALineWiderThanThePage_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("words");
  QTest::newRow("words between blanks") << "1qaz2wsx" << 150;
  QTest::newRow("one word") << "1qaz2wsx" << 1;
  QTest::newRow("a word longer than a row") << QString(600, 'q') << 1;
  // Longer than what is laid out at once.
  QTest::newRow("13,500 glyphs of words") << "1qaz2wsx" << 1500;
  QTest::newRow("a word of 10,000 glyphs") << QString(10'000, 'q') << 1;
}

void PrintingTest::wrapsALineWiderThanThePage() {
  QFETCH(QString, word);
  QFETCH(int, words);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  QStringList text;
  for (int i = 0; i < words; ++i) text << word;
  const std::string line = text.join(QLatin1Char(' ')).toStdString();
  start({line, "zzz"});
  const QString pdf = printToPdf("out.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();

  const std::optional<std::vector<WordBox>> printed = PdfWords(pdf);
  QVERIFY(printed);
  const double right = window_->printer().pageLayout().paintRect(QPageLayout::Point).right();
  QStringList rowTexts;
  double rowTop = -1;
  int rowPage = -1;
  for (const WordBox& box : *printed) {
    QVERIFY2(box.xMax <= right + 0.5, qPrintable(box.text));
    if (qAbs(box.yMin - rowTop) > 1 || box.page != rowPage) rowTexts << QString();
    rowTop = box.yMin;
    rowPage = box.page;
    if (!rowTexts.back().isEmpty()) rowTexts.back() += QLatin1Char(' ');
    rowTexts.back() += box.text;
  }
  QCOMPARE(rowTexts.back(), QStringLiteral("zzz"));
  rowTexts.removeLast();
  if (word.size() * words > 100) QVERIFY(rowTexts.size() > 1);
  // Broken at blanks, the rows hold whole words; a word longer than a row is
  // cut where the row ends.
  QCOMPARE(rowTexts.join(words > 1 ? QStringLiteral(" ") : QString()), text.join(QLatin1Char(' ')));
}

// A long print shows its progress, counted in lines, and stops when the user
// cancels it. A print to a file that was cancelled leaves no file, nor
// changes one that was there.
void PrintingTest::showsProgressAndCancels_data() {
  QTest::addColumn<std::optional<int>>("cancelAt");  // none: not cancelled
  QTest::addColumn<bool>("oldFile");
  QTest::newRow("to the end") << std::optional<int>() << false;
  QTest::newRow("cancelled, new file") << std::optional<int>(1) << false;
  QTest::newRow("cancelled, over an old file") << std::optional<int>(1) << true;
}

void PrintingTest::showsProgressAndCancels() {
  QFETCH(std::optional<int>, cancelAt);
  QFETCH(bool, oldFile);
  const Lines lines = Numbered(500);
  start(lines);
  const QString pdf = printToPdf("out.pdf");
  if (oldFile) file("out.pdf", "old");
  if (cancelAt) dialogs_->cancelProgressAt = *cancelAt;
  dialogs_->printAnswers = {2};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  QCOMPARE(dialogs_->of("progress").size(), std::size_t{1});
  const std::vector<std::int64_t>& steps = dialogs_->progressSteps;
  QVERIFY(steps.size() >= 2);
  QCOMPARE(steps.front(), std::int64_t{1000});  // the total: two copies
  QVERIFY(std::is_sorted(steps.begin() + 1, steps.end()));
  if (!cancelAt) {
    QVERIFY(steps.size() > 10);  // page by page
    QCOMPARE(steps.back(), std::int64_t{1000});
    QVERIFY(HavePoppler());
    const std::optional<QStringList> rows = PdfRows(pdf);
    QVERIFY(rows);
    QCOMPARE(rows->size(), 1000);
    return;
  }
  QVERIFY(steps.back() < 1000);
  if (oldFile)
    QCOMPARE(ReadAll(pdf), QByteArray("old"));
  else
    QVERIFY(!QFile::exists(pdf));
  // Nothing left behind beside it either.
  QCOMPARE(FilesUnder(dir_->path()),
           QStringList({path("doc.txt")}) + (oldFile ? QStringList{pdf} : QStringList{}));
}

// The print dialog's page range: those pages of each copy, as they are in
// the whole printout.
void PrintingTest::printsThePagesChosen_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("copies");
  QTest::newRow("pages 2 to 3") << 2 << 3 << 1;
  QTest::newRow("pages 2 to 3, two copies") << 2 << 3 << 2;
  QTest::newRow("page 1") << 1 << 1 << 1;
  QTest::newRow("the last page") << 5 << 5 << 1;
}

void PrintingTest::printsThePagesChosen() {
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, copies);
  if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
  start(Numbered(150));
  window_->printer().setPageSize(QPageSize(QPageSize::A4));
  const QString whole = printToPdf("whole.pdf");
  dialogs_->printAnswers = {1};
  action("MPrint")->trigger();
  const std::optional<QList<int>> rowsPerPage = PdfRowsPerPage(whole);
  const std::optional<QStringList> allRows = PdfRows(whole);
  QVERIFY(rowsPerPage && allRows);
  QCOMPARE(rowsPerPage->size(), 5);

  const QString part = printToPdf("part.pdf");
  window_->printer().setPrintRange(QPrinter::PageRange);
  window_->printer().setFromTo(from, to);
  dialogs_->printAnswers = {copies};
  action("MPrint")->trigger();
  QVERIFY(dialogs_->of("error").empty());

  QStringList expected;
  int first = 0;
  for (int page = 1; page < from; ++page) first += (*rowsPerPage)[page - 1];
  int count = 0;
  for (int page = from; page <= to; ++page) count += (*rowsPerPage)[page - 1];
  for (int copy = 0; copy < copies; ++copy) expected += allRows->mid(first, count);
  QCOMPARE(PdfRows(part), std::optional<QStringList>(expected));
  QCOMPARE(PdfPages(part), std::optional<int>((to - from + 1) * copies));
  QCOMPARE(dialogs_->progressSteps.back(), std::int64_t{150} * copies);
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
