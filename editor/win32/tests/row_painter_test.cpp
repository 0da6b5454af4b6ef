// SPDX-License-Identifier: MIT
// LumEdit's rows drawn into a memory bitmap: each control byte is a framed
// box as wide as its name, with the name inside.

#include "editor/win32/row_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "win32/tengwar_font.h"

namespace lumic::editor::win32 {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 31;
constexpr COLORREF kInk = RGB(0, 0, 0);

// A white bitmap in a memory DC, black ink, the fonts of the list.
class Canvas {
 public:
  Canvas() {
    lumic::win32::RegisterTengwarFont();
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_),
                               nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc_, kInk);
    glyphFont_ = lumic::win32::CreateTengwarFont(19);
    nameFont_ = CreateFontW(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                            DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    DeleteObject(glyphFont_);
    DeleteObject(nameFont_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HFONT glyphFont() const { return glyphFont_; }
  HFONT nameFont() const { return nameFont_; }
  bool inked(int x, int y) const {
    GdiFlush();
    return (pixels_[y * kWidth + x] & 0xFFFFFF) != 0xFFFFFF;
  }
  int nameWidth(std::string_view name) const {
    HGDIOBJ old = SelectObject(dc_, nameFont_);
    const std::wstring wide(name.begin(), name.end());
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc_, old);
    return static_cast<int>(size.cx);
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  HFONT glyphFont_ = nullptr;
  HFONT nameFont_ = nullptr;
};

struct BoxCase {
  const char* name;
  std::string bytes;  // one control byte
  std::string_view shortName;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

const BoxCase kBoxCases[] = {
    {"Nul", std::string(1, '\0'), "NUL"},
    {"Escape", "\x1B", "ESC"},
    {"Tab", "\t", "HT"},
    {"Delete", "\x7F", "DEL"},
};

class RowPainterBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RowPainterBoxTest, DrawsAFramedBoxHoldingTheName) {
  const BoxCase& c = GetParam();
  Canvas canvas;
  const RowPainter painter(canvas.dc(), canvas.glyphFont(), canvas.nameFont());
  painter.draw(canvas.dc(), 3, 0, kHeight, kWidth, c.bytes);

  // The ink's bounds are the frame.
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (canvas.inked(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left) << "nothing drawn";
  for (int x = left; x <= right; ++x) {
    EXPECT_TRUE(canvas.inked(x, top)) << "top edge at " << x;
    EXPECT_TRUE(canvas.inked(x, bottom)) << "bottom edge at " << x;
  }
  for (int y = top; y <= bottom; ++y) {
    EXPECT_TRUE(canvas.inked(left, y)) << "left edge at " << y;
    EXPECT_TRUE(canvas.inked(right, y)) << "right edge at " << y;
  }
  // As wide as the name with a pixel of room each side, and the name inside.
  EXPECT_EQ(right - left + 1, canvas.nameWidth(c.shortName) + 4);
  int inside = 0;
  for (int y = top + 1; y < bottom; ++y)
    for (int x = left + 1; x < right; ++x) inside += canvas.inked(x, y) ? 1 : 0;
  EXPECT_GT(inside, 4);
  // The row is the box and its gaps wide.
  EXPECT_EQ(painter.widthOf(c.bytes), right - left + 1 + 3);
}

INSTANTIATE_TEST_SUITE_P(Bytes, RowPainterBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Glyphs around a control byte keep their own widths: a row is as wide as
// its pieces.
TEST(RowPainterTest, ARowIsAsWideAsItsPieces) {
  Canvas canvas;
  const RowPainter painter(canvas.dc(), canvas.glyphFont(), canvas.nameFont());
  EXPECT_EQ(painter.widthOf("1\x1B"
                            "2"),
            painter.widthOf("1") + painter.widthOf("\x1B") + painter.widthOf("2"));
  EXPECT_GT(painter.widthOf("1"), 0);
}

}  // namespace
}  // namespace lumic::editor::win32
