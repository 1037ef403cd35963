/*
 * Checks that TapToToggle passes its TowerID to OnClick for a tap on its picture, and stays silent
 * for a tap elsewhere or a press released away from it.
 */
#include "menu/widgets/TapToToggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiTestScene.h"

namespace {

class TapToToggleTest : public uitest::UiScene {};

TEST_F(TapToToggleTest, ATapHandsItsTowerOnAndAPressThatMovesAwayDoesNot) {
  auto& c = canvas();
  auto& picture = box(c.transform(), "tower", {0, 0}, {200, 200});
  auto& toggle = picture.gameObject().addComponent<TapToToggle>();
  toggle.TowerID = TowerID::wizard;
  std::vector<TowerID> heard;
  toggle.OnClick.add([&](TowerID id) { heard.push_back(id); });
  world.step();
  tap({960, 540});
  ASSERT_EQ(heard, std::vector<TowerID>{TowerID::wizard});
  tap({200, 200});
  // Pressed on the picture, moved off it while held, then released at (300, 300), outside its 860
  // to 1060 span.
  ui->submitPointer(0, {960, 540}, true);
  ui->submitPointer(0, {300, 300}, true);
  ui->submitPointer(0, {300, 300}, false);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
