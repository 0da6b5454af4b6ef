// SPDX-License-Identifier: MIT
#pragma once
// The font of every Tengwar control: "Tengwar Quenya" when it is installed,
// otherwise the project's own font, embedded in the program.

#include <QFont>

namespace lumic::gui {

inline constexpr const char* kInstalledTengwarFamily = "Tengwar Quenya";
inline constexpr const char* kOwnTengwarFamily = "Lumic Tengwar";

// The Tengwar font at `pixelSize` pixels high.
QFont TengwarFont(int pixelSize);

}  // namespace lumic::gui
