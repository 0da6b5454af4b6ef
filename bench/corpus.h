// SPDX-License-Identifier: MIT
#pragma once
// Inputs shared by the benchmarks: Quenya text as short lines and as one
// long line.

#include <string>
#include <vector>

namespace lumic::bench {

// The distinct verses the corpus is made of, each a line of typical length.
std::vector<std::string> QuenyaVerses();

// About `bytes` bytes of Quenya text in lines of typical length.
std::vector<std::string> QuenyaLines(std::size_t bytes);

// About `bytes` bytes of Quenya text as one line.
std::string QuenyaLine(std::size_t bytes);

std::size_t TotalSize(const std::vector<std::string>& lines);

}  // namespace lumic::bench
