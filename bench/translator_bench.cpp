// SPDX-License-Identifier: MIT
// Throughput of the translator's TransLum beside memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/corpus.h"
#include "translator/translum/translum.h"

namespace {

using lumic::bench::QuenyaLine;
using lumic::bench::QuenyaLines;
using lumic::bench::TotalSize;

// Times each function over the same corpus in two shapes, many short lines and one long line,
// which separates the cost per call from the cost per byte. The benchmarks pass a callable to one
// of two templates, which build the input, run the timed loop and report the bytes read.
constexpr std::size_t kCorpusBytes = 1 << 20;

template <typename Fn>
void OverLines(benchmark::State& state, Fn fn) {
  // Built before the loop over `state`, where timing starts, so making the corpus is not counted.
  const auto lines = QuenyaLines(kCorpusBytes);
  for (auto _ : state)
    for (const auto& line : lines) benchmark::DoNotOptimize(fn(line));
  // Counts input bytes, whatever length `fn` returns, so the rates compare directly with memcpy's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(TotalSize(lines)));
}

template <typename Fn>
void OverOneLine(benchmark::State& state, Fn fn) {
  const auto line = QuenyaLine(kCorpusBytes);
  for (auto _ : state) benchmark::DoNotOptimize(fn(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(line.size()));
}

void BM_Memcpy_Lines(benchmark::State& state) {
  OverLines(state, [](const std::string& line) {
    // The baseline also pays for a new string and its zero fill, since the functions measured
    // against it return new strings too.
    std::string copy(line.size(), '\0');
    std::memcpy(copy.data(), line.data(), line.size());
    return copy;
  });
}
void BM_Memcpy_OneLine(benchmark::State& state) {
  OverOneLine(state, [](const std::string& line) {
    std::string copy(line.size(), '\0');
    std::memcpy(copy.data(), line.data(), line.size());
    return copy;
  });
}

void BM_TranscribeLine_Lines(benchmark::State& state) {
  OverLines(state, [](const std::string& line) { return lumic::translator::TranscribeLine(line); });
}
void BM_TranscribeLine_OneLine(benchmark::State& state) {
  OverOneLine(state,
              [](const std::string& line) { return lumic::translator::TranscribeLine(line); });
}
// Only one of the eight verses holds digits (1944 and 2026), so this mostly measures passing over
// text without numbers.
void BM_NumbersToDuodecimal_Lines(benchmark::State& state) {
  OverLines(state,
            [](const std::string& line) { return lumic::translator::NumbersToDuodecimal(line); });
}
void BM_NumbersToDuodecimal_OneLine(benchmark::State& state) {
  OverOneLine(state,
              [](const std::string& line) { return lumic::translator::NumbersToDuodecimal(line); });
}

}  // namespace

BENCHMARK(BM_Memcpy_Lines);
BENCHMARK(BM_Memcpy_OneLine);
BENCHMARK(BM_TranscribeLine_Lines);
BENCHMARK(BM_TranscribeLine_OneLine);
BENCHMARK(BM_NumbersToDuodecimal_Lines);
BENCHMARK(BM_NumbersToDuodecimal_OneLine);

BENCHMARK_MAIN();
