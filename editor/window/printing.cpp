// SPDX-License-Identifier: MIT
#include "editor/window/printing.h"

#include <memory>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "gui/cp1252_qt.h"

namespace lumic::editor {

namespace {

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

// One document holding `copies` copies of `document`, each from a new page.
std::unique_ptr<QTextDocument> Copies(const QTextDocument& document, int copies) {
  std::unique_ptr<QTextDocument> all(document.clone());
  const QTextDocumentFragment copy(&document);
  QTextCursor cursor(all.get());
  for (int i = 1; i < copies; ++i) {
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat newPage = document.firstBlock().blockFormat();
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(newPage, document.firstBlock().charFormat());
    cursor.insertFragment(copy);
  }
  return all;
}

}  // namespace

QString QtPrintJobs::print(const QTextDocument& document, QPrinter& printer) {
  // Qt falls back to PDF when the system has no printer; without a file to
  // write, such a job has nowhere to go.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return PrintFailure(printer);
  document.print(&printer);
  // A job that went out leaves the printer idle again; one that could not
  // start leaves it in error or still active.
  if (printer.printerState() != QPrinter::Idle) return PrintFailure(printer);
  return {};
}

void FillPrintBuf(QTextEdit& printBuf, const std::vector<std::string>& lines) {
  QString text;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 1;
  text.reserve(static_cast<qsizetype>(size));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QChar::ParagraphSeparator;
    text += gui::FromWin1252(lines[i]);
  }
  printBuf.setPlainText(text);
  // In points, not pixels: the document is laid out again for the printer,
  // and a pixel there is a printer's dot (at 1,200 dpi, 19 of them make a
  // glyph 1.1 mm high).
  QFont font = printBuf.font();
  font.setPointSizeF(kPrintPointSize);
  printBuf.document()->setDefaultFont(font);
}

QString PrintCopies(const QTextEdit& printBuf, QPrinter& printer, int copies, PrintJobs& jobs) {
  if (copies <= 0) return {};
  printer.setDocName(QString::fromLatin1(kPrintJobName));
  printer.setCopyCount(1);
  if (!printer.outputFileName().isEmpty()) {
    // Every job would write the file anew and keep only the last copy.
    return jobs.print(*Copies(*printBuf.document(), copies), printer);
  }
  for (int copy = 0; copy < copies; ++copy) {
    printer.setDocName(QString::fromLatin1(kPrintJobName));
    printer.setCopyCount(1);
    if (QString error = jobs.print(*printBuf.document(), printer); !error.isEmpty()) return error;
  }
  return {};
}

}  // namespace lumic::editor
