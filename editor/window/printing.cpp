// SPDX-License-Identifier: MIT
#include "editor/window/printing.h"

#include <algorithm>
#include <string_view>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextLayout>
#include <QTextOption>

#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/tengwar_font.h"

namespace lumic::editor {

namespace {

// At most this many characters of a line are laid out at once, so that a
// line of megabytes needs no layout of megabytes.
constexpr std::size_t kLayoutChunk = 4096;

// Why a job on `printer` did not go out. Qt's printer reports only that it
// failed; the reason is found where the job would have gone.
QString PrintFailure(QPrinter& printer) {
  const QString file = printer.outputFileName();
  if (!file.isEmpty()) {
    // The file the job should have written: opening it again gives the
    // system's reason (a missing folder, no permission, a full disk...).
    QFile probe(file);
    const bool existed = probe.exists();
    QString reason = QStringLiteral("the file could not be written");
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
      reason = probe.errorString();
    else if (!existed)
      probe.remove();
    return QStringLiteral("Cannot print to the file \"%1\": %2").arg(file, reason);
  }
  QString name = printer.printerName();
  if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
  if (name.isEmpty()) return QStringLiteral("Cannot print: no printer is installed.");
  return QStringLiteral(
             "Cannot print on the printer \"%1\": the printing system did not take the job.")
      .arg(name);
}

// Lays out `line` in rows of at most `width` device pixels, breaking at
// blanks where it can and anywhere in a word wider than a row, and hands
// each row to `paint` (which returns false to stop). An empty line is one
// empty row. A long line is laid out a chunk at a time: the last row of a
// chunk may be cut short by the chunk's end, so it is laid out again at the
// start of the next chunk.
template <typename PaintRow>
bool ForEachRow(std::string_view line, const QFont& font, QPaintDevice* device, qreal width,
                PaintRow&& paint) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  std::size_t start = 0;
  do {
    const std::string_view chunk = line.substr(start, kLayoutChunk);
    const bool lastChunk = start + chunk.size() == line.size();
    QTextLayout layout(gui::FromWin1252(chunk), font, device);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
      row.setLineWidth(width);
      row.setPosition(QPointF(0, 0));  // each row is placed where it is drawn
    }
    layout.endLayout();
    const int rows = layout.lineCount();
    if (rows == 0) break;
    // A chunk laid out as one row (of glyphs that take no room) is taken
    // whole, so that every pass moves on.
    const int whole = lastChunk || rows == 1 ? rows : rows - 1;
    for (int i = 0; i < whole; ++i)
      if (!paint(layout.lineAt(i))) return false;
    const QTextLine next = layout.lineAt(whole == rows ? rows - 1 : whole);
    start += static_cast<std::size_t>(whole == rows ? next.textStart() + next.textLength()
                                                    : next.textStart());
    if (lastChunk) break;
  } while (start < line.size());
  return true;
}

// The pages the print dialog chose, when it chose some.
PageRange PagesOf(const QPrinter& printer) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0) return {};
  return {printer.fromPage(), std::max(0, printer.toPage())};
}

// Writes the job to a PDF file through a temporary file beside it, which
// replaces the file only once every page is in it.
PrintOutcome PrintToPdfFile(const std::vector<std::string>& lines, int copies, QPrinter& printer,
                            const PrintProgress& progress) {
  const QString path = printer.outputFileName();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, PrintFailure(printer)};
  PaintResult result = PaintResult::kFailed;
  {
    QPdfWriter writer(&file);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (painter.begin(&writer)) {
      result = PaintLines(painter, writer, lines, copies, progress, PagesOf(printer));
      painter.end();
    }
  }
  if (result == PaintResult::kCancelled) {
    file.cancelWriting();
    return {true, {}};
  }
  if (result == PaintResult::kFailed || !file.commit())
    return {false,
            QStringLiteral("Cannot print to the file \"%1\": %2").arg(path, file.errorString())};
  return {};
}

}  // namespace

