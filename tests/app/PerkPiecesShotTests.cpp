// The perks' battle pieces drawn headless on a battle map: the game booted
// as main boots it into stage 2; the fire titan and the drumstick rain are
// taken as cards, the other pieces (lava pool, storm bolt, frost wave, the
// landing dust and the heal sparkle) placed on spots of their own; the frame
// is saved ("vardel-perk-shot/perks.png" in the temporary folder, for a
// look) and compared with the frame before, spot by spot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/Map.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/combat/PerkManager.h"
#include "units/perks/FieldPerks.h"
#include "units/perks/PerkTemplates.h"

namespace {

namespace fs = std::filesystem;
namespace names = perk_templates;

TEST(PerkPiecesShot, ThePerksPiecesAreDrawnOnTheMap) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  eng::Renderer& renderer = world.service<eng::Renderer>();
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  game_boot::launchBattle(*lm, 2);
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == 2 && game_boot::waveWaitingForCall(); }, 800,
      0.05));
  Map* map = Map::Instance();
  ASSERT_TRUE(map);
  const eng::Camera* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAllPopup();
  game_boot::run(world, [] { return false; }, 20, 0.05);

  // The pieces placed by hand, on a row across the left half of the screen
  // (stage 2's lesson opens the tower panel on the right).
  const std::vector<const char*> placed{names::kLavaPool, names::kStormStrike, names::kFrozenWave, names::kDrop,
                                        names::kRestoreHP};
  std::vector<eng::Vec3> spots;
  for (size_t i = 0; i < placed.size(); ++i) {
    const float sx = renderer.width() * (0.08f + 0.1f * static_cast<float>(i));
    const eng::Vec3 p = cam->screenToWorldPoint({sx, renderer.height() * 0.42f, 0});
    spots.push_back({p.x, p.y, 0});
  }
  renderer.setDrawing(true);
  world.step(0.0);
  constexpr int kHalf = 30;
  auto box = [&](eng::Vec3 at, float rise, auto&& each) {
    const eng::Vec3 p = cam->worldToScreenPoint({at.x, at.y + rise, 0});
    for (int y = static_cast<int>(p.y) - kHalf; y < static_cast<int>(p.y) + kHalf; ++y)
      for (int x = static_cast<int>(p.x) - kHalf; x < static_cast<int>(p.x) + kHalf; ++x)
        if (x >= 0 && y >= 0 && x < renderer.width() && y < renderer.height()) each(renderer.readPixel(x, y));
  };
  std::vector<std::vector<eng::Color>> before(spots.size());
  for (size_t i = 0; i < spots.size(); ++i) box(spots[i], 0.3f, [&](eng::Color c) { before[i].push_back(c); });
  renderer.setDrawing(false);

  for (size_t i = 0; i < placed.size(); ++i) {
    const eng::Template* t = world.templates().find(placed[i]);
    ASSERT_TRUE(t) << placed[i];
    ASSERT_TRUE(SceneObjectExtension::Spawn(t, spots[i], &map->transform())) << placed[i];
  }
  // The titan and a drumstick as the cards bring them.
  PerkManager* perks = PerkManager::Instance();
  ASSERT_TRUE(perks);
  perks->AddPerk(PerkID::FireTitan);
  perks->AddPerk(PerkID::RainChicken);
  game_boot::run(world, [] { return false; }, 20, 0.05);  // the drumstick lands, the titan stands
  auto* titan = dynamic_cast<SummonFireTitanPerk*>(PerkManager::GetPerk(PerkID::FireTitan));
  ASSERT_TRUE(titan && titan->unit);
  const std::vector<ChickenItem*> drumsticks = world.findObjectsOfType<ChickenItem>();
  ASSERT_EQ(drumsticks.size(), 1u);
  EXPECT_FALSE(drumsticks.front()->IsFlying);

  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-perk-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "perks.png"));
  for (size_t i = 0; i < spots.size(); ++i) {
    size_t k = 0;
    int changed = 0;
    box(spots[i], 0.3f, [&](eng::Color c) {
      const eng::Color& was = before[i][k++];
      if (std::abs(c.r - was.r) + std::abs(c.g - was.g) + std::abs(c.b - was.b) > 0.2f) ++changed;
    });
    EXPECT_GT(changed, 150) << placed[i] << " is drawn over its spot";
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
