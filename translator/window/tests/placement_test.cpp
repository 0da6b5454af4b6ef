// SPDX-License-Identifier: MIT
// The window's own helper: where it is placed on the screen. (The byte-level
// helpers it once had are the session's, tested in translator/session/tests.)
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "translator/window/placement.h"

namespace lumic::translator {
namespace {

// Checks CentredClientRect with one table row per screen layout: the wanted client size, the frame
// margins and the available area go in, and the client rectangle that comes back must equal the
// row's. A result that has an area must also keep its frame inside the available area.
struct PlacementCase {
  const char* name;
  QSize wanted;
  QMargins frame;
  QRect available;
  QRect client;
};

class CentredClientRectTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CentredClientRectTest, CentresAndKeepsTheFrameOnTheScreen) {
  const PlacementCase& c = GetParam();
  const QRect got = CentredClientRect(c.wanted, c.frame, c.available);
  EXPECT_EQ(got, c.client) << got.x() << "," << got.y() << " " << got.width() << "x"
                           << got.height();
  // An empty result is left out: on the 6 x 20 screen the margins alone need 8 x 34, so no
  // placement could pass.
  if (!got.isEmpty()) {
    EXPECT_TRUE(c.available.contains(got.marginsAdded(c.frame)));
  }
}

// With its frame, 696 x 484 takes 704 x 518; centred in 1280 x 1024 that starts at 288, 253, and
// adding the left and top margins puts the client at 292, 283.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredClientRectTest,
    ::testing::Values(PlacementCase{"fits", QSize(696, 484), QMargins(), QRect(0, 0, 1280, 1024),
                                    QRect(292, 270, 696, 484)},
                      PlacementCase{"fits_with_frame", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 1280, 1024), QRect(292, 283, 696, 484)},
                      PlacementCase{"panel_at_the_top", QSize(696, 484), QMargins(),
                                    QRect(0, 40, 1280, 984), QRect(292, 290, 696, 484)},
                      // 1280 x 1024 pixels at a scale factor of 2.
                      PlacementCase{"scale_factor_2", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 640, 512), QRect(4, 30, 632, 478)},
                      PlacementCase{"second_screen", QSize(696, 484), QMargins(),
                                    QRect(1280, 0, 640, 480), QRect(1280, 0, 640, 480)},
                      PlacementCase{"tiny_screen", QSize(696, 484), QMargins(4, 30, 4, 4),
                                    QRect(0, 0, 6, 20), QRect(4, 30, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::translator
