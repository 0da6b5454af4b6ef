// SPDX-License-Identifier: MIT
// LumEdit on a long document, as the user meets it: the window started on a
// file of a million lines, shown, and the last line reached with End in the
// line list (chosen, decoded into the line editor and painted). Reports the
// time, the file's size and the peak memory above an idle window. And the
// Print command's work on 300,000 lines printed to a PDF file, with its
// progress dialog: the time, the PDF's size and pages, and the peak memory
// above the program holding the document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench/corpus.h"
#include "bench/memory.h"
#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "editor/window/printing.h"
#include "gui/dialogs.h"

namespace {

using lumic::bench::PeakResidentBytes;
using lumic::bench::ResidentBytes;

// The corpus's verses as glyph lines, each followed by CR LF.
std::vector<std::string> GlyphVerses() {
  std::vector<std::string> verses = lumic::bench::QuenyaVerses();
  for (std::string& verse : verses) verse = lumic::editor::LatinToGlyphLine(verse) + "\r\n";
  return verses;
}

// Writes `lineCount` glyph lines, the corpus's verses over and over, each
// followed by CR LF; returns the file's size. Line by line, so that the
// benchmark holds no copy of the document besides the window's.
std::size_t WriteGlyphFile(const QString& path, std::size_t lineCount) {
  const std::vector<std::string> verses = GlyphVerses();
  std::ofstream out(path.toStdString(), std::ios::binary);
  std::size_t size = 0;
  for (std::size_t i = 0; i < lineCount; ++i) {
    const std::string& line = verses[i % verses.size()];
    out << line;
    size += line.size();
  }
  return size;
}

void BM_OpenAndReachLastLine(benchmark::State& state) {
  const auto lineCount = static_cast<std::size_t>(state.range(0));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("long.txt"));
  const std::size_t fileSize = WriteGlyphFile(path, lineCount);

  lumic::gui::QtDialogs dialogs;  // never shown: the file reads
  // The idle window's memory, measured at the first call only: a later call
  // (Google Benchmark calls again to settle the iteration count) would find
  // the memory of the earlier one freed but still held by the process.
  static const double idle = [&dialogs] {
    lumic::editor::EditorWindow window(dialogs);
    window.show();
    QApplication::processEvents();
    return ResidentBytes();
  }();
  for (auto _ : state) {
    auto window = std::make_unique<lumic::editor::EditorWindow>(dialogs, path);
    window->show();
    QApplication::processEvents();
    auto* textArea = window->findChild<QListView*>(QStringLiteral("TextArea"));
    textArea->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(textArea, &press);
    QApplication::sendEvent(textArea, &release);
    QApplication::processEvents();  // the repaint at the end
    if (window->currentLine() != static_cast<int>(lineCount) - 1)
      state.SkipWithError("the last line was not reached");
    state.PauseTiming();  // closing the window is not part of opening the file
    window.reset();
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = static_cast<double>(fileSize) / (1 << 20);
  state.counters["peak_above_idle_MiB"] = (PeakResidentBytes() - idle) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fileSize));
}
// 511,183 lines: as many as lumtrans_bench's Latin file of 20 MB, whose
// opening in LumTrans is weighed against this.
BENCHMARK(BM_OpenAndReachLastLine)
    ->Arg(1000)
    ->Arg(511183)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Print... to a PDF file, as the command runs once the print dialog has
// given the copies: one copy of the document, its progress dialog counting
// the lines.
void BM_PrintToPdf(benchmark::State& state) {
  const auto lineCount = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> lines;
  std::size_t documentSize = 0;
  {
    const std::vector<std::string> verses = GlyphVerses();
    lines.reserve(lineCount);
    for (std::size_t i = 0; i < lineCount; ++i) {
      const std::string& verse = verses[i % verses.size()];
      lines.emplace_back(verse, 0, verse.size() - 2);  // without CR LF, as the window holds it
      documentSize += verse.size();
    }
  }
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  lumic::gui::QtDialogs dialogs;
  lumic::editor::QtPrintJobs jobs;
  const double holding = ResidentBytes();  // the program with the document
  for (auto _ : state) {
    const std::unique_ptr<lumic::gui::Progress> progress =
        dialogs.startProgress(nullptr, QStringLiteral("Print"), QStringLiteral("Printing..."),
                              static_cast<std::int64_t>(lineCount));
    const QString error = lumic::editor::PrintCopies(lines, printer, 1, jobs, *progress);
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["document_MiB"] = static_cast<double>(documentSize) / (1 << 20);
  state.counters["pdf_MiB"] = static_cast<double>(QFileInfo(pdf).size()) / (1 << 20);
  state.counters["peak_above_document_MiB"] = (PeakResidentBytes() - holding) / (1 << 20);
}
BENCHMARK(BM_PrintToPdf)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
