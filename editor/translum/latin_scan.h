// SPDX-License-Identifier: MIT
#pragma once
// The encoder's scan of one window of its rewritten line, by the table of
// its steps at every two characters or by its rules one by one: the rules
// are what the table is built from, and the tests hold one to the other.
// And the encoder whole, in one pass or in two.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumic::editor {

// Scans s[0, end), where the two characters after `end` are readable, into
// out[written...] (room for two codes per character and one more), adding
// to `written`; returns the position reached, which a group may have
// carried past `end`.
std::size_t ScanLatinWindow(const char* s, std::size_t end, char* out, std::size_t& written,
                            bool byPairTable = true);

// LatinToGlyphLineInto in one pass over the typed line, as it is, or in the
// two passes it is built from (the letter rewrites, then the scan of what
// they wrote): the tests hold one to the other.
void EncodeLatinLineInto(std::string_view latin, std::string& out, bool inOnePass);

}  // namespace lumic::editor
