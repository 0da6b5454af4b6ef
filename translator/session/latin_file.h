// SPDX-License-Identifier: MIT
#pragma once
// Latin text files and the input's text. A file is read in the encoding its
// bytes show (see text/latin_encoding.h) and saved back in the same one, so a
// file opened and saved unchanged keeps its bytes; typed text is saved as
// Windows-1252 unless it holds a character that code page has no byte for,
// which would be lost, and then as UTF-8.
//
// The input's text is UTF-8 here, as the session holds it; the conversions
// between it and Windows-1252 bytes live here too.

#include <string>
#include <string_view>

#include "text/latin_encoding.h"

namespace lumic::translator {

struct LatinText {
  std::string text;  // UTF-8: the file's lines with '\n' between them
  text::LatinEncoding encoding = text::LatinEncoding::Windows1252;
};

// A file's content as the input's text. Lines end at CR LF, CR or LF, and a
// NUL byte ends the text, as in every text file (Open hands it the content
// through text::MakeLatinReadable, which leaves NULs out and reads UTF-16).
// The text has '\n' between the lines, and one more after an empty last
// line, so that its lines (SplitPaneLines) are the file's lines.
LatinText DecodeLatinFile(std::string_view content);

// The encoding Save as writes `text` (UTF-8) in, given the one it came in.
text::LatinEncoding SaveEncoding(std::string_view text, text::LatinEncoding cameIn);

// The file content for the input's text (UTF-8, lines separated by '\n'):
// the lines with CR LF between them, in SaveEncoding(text, cameIn).
std::string EncodeLatinFile(std::string_view text, text::LatinEncoding cameIn);

// Windows-1252 bytes as UTF-8: every byte becomes its character.
std::string Win1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes: a character the code page has no byte for
// is dropped, a Unicode line end (text/line_ends.h) becomes '\n'.
std::string Utf8ToWin1252(std::string_view utf8);

// Whether every character of the UTF-8 `text` has a Windows-1252 byte.
bool FitsWin1252(std::string_view text);

}  // namespace lumic::translator