QFont PrintFont() {
  // In points, not pixels: a pixel of a printer is one of its dots (at
  // 1,200 dpi, 19 of them make a glyph 1.1 mm high).
  QFont font = gui::TengwarFont(kScreenGlyphPixels);
  font.setPointSizeF(kPrintPointSize);
  return font;
}

PaintResult PaintLines(QPainter& painter, QPagedPaintDevice& device,
                       const std::vector<std::string>& lines, int copies,
                       const PrintProgress& progress, PageRange pages) {
  const QFont font = PrintFont();
  painter.setPen(Qt::black);
  // The painter's origin is the top left corner inside the margins; a
  // printer's logical resolution is its resolution.
  const QSizeF area = device.pageLayout().paintRectPixels(device.logicalDpiY()).size();
  const qreal rowHeight = QFontMetricsF(font, &device).lineSpacing();
  const int rowsPerPage = std::max(1, static_cast<int>(area.height() / rowHeight));

  std::int64_t done = 0;    // lines laid out, of all copies
  bool deviceFresh = true;  // the device's page is still unused
  bool pastRange = false;   // the rest of the copy is not printed
  PaintResult stop = PaintResult::kDone;
  RowPager pager(rowsPerPage, pages);
  const auto paintRow = [&](const QTextLine& text) {
    const RowPager::Place place = pager.next();
    if (place.pageTurned && !progress(done)) {
      stop = PaintResult::kCancelled;
      return false;
    }
    if (place.pastRange) {
      pastRange = true;
      return false;
    }
    if (!place.printed) return true;
    if (place.newSheet) {
      if (!deviceFresh && !device.newPage()) {
        stop = PaintResult::kFailed;
        return false;
      }
      deviceFresh = false;
    }
    text.draw(&painter, QPointF(0, place.row * rowHeight));
    return true;
  };
  for (int copy = 0; copy < copies; ++copy) {
    pager = RowPager(rowsPerPage, pages);
    pastRange = false;
    for (const std::string& line : lines) {
      if (!ForEachRow(line, font, &device, area.width(), paintRow)) {
        if (!pastRange) return stop;
        break;
      }
      ++done;
    }
    done = static_cast<std::int64_t>(lines.size()) * (copy + 1);
  }
  progress(done);  // all painted: too late to cancel
  return PaintResult::kDone;
}

PrintOutcome QtPrintJobs::print(const std::vector<std::string>& lines, int copies,
                                QPrinter& printer, const PrintProgress& progress) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // Qt falls back to PDF when the system has no printer; without a file to
    // write, such a job has nowhere to go.
    if (printer.outputFileName().isEmpty()) return {false, PrintFailure(printer)};
    return PrintToPdfFile(lines, copies, printer, progress);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return {false, PrintFailure(printer)};
  const PaintResult result =
      PaintLines(painter, printer, lines, copies, progress, PagesOf(printer));
  if (result == PaintResult::kCancelled) printer.abort();
  painter.end();
  if (result == PaintResult::kCancelled) return {true, {}};
  // A job that went out leaves the printer idle again; one that could not
  // start leaves it in error or still active.
  if (result == PaintResult::kFailed || printer.printerState() != QPrinter::Idle)
    return {false, PrintFailure(printer)};
  return {};
}

QString PrintCopies(const std::vector<std::string>& lines, QPrinter& printer, int copies,
                    PrintJobs& jobs, gui::Progress& progress) {
  const JobPlan plan = PlanJobs(copies, !printer.outputFileName().isEmpty());
  const int copiesPerJob = plan.copiesPerJob;
  const auto linesPerJob = static_cast<std::int64_t>(lines.size()) * copiesPerJob;
  for (int job = 0; job < plan.jobs; ++job) {
    printer.setDocName(QString::fromLatin1(kPrintJobName));
    printer.setCopyCount(1);
    const std::int64_t before = job * linesPerJob;
    const PrintOutcome outcome = jobs.print(
        lines, copiesPerJob, printer,
        [&progress, before](std::int64_t done) { return progress.advance(before + done); });
    if (!outcome.error.isEmpty()) return outcome.error;
    if (outcome.cancelled) return {};
  }
  return {};
}

}  // namespace lumic::editor
