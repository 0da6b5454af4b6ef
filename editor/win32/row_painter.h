// SPDX-License-Identifier: MIT
#pragma once
// LumEdit's rows drawn with GDI: glyph bytes in the Tengwar font, each
// control byte (which the font has no glyph for) as a small framed box
// holding its short name ("NUL", "ESC") in a small text font, as the other
// front end draws them.
//
// Every byte's width is measured once, so that a row's width is a sum: the
// widest of a few hundred thousand rows is found without asking GDI about
// each.

#include <windows.h>

#include <array>
#include <string_view>

namespace lumic::editor::win32 {

class RowPainter {
 public:
  // Measures the bytes with the fonts as `dc` draws them. The fonts stay
  // the caller's and must outlive the painter.
  RowPainter(HDC dc, HFONT glyphFont, HFONT nameFont);

  // The row's width in pixels.
  int widthOf(std::string_view bytes) const;
  // Draws the row from `left`, centred in [top, bottom), in the DC's text
  // colour, on what is there; nothing right of `right`.
  void draw(HDC dc, int left, int top, int bottom, int right, std::string_view bytes) const;

 private:
  HFONT glyphFont_;
  HFONT nameFont_;
  std::array<int, 256> advance_{};  // each byte's width, a control byte's box and gap included
  int glyphAscent_ = 0;
  int glyphHeight_ = 0;
  int nameHeight_ = 0;
};

}  // namespace lumic::editor::win32
