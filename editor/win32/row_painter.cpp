// SPDX-License-Identifier: MIT
#include "editor/win32/row_painter.h"

#include <string>

#include "text/control_bytes.h"
#include "text/cp1252.h"

namespace lumic::editor::win32 {

namespace {

// Around a control byte's name: a pixel of room each side within its
// frame, a pixel before the frame and two after it.
constexpr int kNamePadding = 4;
constexpr int kBoxGap = 3;

// Widens the name char by char with no code page conversion, which is right only for ASCII names
// such as "ESC".
std::wstring NameOf(unsigned char byte) {
  const std::string_view name = text::ControlByteName(byte);
  return std::wstring(name.begin(), name.end());
}

int WidthIn(HDC dc, const std::wstring& text) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

}  // namespace

// `dc` is used only while measuring and gets its old font back; `draw` relies on the widths and
// heights stored here, so its DC must render the fonts at the same size.
RowPainter::RowPainter(HDC dc, HFONT glyphFont, HFONT nameFont)
    : glyphFont_(glyphFont), nameFont_(nameFont) {
  HGDIOBJ old = SelectObject(dc, glyphFont_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  glyphAscent_ = static_cast<int>(metrics.tmAscent);
  glyphHeight_ = static_cast<int>(metrics.tmHeight);
  for (int byte = 0; byte < 256; ++byte) {
    if (text::IsControlByte(static_cast<unsigned char>(byte))) continue;
    advance_[static_cast<std::size_t>(byte)] = WidthIn(
        dc, std::wstring(
                1, static_cast<wchar_t>(text::Win1252ToUnicode(static_cast<unsigned char>(byte)))));
  }
  SelectObject(dc, nameFont_);
  GetTextMetricsW(dc, &metrics);
  nameHeight_ = static_cast<int>(metrics.tmHeight);
  for (int byte = 0; byte < 256; ++byte) {
    if (!text::IsControlByte(static_cast<unsigned char>(byte))) continue;
    // With a name 18 pixels wide the advance is 18 + 4 + 3 = 25.
    advance_[static_cast<std::size_t>(byte)] =
        WidthIn(dc, NameOf(static_cast<unsigned char>(byte))) + kNamePadding + kBoxGap;
  }
  SelectObject(dc, old);
}

int RowPainter::widthOf(std::string_view bytes) const {
  int width = 0;
  for (const char byte : bytes) width += advance_[static_cast<unsigned char>(byte)];
  return width;
}

void RowPainter::draw(HDC dc, int left, int top, int bottom, int right,
                      std::string_view bytes) const {
  // Centres the glyph font's height in the row: with top 0, bottom 30, height 24 and ascent 18 the
  // baseline is 3 + 18 = 21.
  const int baseline = top + (bottom - top - glyphHeight_) / 2 + glyphAscent_;
  const COLORREF ink = GetTextColor(dc);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  HGDIOBJ oldFont = SelectObject(dc, glyphFont_);
  HBRUSH frame = CreateSolidBrush(ink);
  int x = left;
  std::wstring run;
  int runWidth = 0;
  // Draws the pending glyphs in one call and moves `x` past them by their summed advances, keeping
  // it in step with `widthOf`. The font is selected again because a box leaves `nameFont_` in the
  // DC.
  const auto flushRun = [&] {
    if (run.empty()) return;
    SelectObject(dc, glyphFont_);
    ExtTextOutW(dc, x, baseline, 0, nullptr, run.c_str(), static_cast<UINT>(run.size()), nullptr);
    x += runWidth;
    run.clear();
    runWidth = 0;
  };
  for (const char c : bytes) {
    // `x` stands still while a run gathers, so the next byte's position is `x + runWidth`.
    if (x + runWidth > right) break;
    const auto byte = static_cast<unsigned char>(c);
    if (!text::IsControlByte(byte)) {
      run += static_cast<wchar_t>(text::Win1252ToUnicode(byte));
      runWidth += advance_[byte];
      continue;
    }
    // The glyphs before the box go out first, since the box is placed from `x`.
    flushRun();
    // A framed box standing on the baseline, the name in its middle.
    const int width = advance_[byte] - kBoxGap;
    // At x = 100 with an advance of 25, the box spans 101 to 123 and the next byte starts at 125.
    const RECT box{x + 1, baseline - nameHeight_ - 2, x + 1 + width, baseline};
    FrameRect(dc, &box, frame);
    SelectObject(dc, nameFont_);
    RECT inside = box;
    const std::wstring name = NameOf(byte);
    // DrawTextW expects top alignment; the baseline alignment is put back afterwards for the next
    // run.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &inside,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    x += advance_[byte];
  }
  flushRun();
  DeleteObject(frame);
  SelectObject(dc, oldFont);
  SetTextAlign(dc, oldAlign);
  SetBkMode(dc, oldMode);
}

}  // namespace lumic::editor::win32
