// SPDX-License-Identifier: MIT
#include "bench/corpus.h"

#include <array>
#include <string_view>

namespace lumic::bench {

namespace {

// Cycles through fixed verses until a byte count is reached, so equal requests give equal text.
// Callers that ask for n * 64 bytes and keep n lines need verses of at most 64 bytes.
constexpr std::array<std::string_view, 8> kVerses = {
    "Ai! laurie lantar lassi surinen,",
    "yeni unotime ve ramar aldaron!",
    "Elen sila lumenn' omentielvo.",
    "Tinco, parma, calma, quesse; ando, umbar, anga, ungwe.",
    "Namarie! Nai hiruvalye Valimar. Nai elye hiruva.",
    "Anar kaluva tielyanna, 1944 ar 2026 yenie.",
    "menn' antie nqua quenya aa ee ii oo uu",
    "sindanoriello caita mornie i falmalinnar",
};

}  // namespace

std::vector<std::string> QuenyaVerses() { return {kVerses.begin(), kVerses.end()}; }

std::vector<std::string> QuenyaLines(std::size_t bytes) {
  std::vector<std::string> lines;
  std::size_t total = 0;
  // Verses stay whole: 40 bytes give two lines, 32 + 30 = 62; 0 gives none.
  for (std::size_t i = 0; total < bytes; ++i) {
    lines.emplace_back(kVerses[i % kVerses.size()]);
    total += lines.back().size();
  }
  return lines;
}

std::string QuenyaLine(std::size_t bytes) {
  std::string line;
  // The last pass adds at most 55 bytes, the longest verse and its space, so nothing reallocates.
  line.reserve(bytes + 64);
  for (std::size_t i = 0; line.size() < bytes; ++i) {
    line += kVerses[i % kVerses.size()];
    line += ' ';
  }
  return line;
}

std::size_t TotalSize(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const auto& line : lines) total += line.size();
  return total;
}

}  // namespace lumic::bench
