#pragma once
// Printing the document: the lines go into the hidden rich-text control
// `PrintBuf`, one paragraph per line in the Tengwar font, and its document is
// printed once per copy, each copy its own job named "Lumic text". A printer
// that writes a file gets one job holding every copy instead, since each job
// would write the file anew.

#include <string>
#include <vector>

#include <QString>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace lumic::editor {

inline constexpr const char* kPrintJobName = "Lumic text";

// The printout shows the Tengwar text as large as the screen does: the line
// list's 19 pixels at the usual logical resolution of a screen, 96 dots per
// inch, which is 14.25 points on paper whatever the printer's resolution.
inline constexpr int kScreenGlyphPixels = 19;
inline constexpr double kScreenDotsPerInch = 96.0;
inline constexpr double kPrintPointSize = kScreenGlyphPixels * 72.0 / kScreenDotsPerInch;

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

// Replaces the content of `printBuf` with `lines`, one paragraph each, set
// in `printBuf`'s font at kPrintPointSize.
void FillPrintBuf(QTextEdit& printBuf, const std::vector<std::string>& lines);

// Prints the content of `printBuf` `copies` times (none for 0 or less), each
// copy one job named "Lumic text" on a printer set to one copy: the copies
// are jobs of their own, so the driver must not multiply them again. When
// the printer writes a file, one job holds all the copies, each starting on
// a new page, so the file keeps every copy. Stops at the first failing job
// and returns its message; empty when all went out.
QString PrintCopies(const QTextEdit& printBuf, QPrinter& printer, int copies, PrintJobs& jobs);

}  // namespace lumic::editor
