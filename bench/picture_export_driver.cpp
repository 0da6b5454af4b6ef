// SPDX-License-Identifier: MIT
// Export Image as a whole, outside any window, for measuring with
// /usr/bin/time -v: `picture_export_driver LINES HEIGHT FILE` draws LINES
// lines of transcribed Quenya verses, HEIGHT pixels each, into FILE (its
// suffix, .png or .svg, chooses the format), through the same ExportPicture
// both windows call, its dialogs answered by ScriptedDialogs.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include "bench/corpus.h"
#include "gui/picture_export.h"
#include "gui/testing/scripted_dialogs.h"
#include "translator/translum/translum.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LINES HEIGHT FILE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  const std::size_t count = std::strtoul(argv[1], nullptr, 10);
  const std::vector<std::string> verses = lumic::bench::QuenyaVerses();
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    lines.push_back(lumic::translator::TranscribeLine(verses[i % verses.size()]));

  lumic::gui::testing::ScriptedDialogs dialogs;
  dialogs.saveAnswers = {QString::fromLocal8Bit(argv[3])};
  dialogs.numberAnswers = {std::atoi(argv[2])};
  QElapsedTimer timer;
  timer.start();
  lumic::gui::ExportPicture(nullptr, dialogs, QStringLiteral("Export"), lines);
  std::printf("%lld ms\n", static_cast<long long>(timer.elapsed()));
  for (const auto& shown : dialogs.shown)
    if (shown.kind == QLatin1String("error") || shown.kind == QLatin1String("information"))
      std::printf("%s: %s\n", qPrintable(shown.kind), qPrintable(shown.text));
  return 0;
}
