// SPDX-License-Identifier: MIT
#pragma once
// Tool-bar images for the commands that Qt's style has no picture for
// (Print, Cut, Copy, Paste): simple line drawings, used where the desktop's
// icon theme has none.

#include <QIcon>

namespace lumic::editor {

enum class ToolIcon { Print, Cut, Copy, Paste };

QIcon DrawToolIcon(ToolIcon icon);

}  // namespace lumic::editor
