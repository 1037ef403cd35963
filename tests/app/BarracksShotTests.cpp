// A barracks on stage 2 drawn headless at 1280x720: the game booted as main
// boots it, a barracks built on a slot and an archer stacked on it (its range
// merge pops its badge over the barracks), the soldiers out at their rally
// places and the range circle shown. The frame is saved
// ("vardel-barracks-shot/barracks.png" in the temporary folder, for a look)
// and read back at those places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "battle/BuildTower.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "app/GameBoot.h"
#include "foundation/PopupManager.h"
#include "support/LogCapture.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

namespace fs = std::filesystem;

template <class Test>
int pixelsNear(eng::Renderer& r, const eng::Camera& cam, eng::Vec3 world, int half, Test test) {
  const eng::Vec3 p = cam.worldToScreenPoint(world);
  const int cx = static_cast<int>(p.x);
  const int cy = static_cast<int>(p.y);
  int n = 0;
  for (int y = std::max(0, cy - half); y < std::min(r.height(), cy + half); ++y)
    for (int x = std::max(0, cx - half); x < std::min(r.width(), cx + half); ++x)
      if (test(r.readPixel(x, y))) ++n;
  return n;
}

TEST(BarracksShot, SoldiersAtTheirRallyPlacesTheRangeCircleAndTheMergePopupAreDrawn) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  eng::Renderer& renderer = world.service<eng::Renderer>();
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
  game_boot::launchBattle(*lm, 4);  // stage 2 carries its hero lesson
  ASSERT_TRUE(game_boot::run(
      world,
      [&] {
        auto* spawner = GamePlay_SpawnEnemies::Instance();
        return world.scenes().activeScene().buildIndex == 2 && spawner && spawner->IsWaitingForCall();
      },
      800, 0.05));

  BuildTower* slot = nullptr;
  for (auto& h : Map::Instance()->buildTowerList)
    if (h) slot = h.get();
  ASSERT_TRUE(slot);
  BaseTower* barracks = slot->OnSpawnedTower("trooper", "trooper1", nullptr);
  ASSERT_TRUE(barracks);
  SpawnArmy* army = barracks->getComponent<SpawnArmy>();
  ASSERT_TRUE(army);
  ASSERT_TRUE(game_boot::run(world, [&] { return army->units.size() == 3; }, 100, 0.05));
  ASSERT_TRUE(slot->OnSpawnedTowerHigher("archer", "archer1"));
  // The soldiers walk to their places; the archer's build ends and the
  // range badge rises over the barracks.
  eng::Transform* popup = barracks->PopupBuff.at(static_cast<size_t>(TypeMergeBuff::Range)).get();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(game_boot::run(world, [&] { return popup->gameObject().activeInHierarchy(); }, 200, 0.05));
  game_boot::run(world, [] { return false; }, 3, 0.05);
  slot->ShowRangeBigger();
  world.step(0.0);

  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-barracks-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "barracks.png"));

  const eng::Camera* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  // Our soldiers' blue, the range badge's green, the circle's white rim.
  auto blue = [](eng::Color c) { return c.b > 0.75f && c.r < 0.35f && c.g > 0.35f && c.g < 0.7f; };
  auto green = [](eng::Color c) { return c.g > 0.5f && c.r < 0.4f && c.b < 0.4f; };
  int soldiersDrawn = 0;
  for (auto& h : army->units)
    if (h && pixelsNear(renderer, *cam, h->transform().position(), 24, blue) > 10) ++soldiersDrawn;
  EXPECT_EQ(soldiersDrawn, 3);
  EXPECT_GT(pixelsNear(renderer, *cam, popup->position(), 20, green), 40);
  // The circle is still growing from the archer's build; its rim lies where
  // its scale says, and it ends at the stack's reach.
  const float radius = slot->Range->transform().lossyScale().x / 2;
  const eng::Vec3 rim = slot->transform().position() + eng::Vec3{radius, 0, 0};
  auto white = [](eng::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  EXPECT_GT(pixelsNear(renderer, *cam, rim, 6, white), 3) << "the circle's rim, radius " << radius;
  renderer.setDrawing(false);
  game_boot::run(world, [] { return false; }, 30, 0.05);
  EXPECT_FLOAT_EQ(slot->Range->transform().lossyScale().x, 2 * barracks->BaseObject->RangeAttack());
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
