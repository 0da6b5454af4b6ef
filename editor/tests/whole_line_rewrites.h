// SPDX-License-Identifier: MIT
#pragma once
// The letter rewrites around the editor's transcription, each over a whole
// line in one pass, for the tests to hold against the literal loops
// (reference_transcriber.h). Each gives the same bytes as the rule it
// stands for: "while the line contains the pattern, replace its leftmost
// occurrence".

#include <string>
#include <string_view>

namespace lumic::editor::testing {

// Before encoding: upper-cases the line (Windows-1252), then rewrites, in
// this order, X to KS, KH to H (so KKH becomes H too), QU to KV, W to V and
// C to K. A C therefore becomes K after the KH rewrite, and CH stays K, H.
// The stream that LatinToGlyphLine scans, collected whole.
std::string RewriteLettersForEncoding(std::string_view latin);

// After decoding: KV becomes QU, then KS becomes X, in place. The rule that
// GlyphLineToLatin's table joins the pairs by, as one sweep.
void JoinDecodedPairs(std::string& latin);

}  // namespace lumic::editor::testing
