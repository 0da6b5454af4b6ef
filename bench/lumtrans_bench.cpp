// SPDX-License-Identifier: MIT
// LumTrans's "Translate!" on a large input pane, as the user meets it: the
// pane's text to glyph lines and the output pane filled and laid out.
// Reports the time per Translate!, the input's size and the peak memory
// above the idle window (input pane filled and translated).
//
// And a key stroke in the middle of a 100,000-line pane, with translation
// as you type on and off: the key pressed and released, the panes updated
// and repainted. The same in a pane of 1,000 lines shows whether the cost
// grows with the pane.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>

#include "bench/corpus.h"
#include "bench/memory.h"
#include "gui/dialogs.h"
#include "translator/window/input_pane.h"
#include "translator/window/translator_window.h"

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
  lumic::translator::TranslatorWindow window(dialogs);
  window.show();
  QApplication::processEvents();
  // Measured at the first call only: a later call (Google Benchmark calls
  // again to settle the iteration count) would find the memory of the
  // earlier one freed but still held by the process.
  static const double idle = lumic::bench::ResidentBytes();
  window.findChild<lumic::translator::InputPane*>(QStringLiteral("txtIn"))
      ->setPlainText(QString::fromLatin1(text));
  QAction* translate = window.findChild<QAction*>(QStringLiteral("Translate1"));
  QApplication::processEvents();

  for (auto _ : state) {
    translate->trigger();
    QApplication::processEvents();  // the repaint that follows
  }
  state.counters["input_MiB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["peak_above_idle_MiB"] = (lumic::bench::PeakResidentBytes() - idle) / (1 << 20);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Translate_Lines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The real dialogs, but Open picks the benchmark's file at once.
class OpeningDialogs final : public lumic::gui::Dialogs {
 public:
  explicit OpeningDialogs(QString path) : path_(std::move(path)) {}
  QString openFileName(QWidget*, const lumic::gui::FileDialogOptions&) override { return path_; }
  QString saveFileName(QWidget* parent, const lumic::gui::FileDialogOptions& options,
                       QString* selectedFilter) override {
    return real_.saveFileName(parent, options, selectedFilter);
  }
  QMessageBox::StandardButton askYesNoCancel(QWidget* parent, const QString& title,
                                             const QString& text) override {
    return real_.askYesNoCancel(parent, title, text);
  }
  void showError(QWidget* parent, const QString& title, const QString& text) override {
    real_.showError(parent, title, text);
  }
  void showInformation(QWidget* parent, const QString& title, const QString& text) override {
    real_.showInformation(parent, title, text);
  }
  void showMessage(QWidget* parent, const QString& title, const QString& text) override {
    real_.showMessage(parent, title, text);
  }
  std::optional<QString> askText(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& preset) override {
    return real_.askText(parent, title, prompt, preset);
  }
  std::optional<int> askNumber(QWidget* parent, const QString& title, const QString& prompt,
                               int value, int minimum, int maximum) override {
    return real_.askNumber(parent, title, prompt, value, minimum, maximum);
  }
  std::optional<int> askPrintCopies(QWidget* parent, QPrinter& printer) override {
    return real_.askPrintCopies(parent, printer);
  }
  void setUpPrinter(QWidget* parent, QPrinter& printer) override {
    real_.setUpPrinter(parent, printer);
  }
  std::unique_ptr<lumic::gui::Progress> startProgress(QWidget* parent, const QString& title,
                                                      const QString& label,
                                                      std::int64_t total) override {
    return real_.startProgress(parent, title, label, total);
  }

 private:
  QString path_;
  lumic::gui::QtDialogs real_;
};

// Writes about `bytes` bytes of Quenya lines, each ended by CR LF; returns
// the number of lines. Line by line, so that the benchmark holds no copy of
// the text besides the window's.
std::size_t WriteLatinFile(const QString& path, std::size_t bytes) {
  const std::vector<std::string> lines = lumic::bench::QuenyaLines(bytes);
  std::ofstream out(path.toStdString(), std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  return lines.size();
}

// Open... on a Latin file of range(0) MB, as the user meets it: the file
// read into the input pane, translated at once into the output pane, and
// the window repainted. With range(1) set, Translate! on the opened file is
// timed instead. Run once per fresh process (bench/run.sh): the peak
// memory above the idle window is the figure.
void BM_Open_LatinFile(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0)) * 1000000;
  const bool translateAgain = state.range(1) != 0;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("latin.txt"));
  const std::size_t lineCount = WriteLatinFile(path, bytes);

  OpeningDialogs dialogs(path);
  static const double idle = [&dialogs] {
    lumic::translator::TranslatorWindow window(dialogs);
    window.show();
    QApplication::processEvents();
    return lumic::bench::ResidentBytes();
  }();
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<lumic::translator::TranslatorWindow>(dialogs);
    window->show();
    QApplication::processEvents();
    QAction* open = window->findChild<QAction*>(QStringLiteral("Open1"));
    QAction* translate = window->findChild<QAction*>(QStringLiteral("Translate1"));
    if (translateAgain) {
      open->trigger();
      QApplication::processEvents();
    }
    state.ResumeTiming();
    (translateAgain ? translate : open)->trigger();
    QApplication::processEvents();  // the repaint that follows
    if (window->session().outputLines().size() != lineCount)
      state.SkipWithError("the file was not translated whole");
    state.PauseTiming();  // closing the window is not part of the work
    window.reset();
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = static_cast<double>(QFileInfo(path).size()) / (1 << 20);
  state.counters["lines"] = static_cast<double>(lineCount);
  state.counters["peak_above_idle_MiB"] = (lumic::bench::PeakResidentBytes() - idle) / (1 << 20);
}
BENCHMARK(BM_Open_LatinFile)
    ->ArgNames({"MB", "translate"})
    ->Args({1, 0})
    ->Args({20, 0})
    ->Args({1, 1})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond);

void PressKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// range(0): translation as you type (1) or not (0); range(1): the key, a
// letter (0) or Enter (1); range(2): the pane's lines. The iterations
// alternate the key and Backspace, so the pane stays as it was; each is one
// key stroke.
void BM_KeyStroke_Middle(benchmark::State& state) {
  const bool live = state.range(0) != 0;
  const bool enter = state.range(1) != 0;
  const auto lineCount = static_cast<int>(state.range(2));
  std::string text;
  {
    std::vector<std::string> lines =
        lumic::bench::QuenyaLines(static_cast<std::size_t>(lineCount) * 64);
    lines.resize(static_cast<std::size_t>(lineCount));
    for (const std::string& line : lines) text += line + '\n';
  }

  lumic::gui::QtDialogs dialogs;
  lumic::translator::TranslatorWindow window(dialogs);
  window.show();
  auto* input = window.findChild<lumic::translator::InputPane*>(QStringLiteral("txtIn"));
  input->setPlainText(QString::fromLatin1(text));
  window.findChild<QAction*>(QStringLiteral("TranslateAsYouType1"))->setChecked(live);
  // The caret in the middle of the middle line, shown on the screen.
  const int middle = static_cast<int>(lineCount / 2);
  const int column = static_cast<int>(input->lineText(middle).toUtf8().size() / 2);
  input->select({middle, column}, {middle, column});
  input->setFocus();
  QApplication::processEvents();

  const qsizetype characters = input->toPlainText().size();
  bool typed = false;
  for (auto _ : state) {
    if (!typed)
      PressKey(input, enter ? Qt::Key_Return : Qt::Key_A,
               enter ? QStringLiteral("\r") : QStringLiteral("a"));
    else
      PressKey(input, Qt::Key_Backspace, QStringLiteral("\b"));
    typed = !typed;
    QApplication::processEvents();  // the repaint that follows
  }
  if (input->toPlainText().size() != characters + (typed ? 1 : 0))
    state.SkipWithError("the key strokes did not reach the pane");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_KeyStroke_Middle)
    ->ArgNames({"live", "enter", "lines"})
    ->Args({1, 0, 100000})
    ->Args({1, 1, 100000})
    ->Args({0, 0, 100000})
    ->Args({0, 1, 100000})
    ->Args({1, 0, 1000})
    ->Args({1, 1, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The options the benchmark turns on are remembered in a folder of its
  // own, never in the user's settings.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
