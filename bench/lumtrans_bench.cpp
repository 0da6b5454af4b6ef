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

#include <string>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>

#include "bench/corpus.h"
#include "bench/memory.h"
#include "gui/dialogs.h"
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
  window.findChild<QPlainTextEdit*>(QStringLiteral("txtIn"))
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
  auto* input = window.findChild<QPlainTextEdit*>(QStringLiteral("txtIn"));
  input->setPlainText(QString::fromLatin1(text));
  window.findChild<QAction*>(QStringLiteral("TranslateAsYouType1"))->setChecked(live);
  // The caret in the middle of the middle line, shown on the screen.
  const QTextBlock middle = input->document()->findBlockByNumber(lineCount / 2);
  QTextCursor cursor(middle);
  cursor.setPosition(middle.position() + middle.length() / 2);
  input->setTextCursor(cursor);
  input->setFocus();
  QApplication::processEvents();

  const int characters = input->document()->characterCount();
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
  if (input->document()->characterCount() != characters + (typed ? 1 : 0))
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
