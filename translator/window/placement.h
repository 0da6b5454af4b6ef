// SPDX-License-Identifier: MIT
#pragma once
// Where a main window goes on the screen when it opens.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace lumic::translator {

// The client rectangle for a window whose client area would be `wanted`
// and whose frame adds `frame` around it: centred in `available` (the
// screen less its panels) and, where the window with its frame does not
// fit, made smaller until it does, so that no part of it, title bar
// included, lies off the screen. A large scale factor can leave a screen
// fewer logical pixels than a window asks for.
QRect CentredClientRect(QSize wanted, QMargins frame, QRect available);

}  // namespace lumic::translator
