// SPDX-License-Identifier: MIT
#pragma once
// Which encoding a Latin text file is in, and its text as Windows-1252 bytes.
// Latin files are either UTF-8 or the 8-bit Windows-1252 text files of older
// tools; the bytes decide: valid UTF-8 that holds a byte above 0x7F is
// UTF-8, anything else (plain ASCII included) Windows-1252. LumTrans's Open
// and lumic's translate and encode read files by this one rule, so a file
// gives the same glyph text in the window and on the command line.
//
// The decision needs the whole text (up to a NUL, which ends it): a
// Windows-1252 byte may come after megabytes of valid UTF-8. The classes
// below check and convert a text that arrives in pieces; the Latin reader
// (latin_reader.h) shows how the two passes are arranged over a stream.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace lumic::text {

enum class LatinEncoding { Windows1252, Utf8 };

// Checks UTF-8 piece by piece: no stray continuation bytes, no truncated or
// overlong sequences, no surrogates, nothing above U+10FFFF. A sequence may
// be split between pieces.
class Utf8Check {
 public:
  void Feed(std::string_view piece);
  // Whether everything fed so far can be the start of valid UTF-8.
  bool ValidSoFar() const { return valid_; }
  // Whether everything fed is valid UTF-8 as a whole text (no sequence left
  // open at its end).
  bool ValidAtEnd() const { return valid_ && !decoder_.InSequence(); }
  bool SawNonAscii() const { return nonAscii_; }

 private:
  Utf8Decoder decoder_;
  bool valid_ = true;
  bool nonAscii_ = false;
};

// Turns valid UTF-8 into Windows-1252, piece by piece, as LumTrans reads a
// UTF-8 file: every character becomes its byte; a Unicode line end
// (text/line_ends.h) becomes a line feed, since the window ends a line at
// each; any other character that the code page has no byte for is dropped,
// as the windows drop it when their text becomes bytes. (Malformed bytes,
// which a checked text does not hold, are dropped too.)
class Utf8ToWin1252 {
 public:
  void Feed(std::string_view piece, std::string& out);

 private:
  Utf8Decoder decoder_;
};

// True when `bytes` is valid UTF-8 as a whole.
bool IsValidUtf8(std::string_view bytes);

// UTF-8 when `content` is valid UTF-8 and holds at least one byte above
// 0x7F; otherwise Windows-1252.
LatinEncoding DetectLatinEncoding(std::string_view content);

// A Latin file's content as Windows-1252 bytes: up to its first NUL, which
// ends the text, converted from UTF-8 when DetectLatinEncoding says so.
std::string LatinFileToWin1252(std::string_view content);

}  // namespace lumic::text
