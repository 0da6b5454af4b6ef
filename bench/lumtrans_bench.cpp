// SPDX-License-Identifier: MIT
// LumTrans's "Translate!" on a large input pane, as the user meets it: the
// pane's text to glyph lines and the output pane filled and laid out.
// Reports the time per Translate!, the input's size and the peak memory
// above the idle window (input pane filled and translated).
#include <benchmark/benchmark.h>

#include <string>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

#include "bench/corpus.h"
#include "bench/memory.h"
#include "gui/dialogs.h"
#include "translator/window/form.h"

namespace {

void BM_Translate_Lines(benchmark::State& state) {
  const auto lineCount = static_cast<std::size_t>(state.range(0));
  std::string text;
  {
    std::vector<std::string> lines = lumic::bench::QuenyaLines(lineCount * 64);
    lines.resize(lineCount);
    for (const std::string& line : lines) text += line + '\n';
  }

  lumic::gui::QtDialogs dialogs;  // never shown: the corpus's numbers all fit
  lumic::translator::TForm1 window(dialogs);
  window.show();
  QApplication::processEvents();
  // Measured at the first call only: a later call (Google Benchmark calls
  // again to settle the iteration count) would find the memory of the
  // earlier one freed but still held by the process.
  static const double idle = lumic::bench::ResidentBytes();
  window.findChild<QPlainTextEdit*>(QStringLiteral("txtIn"))->setPlainText(QString::fromLatin1(text));
  QAction* translate = window.findChild<QAction*>(QStringLiteral("Translate1"));
  QApplication::processEvents();

  for (auto _ : state) {
    translate->trigger();
    QApplication::processEvents();  // the repaint that follows
  }
  state.counters["input_MiB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["peak_above_idle_MiB"] = (lumic::bench::PeakResidentBytes() - idle) / (1 << 20);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Translate_Lines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
