// SPDX-License-Identifier: MIT
#pragma once
// Hostile file contents for the tests: binary files, every byte value,
// repeated units. Portable; the file-system failures are in hostile_files.h.

#include <string>
#include <string_view>
#include <vector>

#include "text/textfile.h"

namespace lumic::testsupport {

struct HostileContent {
  std::string name;
  std::string bytes;
};

// `unit` written `times` times over.
inline std::string Repeated(std::string_view unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

// The lines of a file's content, as copies.
inline std::vector<std::string> LinesOf(std::string_view content,
                                        text::NulByte nul = text::NulByte::EndsText) {
  std::vector<std::string> lines;
  for (const std::string_view line : text::SplitTextLines(content, nul)) lines.emplace_back(line);
  return lines;
}

// Binary files: runs of 0xFF without a line end, a NUL after a line, a NUL
// first, only NULs, and random bytes without a NUL (many short lines).
std::vector<HostileContent> BinaryContents();

// The bytes 1 to 255 without CR and LF, in order.
std::string EveryLineByte();

// Each of EveryLineByte() on a line of its own, then all of them on one
// line; every line followed by CR LF, so the file is exactly what writing
// its lines gives back.
std::string EveryByteFile();

}  // namespace lumic::testsupport
