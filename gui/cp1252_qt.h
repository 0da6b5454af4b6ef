// SPDX-License-Identifier: MIT
#pragma once
// The widget boundary: 8-bit text (Latin or glyph text) meets QString only
// through these two functions, byte for byte in the Windows-1252 code page.

#include <string>
#include <string_view>

#include <QString>

namespace lumic::gui {

// Every byte becomes one character; the mapping is total.
QString FromWin1252(std::string_view bytes);

// Every character becomes one byte; a character the code page cannot hold
// has no byte and is dropped.
std::string ToWin1252(const QString& text);

// True when every character of `text` has a Windows-1252 byte.
bool FitsWin1252(const QString& text);

}  // namespace lumic::gui
