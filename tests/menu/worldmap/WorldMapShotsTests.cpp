// The world map drawn offscreen at a fresh store and at a later frontier,
// in both screen sizes the game lays out for. The pictures are left in the
// temporary folder ("vardel-worldmap-shots") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameDatas.h"
#include "menu/worldmap/WorldMapFixture.h"

namespace {

namespace fs = std::filesystem;

float difference(eng::Color a, eng::Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class WorldMapShots : public WorldMapTest {
 protected:
  // Saves the screen and checks that the centred card is drawn over the
  // camera's background and that a marker's plate stands out on the card.
  void shoot(const std::string& name, int stage) {
    auto& r = world->service<eng::Renderer>();
    ASSERT_TRUE(r.saveScreenshot(out / (name + ".png")));
    const SelectWorldItem& centred = *board().item;
    const eng::Vec2 card = centreOf(*centred.Preview);
    const eng::Color background = board().cameraColor->backgroundColor;
    EXPECT_GT(difference(r.readPixel(static_cast<int>(card.x), static_cast<int>(card.y) + 60), background), 0.1f)
        << name << ": the card is drawn";
    eng::Vec2 plate = centreOf(*marker(stage).transform().find("Plate")->gameObject().getComponent<eng::Image>());
    eng::Vec2 beside{plate.x + 120, plate.y - 120};
    EXPECT_GT(difference(r.readPixel(static_cast<int>(plate.x) - 20, static_cast<int>(plate.y) - 20),
                         r.readPixel(static_cast<int>(beside.x), static_cast<int>(beside.y))),
              0.1f)
        << name << ": stage " << stage << " stands out";
  }
  fs::path out = fs::temp_directory_path() / "vardel-worldmap-shots";
};

TEST_F(WorldMapShots, FreshStoreAndALaterFrontierAreDrawn) {
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1920, 1080}, eng::Vec2{1280, 720}}) {
    const std::string px = std::to_string(static_cast<int>(size.x));
    boot(size, true);
    run(3, 0.1);
    shoot("fresh_" + px, 1);

    // Stage 8 reached: world 1 passed with mixed stars and difficulties.
    GameDatas::StageCurrent(8);
    const int normal[] = {3, 2, 3, 1, 3, 2, 0};
    for (int s = 1; s <= 7; ++s) {
      GameDatas::SetStarsStage(s, GameLevel::normal, normal[s - 1]);
      GameDatas::SetStarsOldStage(s, GameLevel::normal, normal[s - 1]);
    }
    GameDatas::SetStarsStage(2, GameLevel::hard, 2);
    GameDatas::SetStarsStage(4, GameLevel::veryHard, 1);
    arrive();
    run(4, 0.1);
    shoot("frontier_" + px, 8);
    board().View(1);
    run(3, 0.1);
    shoot("frontier_world1_" + px, 3);
    language::LanguageManager::language("French");
    board().View(3);
    run(3, 0.1);
    shoot("locked_world3_fr_" + px, 11);
    language::LanguageManager::language("English");
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
