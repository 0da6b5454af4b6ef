// LumEdit on a long document, as the user meets it: the window started on a
// file of a million lines, shown, and the last line reached with End in the
// line list (chosen, decoded into the line editor and painted).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <QKeyEvent>

#include "bench/corpus.h"
#include "editor/translum/translum.h"
#include "editor/window/tform1.h"
#include "gui/dialogs.h"

namespace {

// Resident memory of this process, in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0;
}

void BM_OpenAndReachLastLine(benchmark::State& state) {
  const auto lineCount = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> latin = lumic::bench::QuenyaLines(lineCount * 40);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("long.txt"));
  std::size_t fileSize = 0;
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    for (std::size_t i = 0; i < lineCount; ++i) {
      const std::string glyphs = lumic::editor::LatinToGlyphLine(latin[i % latin.size()]);
      out << glyphs << "\r\n";
      fileSize += glyphs.size() + 2;
    }
  }

  lumic::gui::QtDialogs dialogs;  // never shown: the file reads
  const double before = ResidentBytes();
  double grown = 0;
  for (auto _ : state) {
    lumic::editor::TForm1 window(dialogs, path);
    window.show();
    QApplication::processEvents();
    auto* textArea = window.findChild<QListView*>(QStringLiteral("TextArea"));
    textArea->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(textArea, &press);
    QApplication::sendEvent(textArea, &release);
    QApplication::processEvents();  // the repaint at the end
    if (window.currentLine() != static_cast<int>(lineCount) - 1)
      state.SkipWithError("the last line was not reached");
    grown = ResidentBytes() - before;
  }
  state.counters["file_MiB"] = static_cast<double>(fileSize) / (1 << 20);
  state.counters["memory_MiB"] = grown / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fileSize));
}
BENCHMARK(BM_OpenAndReachLastLine)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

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
