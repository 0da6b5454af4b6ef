// SPDX-License-Identifier: MIT
#pragma once
// The one call into the platform's keyboard handling: at start the editor
// switches the input language to English, so Latin letters come out of the
// keyboard whatever layout was active. Best effort; elsewhere than Windows
// the keyboard layout is the desktop's business and nothing happens.

namespace lumic::editor {

void ActivateEnglishKeyboardLayout();

}  // namespace lumic::editor
