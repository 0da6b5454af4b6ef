// SPDX-License-Identifier: MIT
#pragma once
// Text on the system clipboard, as UTF-16 (CF_UNICODETEXT), for both
// windows.

#include <windows.h>

#include <string>

namespace lumic::win32 {

// Puts `text` on the clipboard for `owner` (none: the calling thread), in
// place of what was there. Does nothing when the clipboard cannot be had.
void PutTextOnClipboard(HWND owner, const std::wstring& text);

// The clipboard's text; empty when it holds none or cannot be had.
std::wstring ClipboardText(HWND owner);

}  // namespace lumic::win32
