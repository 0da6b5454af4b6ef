// SPDX-License-Identifier: MIT
#pragma once
// Latin text files and the input pane's text. A file is read in the encoding
// its bytes show (see text/latin_encoding.h) and saved back in the same one, so a
// file opened and saved unchanged keeps its bytes; typed text is saved as
// Windows-1252 unless it holds a character that code page has no byte for,
// which would be lost, and then as UTF-8.

#include <string>
#include <string_view>

#include <QString>

#include "text/latin_encoding.h"

namespace lumic::translator {

struct LatinText {
  QString text;  // the file's lines with '\n' between them
  text::LatinEncoding encoding = text::LatinEncoding::Windows1252;
};

// A file's content as pane text. Lines end at CR LF, CR or LF, and a NUL
// byte ends the text, as in every text file (Open hands it the content
// through text::MakeLatinReadable, which leaves NULs out and reads UTF-16).
// The text has '\n' between the lines, and one more after an empty last
// line, so that its pane lines (SplitPaneLines) are the file's lines.
LatinText DecodeLatinFile(std::string_view content);

// The encoding Save as writes `text` in, given the one it came in.
text::LatinEncoding SaveEncoding(const QString& text, text::LatinEncoding cameIn);

// The file content for pane text (lines separated by '\n'): the lines with
// CR LF between them, in SaveEncoding(text, cameIn).
std::string EncodeLatinFile(const QString& text, text::LatinEncoding cameIn);

}  // namespace lumic::translator
