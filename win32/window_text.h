// SPDX-License-Identifier: MIT
#pragma once
// The whole text of a window or control (a caption, an edit box's text).

#include <windows.h>

#include <string>

namespace lumic::win32 {

std::wstring WindowText(HWND window);

}  // namespace lumic::win32
