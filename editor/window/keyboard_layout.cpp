// SPDX-License-Identifier: MIT
#include "editor/window/keyboard_layout.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lumic::editor {

void ActivateEnglishKeyboardLayout() {
#ifdef Q_OS_WIN
  // Layout handle 9: the primary language identifier of English. If no
  // English layout is installed the active one stays; the result is ignored.
  ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<quintptr>(LANG_ENGLISH)), 0);
#endif
}

}  // namespace lumic::editor
