/*
 * Checks that Star writes the player's total of stars into the Text on its own object when it
 * starts.
 */
#include "menu/widgets/Star.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "engine/ui/Text.h"

namespace {

class StarTest : public DataTest {
 protected:
  StarTest() {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
  }
  eng::World world;
};

TEST_F(StarTest, TheLabelShowsTheTotalOverEveryDifficultyWhenItStarts) {
  GameDatas::StageCurrent(3);
  // Stage 2 has stars on two difficulties, so the sum is 3 + 2 + 1 = 6. Taking just the best of
  // each stage would give 5.
  GameDatas::SetStarsStage(1, GameLevel::normal, 3);
  GameDatas::SetStarsStage(2, GameLevel::normal, 2);
  GameDatas::SetStarsStage(2, GameLevel::veryHard, 1);
  auto& o = world.createObject("Stars");
  auto& text = o.addComponent<eng::Text>();
  o.addComponent<Star>();
  world.step();
  EXPECT_EQ(text.text(), "6");
}

}  // namespace
