#include "editor/window/printing.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include "gui/cp1252_qt.h"

namespace lumic::editor {

QString QtPrintJobs::print(const QTextDocument& document, QPrinter& printer) {
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error)
    return QStringLiteral("The printer \"%1\" reported an error.").arg(printer.printerName());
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
  printBuf.document()->setDefaultFont(printBuf.font());
}

QString PrintCopies(const QTextEdit& printBuf, QPrinter& printer, int copies, PrintJobs& jobs) {
  for (int copy = 0; copy < copies; ++copy) {
    printer.setDocName(QString::fromLatin1(kPrintJobName));
    printer.setCopyCount(1);
    if (QString error = jobs.print(*printBuf.document(), printer); !error.isEmpty()) return error;
  }
  return {};
}

}  // namespace lumic::editor
