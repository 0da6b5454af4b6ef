// SPDX-License-Identifier: MIT
#pragma once
// The translator's transcription of one line of Latin text into glyph text.

#include <string>
#include <string_view>

#include "translator/translum/finishing_rules.h"

namespace lumic::translator {

// Upper-cases the line, rewrites X, KH, QU, Q, W and C, writes numbers in
// base 12, scans that working line against the rule tables into raw glyphs
// and finishes them by the rules of ChooseRVariant and CleanUpGlyphLine.
// All in one sweep, a window at a time: the working line is made as the scan
// reads it (working_line.h) and each window's raw glyphs are finished by one
// table of the rules (finishing_rules.h), so no stage's whole result is
// ever held; the tests hold it to the stages run one by one over the whole
// line. Throws ConversionError for a number over 2,147,483,647.
std::string TranscribeLine(std::string_view latin);

// The same appended to `glyphs`, with no string of its own. On a
// ConversionError part of the line's glyphs may have been appended.
void TranscribeLineInto(std::string_view latin, std::string& glyphs);

// TranscribeLine for a line that arrives in pieces, so that a long line
// need not be held whole: the pieces' glyphs, appended one after the other,
// are TranscribeLine of the whole line. Every piece but the last must end
// just after a blank (PieceEnd says where the longest such piece of a text
// ends): a blank ends every rewrite, number and group, so that the piece's
// working line and scan end where the whole line's would be at that point.
// The finishing rules carry over from piece to piece.
class LineTranscriber {
 public:
  // Appends the glyphs decided by `latin`, the line's next piece, to
  // `glyphs`; `lineEnds` for the last piece. Throws ConversionError as
  // TranscribeLine does (and is then ready for a fresh line only after a
  // piece that ends the line).
  void Transcribe(std::string_view latin, bool lineEnds, std::string& glyphs);

  // Transcribe of a line's last piece (or of a whole line), with CR LF
  // appended after its glyphs in the same append.
  void TranscribeLastPieceWithCrLf(std::string_view latin, std::string& glyphs);

 private:
  FinishingRules rules_;
};

// The length of the longest start of `latin` that LineTranscriber may take
// as a piece of a line that goes on: up to its last blank; 0 without one.
std::size_t PieceEnd(std::string_view latin);

}  // namespace lumic::translator
