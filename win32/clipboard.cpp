// SPDX-License-Identifier: MIT
#include "win32/clipboard.h"

#include <cstring>

namespace lumic::win32 {

// Moves UTF-16 text between a wstring and the system clipboard through global memory handles. Both
// functions hold the clipboard only from OpenClipboard to CloseClipboard, because no other window
// can open it in between.
void PutTextOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  // Counts the ending NUL that CF_UNICODETEXT needs: "abc" takes 4 characters, 8 bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // The clipboard owns the memory once it takes it, and only then.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Copies up to the first NUL, before the unlock and close, since the memory stays the
      // clipboard's.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace lumic::win32
