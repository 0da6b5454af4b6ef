// SPDX-License-Identifier: MIT
#pragma once
// The Lumic Tengwar font for the windows' glyph text: embedded in the
// program (win32/shared.rc) and registered for this process alone, nothing
// installed on the system.

#include <windows.h>

namespace lumic::win32 {

inline constexpr const wchar_t* kTengwarFamily = L"Lumic Tengwar";

// Registers the embedded font once; false when the program holds none or
// Windows refused it (the glyph text then shows in a stand-in font).
bool RegisterTengwarFont();

// The font at `pixelSize` pixels (the caller deletes it).
HFONT CreateTengwarFont(int pixelSize);

}  // namespace lumic::win32
