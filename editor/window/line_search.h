// SPDX-License-Identifier: MIT
#pragma once
// Searching the document: plain C++ over the lines' bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::editor {

// The first line at or after `start` that holds `glyphs`, comparing both
// upper-cased in Windows-1252 (so glyph codes that differ only in case, such
// as `q` and `Q`, match). Nothing when no line matches, when `start` is past
// the last line or when `glyphs` is empty (an empty search text names no
// glyph to look for).
std::optional<std::size_t> FindGlyphText(const std::vector<std::string>& lines, std::size_t start,
                                         std::string_view glyphs);

}  // namespace lumic::editor
