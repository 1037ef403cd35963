// A whole battle of stage 2 drawn headless: the game booted as main boots
// it, towers of the game's own built on the slots (archers, turrets whose
// shells set the ground on fire, wizards whose bolts freeze now and then),
// waves called; once arrows are in the air, an enemy burns and another is
// frozen, the frame is drawn and saved ("vardel-battle-shot/battle.png" in
// the temporary folder, for a look) and read back at those places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "app/GameBoot.h"
#include "foundation/PopupManager.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/projectiles/ArrowMovement.h"

namespace {

namespace fs = std::filesystem;

struct Sighting {
  std::vector<ArrowMovement*> arrows;  // in flight, shown
  HeathObject* burning = nullptr;
  HeathObject* frozen = nullptr;
  // Two arrows at least, and the burning and the frozen enemy apart enough
  // to be told apart in the picture.
  bool all() const {
    if (arrows.size() < 2 || !burning || !frozen) return false;
    const eng::Vec3 a = burning->PivotPoint().position(), b = frozen->PivotPoint().position();
    return eng::Vec2::distance(a.xy(), b.xy()) > 1.0f;
  }
};

Sighting look(eng::World& world) {
  Sighting s;
  for (ArrowMovement* a : world.findObjectsOfType<ArrowMovement>())
    if (a->isMoving && a->visual && a->visual->activeInHierarchy() && !dynamic_cast<BombMove*>(a))
      s.arrows.push_back(a);
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    const BaseObject* unit = h->BaseObject.get();
    if (!unit || !unit->IsEnemy || h->isDeath) continue;
    if (!s.frozen && h->CheckEffect(EffectType::Freeze)) s.frozen = h;
    else if (!s.burning && h->CheckEffect(EffectType::Burning) && !h->CheckEffect(EffectType::Freeze)) s.burning = h;
  }
  return s;
}

// How many pixels of a box around a world point pass `test`.
template <class Test>
int pixelsNear(eng::Renderer& r, const eng::Camera& cam, eng::Vec3 world, int half, Test test) {
  const eng::Vec3 p = cam.worldToScreenPoint(world);  // both count up from the bottom left
  const int cx = static_cast<int>(p.x);
  const int cy = static_cast<int>(p.y);
  int n = 0;
  for (int y = std::max(0, cy - half); y < std::min(r.height(), cy + half); ++y)
    for (int x = std::max(0, cx - half); x < std::min(r.width(), cx + half); ++x)
      if (test(r.readPixel(x, y))) ++n;
  return n;
}

constexpr float kLasting = 100000;

TEST(BattleShot, ArrowsInFlightABurningAndAFrozenEnemyAreDrawn) {
  testing_support::LogCapture log;
  eng::World world;
  // As main does: the world renderer first, so the interface draws over it.
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);  // only the frame that is saved is drawn
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
  game_boot::launchBattle(*lm, 2);
  auto spawner = [] { return GamePlay_SpawnEnemies::Instance(); };
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == 2 && spawner() && spawner()->IsWaitingForCall(); },
      800, 0.05));

  const char* levels[] = {"archer3", "turretA3", "wizardB3"};
  int built = 0;
  for (auto& h : Map::Instance()->buildTowerList) {
    BuildTower* slot = h.get();
    if (!slot) continue;
    const std::string level = levels[built % 3];
    const std::string key = level.substr(0, level.find_first_of("3AB"));
    ASSERT_TRUE(slot->OnSpawnedTower(key, level, nullptr)) << level;
    ++built;
  }
  ASSERT_GE(built, 3);

  Sighting seen;
  ASSERT_TRUE(game_boot::run(
      world,
      [&] {
        if (spawner()->IsWaitingForCall()) spawner()->ForceNextWave();
        // Enemies made to last and the castle kept standing, so the battle
        // cannot end before the effects' chances come up, whatever order
        // the units happen to update in.
        for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
          const BaseObject* unit = h->BaseObject.get();
          if (unit && unit->IsEnemy && !h->isDeath && h->MaxHP < kLasting) {
            h->MaxHP = kLasting;
            h->currentHP = h->TotalMaxHp();
          }
        }
        GamePlay_Data::Healthy(20);
        if (GamePlay_Data::WaveCurrent() < 2) return false;  // the road filled a little
        seen = look(world);
        return seen.all();
      },
      6000, 0.05))
      << "arrows " << seen.arrows.size() << ", burning " << (seen.burning != nullptr) << ", frozen "
      << (seen.frozen != nullptr);

  // The frame as it stands, drawn and saved.
  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-battle-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "battle.png"));

  const eng::Camera* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  seen = look(world);
  ASSERT_TRUE(seen.all()) << "the drawn frame still shows them";
  // Icy blue on the frozen body, flame orange on the burning one, the
  // arrow's wood or steel where an arrow flies.
  auto icy = [](eng::Color c) { return c.b > 0.8f && c.g > 0.7f && c.r < 0.85f; };
  auto flame = [](eng::Color c) { return c.r > 0.85f && c.g > 0.3f && c.g < 0.8f && c.b < 0.35f; };
  auto arrowInk = [](eng::Color c) {
    const bool wood = c.r > 0.45f && c.r < 0.65f && c.g > 0.28f && c.g < 0.42f && c.b < 0.25f;
    const bool steel = c.r > 0.8f && c.g > 0.8f && c.b > 0.85f;
    return wood || steel;
  };
  EXPECT_GT(pixelsNear(renderer, *cam, seen.frozen->PivotPoint().position(), 40, icy), 20);
  EXPECT_GT(pixelsNear(renderer, *cam, seen.burning->PivotPoint().position(), 40, flame), 20);
  int arrowsDrawn = 0;
  for (ArrowMovement* a : seen.arrows)
    if (pixelsNear(renderer, *cam, a->transform().position(), 12, arrowInk) > 3) ++arrowsDrawn;
  EXPECT_GE(arrowsDrawn, 1) << "of " << seen.arrows.size() << " in flight";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
