// SPDX-License-Identifier: MIT
#pragma once
// Documents the LumEdit window suites open: glyph text lines made by the
// editor's own encoder, ten lines to search, and the bytes of a document
// file; and the Latin text the line editor shows for a line.

#include <initializer_list>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "editor/translum/translum.h"
#include "gui/cp1252_qt.h"

namespace lumic::editor::testing {

using Lines = std::vector<std::string>;

// Glyph text lines written by the editor's own encoder from Latin words.
inline Lines Encoded(std::initializer_list<const char*> latin) {
  Lines lines;
  for (const char* word : latin) lines.push_back(LatinToGlyphLine(word));
  return lines;
}

// Ten lines of the editor's glyph text: ANDO, UMBAR, PARMA, ANGA, UNGWE,
// THULE, FORMEN, TINCO PARMA, CALMA, QUESSE. "parma" is on lines 2 and 7,
// "tinco" only on line 7.
inline const Lines kTenLines = {
    "`C2`N",   "`Mw`C6",   "q`C6t`C",        "`Cs`C",   "`Mx`V",
    "1d`Mj`V", "e`N6t`V5", "1`Bf`N q`C6t`C", "a`Cjt`C", "z`Vk`V",
};

// A document file's bytes: every line followed by CR LF.
inline QByteArray CrLf(const Lines& lines) {
  QByteArray bytes;
  for (const auto& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
  return bytes;
}

// What the line editor shows for a line of glyph text.
inline QString LatinOf(const std::string& glyphs) {
  return gui::FromWin1252(GlyphLineToLatin(glyphs));
}

}  // namespace lumic::editor::testing
