// SPDX-License-Identifier: MIT
// Throughput of the editor's TransLum beside memcpy of the same bytes: the
// encoder over Latin text, the decoder over the glyph text it writes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/corpus.h"
#include "editor/translum/translum.h"

namespace {

using lumic::bench::QuenyaLine;
using lumic::bench::QuenyaLines;
using lumic::bench::TotalSize;
using lumic::editor::GlyphLineToLatin;
using lumic::editor::LatinToGlyphLine;

constexpr std::size_t kCorpusBytes = 1 << 20;

std::vector<std::string> EncodeAll(const std::vector<std::string>& lines) {
  std::vector<std::string> glyphs;
  glyphs.reserve(lines.size());
  for (const auto& line : lines) glyphs.push_back(LatinToGlyphLine(line));
  return glyphs;
}

template <typename Fn>
void OverLines(benchmark::State& state, const std::vector<std::string>& lines, Fn fn) {
  for (auto _ : state)
    for (const auto& line : lines) benchmark::DoNotOptimize(fn(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(TotalSize(lines)));
}

template <typename Fn>
void OverOneLine(benchmark::State& state, const std::string& line, Fn fn) {
  for (auto _ : state) benchmark::DoNotOptimize(fn(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(line.size()));
}

std::string Copy(const std::string& line) {
  std::string copy(line.size(), '\0');
  std::memcpy(copy.data(), line.data(), line.size());
  return copy;
}

void BM_Memcpy_Lines(benchmark::State& state) { OverLines(state, QuenyaLines(kCorpusBytes), Copy); }
void BM_Memcpy_OneLine(benchmark::State& state) {
  OverOneLine(state, QuenyaLine(kCorpusBytes), Copy);
}

// The bytes the decoder reads: the encoder's output of the same corpus.
void BM_Memcpy_GlyphLines(benchmark::State& state) {
  OverLines(state, EncodeAll(QuenyaLines(kCorpusBytes)), Copy);
}
void BM_Memcpy_GlyphOneLine(benchmark::State& state) {
  OverOneLine(state, LatinToGlyphLine(QuenyaLine(kCorpusBytes)), Copy);
}

void BM_LatinToGlyphLine_Lines(benchmark::State& state) {
  OverLines(state, QuenyaLines(kCorpusBytes),
            [](const std::string& line) { return LatinToGlyphLine(line); });
}
void BM_LatinToGlyphLine_OneLine(benchmark::State& state) {
  OverOneLine(state, QuenyaLine(kCorpusBytes),
              [](const std::string& line) { return LatinToGlyphLine(line); });
}

// The decoder reads glyph text, so its input is the encoder's output of
// the same corpus; throughput counts glyph bytes read.
void BM_GlyphLineToLatin_Lines(benchmark::State& state) {
  OverLines(state, EncodeAll(QuenyaLines(kCorpusBytes)),
            [](const std::string& line) { return GlyphLineToLatin(line); });
}
void BM_GlyphLineToLatin_OneLine(benchmark::State& state) {
  OverOneLine(state, LatinToGlyphLine(QuenyaLine(kCorpusBytes)),
              [](const std::string& line) { return GlyphLineToLatin(line); });
}

}  // namespace

BENCHMARK(BM_Memcpy_Lines);
BENCHMARK(BM_Memcpy_OneLine);
BENCHMARK(BM_Memcpy_GlyphLines);
BENCHMARK(BM_Memcpy_GlyphOneLine);
BENCHMARK(BM_LatinToGlyphLine_Lines);
BENCHMARK(BM_LatinToGlyphLine_OneLine);
BENCHMARK(BM_GlyphLineToLatin_Lines);
BENCHMARK(BM_GlyphLineToLatin_OneLine);

BENCHMARK_MAIN();
