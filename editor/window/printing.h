#pragma once
// Printing the document: the lines go into the hidden rich-text control
// `PrintBuf`, one paragraph per line in the Tengwar font, and its document is
// printed once per copy, each copy its own job named "Lumic text".

#include <string>
#include <vector>

#include <QString>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace lumic::editor {

inline constexpr const char* kPrintJobName = "Lumic text";

// Sends one print job. The real one prints `document` on `printer`; tests
// record the jobs instead.
class PrintJobs {
 public:
  virtual ~PrintJobs() = default;
  // Returns the platform's message when the job failed, an empty string
  // otherwise.
  virtual QString print(const QTextDocument& document, QPrinter& printer) = 0;
};

class QtPrintJobs final : public PrintJobs {
 public:
  QString print(const QTextDocument& document, QPrinter& printer) override;
};

// Replaces the content of `printBuf` with `lines`, one paragraph each.
void FillPrintBuf(QTextEdit& printBuf, const std::vector<std::string>& lines);

// Prints the content of `printBuf` `copies` times (none for 0 or less), each
// copy one job named "Lumic text" on a printer set to one copy: the copies
// are jobs of their own, so the driver must not multiply them again. Stops
// at the first failing job and returns its message; empty when all went out.
QString PrintCopies(const QTextEdit& printBuf, QPrinter& printer, int copies, PrintJobs& jobs);

}  // namespace lumic::editor
