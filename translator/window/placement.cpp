// SPDX-License-Identifier: MIT
#include "translator/window/placement.h"

#include <algorithm>

namespace lumic::translator {

// Centres the window's outer rectangle, frame included, in the available area, then takes the
// frame off to get the client area.
QRect CentredClientRect(QSize wanted, QMargins frame, QRect available) {
  const QSize outer = (wanted.grownBy(frame)).boundedTo(available.size());
  const QRect outerRect(available.x() + (available.width() - outer.width()) / 2,
                        available.y() + (available.height() - outer.height()) / 2, outer.width(),
                        outer.height());
  QRect client = outerRect.marginsRemoved(frame);
  // A frame of 30 in an available width of 20 would give -10 here.
  client.setWidth(std::max(client.width(), 0));
  client.setHeight(std::max(client.height(), 0));
  return client;
}

}  // namespace lumic::translator
