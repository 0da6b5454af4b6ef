// SPDX-License-Identifier: MIT
#include "win32/tengwar_font.h"

#include "win32/resource_ids.h"

namespace lumic::win32 {

// Hands the font resource to GDI from memory and creates fonts from it by family name.
bool RegisterTengwarFont() {
  // Runs once, on the first call; a failure is kept too and never retried.
  static const bool registered = [] {
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(LUMIC_RC_TENGWAR_FONT), RT_RCDATA);
    if (!resource) return false;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const DWORD size = SizeofResource(nullptr, resource);
    void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0) return false;
    DWORD fonts = 0;
    return AddFontMemResourceEx(data, size, nullptr, &fonts) != nullptr && fonts > 0;
  }();
  return registered;
}

HFONT CreateTengwarFont(int pixelSize) {
  RegisterTengwarFont();
  // The minus makes the size the character height without internal leading, not the cell height.
  return CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, kTengwarFamily);
}

}  // namespace lumic::win32
