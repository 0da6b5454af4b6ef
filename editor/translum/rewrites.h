// SPDX-License-Identifier: MIT
#pragma once
// The letter rewrites around the editor's transcription, each made in one
// pass over the line. Each gives the same bytes as the rule it stands for:
// "while the line contains the pattern, replace its leftmost occurrence".

#include <string>
#include <string_view>

namespace lumic::editor {

// Before encoding: upper-cases the line (Windows-1252), then rewrites, in
// this order, X to KS, KH to H (so KKH becomes H too), QU to KV, W to V and
// C to K. A C therefore becomes K after the KH rewrite, and CH stays K, H.
std::string RewriteLettersForEncoding(std::string_view latin);

// After decoding: KV becomes QU, then KS becomes X, in place.
void JoinDecodedPairs(std::string& latin);
// The same for latin[from...] alone.
void JoinDecodedPairs(std::string& latin, std::size_t from);

}  // namespace lumic::editor
