// Every hero skill visual drawn headless on a battle map: the game booted as
// main boots it into stage 2; each visual the battle's template collection
// names is placed on its own spot and started so that all of them land their
// hit together; that frame is drawn and saved ("vardel-skill-shot/skills.png"
// in the temporary folder, for a look) and compared with the frame drawn
// before, spot by spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/CollectionManager.h"
#include "battle/Map.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "support/LogCapture.h"
#include "units/skills/ObjectSkillActive.h"
#include "units/skills/SkillVisualTemplates.h"

namespace {

namespace fs = std::filesystem;

// When a visual lands its hit: its animation's event, or its timer.
float hitTime(ObjectSkillActiveBase& visual) {
  if (auto* skeleton = dynamic_cast<ObjectSkillActiveSkeleton*>(&visual)) {
    const eng::SkeletonData* data = skeleton->skeletonAnimation ? skeleton->skeletonAnimation->skeletonData() : nullptr;
    const eng::SkeletonAnimationData* a = data ? data->findAnimation(ObjectSkillActiveSkeleton::kAnim) : nullptr;
    return a && !a->events.empty() ? a->events.front().time : 0;
  }
  auto* timed = dynamic_cast<ObjectSkillActiveVFX*>(&visual);
  return timed ? timed->DurationDealDmg : 0;
}

TEST(SkillVisualsShot, EveryHeroSkillVisualIsDrawnOnTheMapAtItsHit) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  eng::Renderer& renderer = world.service<eng::Renderer>();
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  game_boot::launchBattle(*lm, 4);  // stage 2 carries its hero lesson
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == 2 && game_boot::waveWaitingForCall(); }, 800,
      0.05));
  ASSERT_TRUE(Map::Instance());
  const eng::Camera* cam = eng::Camera::main();
  ASSERT_TRUE(cam);
  // Nothing in front of the map: the popups that came with the boot put away.
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAllPopup();
  game_boot::run(world, [] { return false; }, 20, 0.05);

  // A spot for each visual, on a grid over the map between the HUD's top
  // and bottom rows.
  const std::vector<const char*> names(std::begin(skill_vfx::kAll), std::end(skill_vfx::kAll));
  constexpr int kColumns = 5;
  constexpr float kTop = 130, kBottom = 120;  // screen pixels kept clear for the HUD
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  std::vector<eng::Vec3> spots;
  for (size_t i = 0; i < names.size(); ++i) {
    const float sx = renderer.width() * (0.5f + static_cast<float>(i % kColumns)) / kColumns;
    const float sy = kBottom + (renderer.height() - kTop - kBottom) * (0.5f + static_cast<float>(i / kColumns)) /
                                   static_cast<float>(rows);
    eng::Vec3 p = cam->screenToWorldPoint({sx, sy, 0});
    spots.push_back({p.x, p.y, 0});
  }

  renderer.setDrawing(true);
  world.step(0.0);
  std::vector<std::vector<eng::Color>> before(spots.size());
  constexpr int kHalf = 40;
  auto box = [&](eng::Vec3 at, auto&& each) {
    const eng::Vec3 p = cam->worldToScreenPoint({at.x, at.y + 0.4f, 0});  // the blows rise above their point
    for (int y = static_cast<int>(p.y) - kHalf; y < static_cast<int>(p.y) + kHalf; ++y)
      for (int x = static_cast<int>(p.x) - kHalf; x < static_cast<int>(p.x) + kHalf; ++x)
        if (x >= 0 && y >= 0 && x < renderer.width() && y < renderer.height()) each(renderer.readPixel(x, y));
  };
  for (size_t i = 0; i < spots.size(); ++i) box(spots[i], [&](eng::Color c) { before[i].push_back(c); });
  renderer.setDrawing(false);

  // Started one by one so that every hit lands just before the frame.
  struct Placed {
    const eng::Template* look = nullptr;
    float hit = 0;
    bool started = false;
  };
  std::vector<Placed> placed;
  float latest = 0;
  for (const char* name : names) {
    const eng::Template* t = CollectionManager::Instance().TemplatesPool.GetTemplate(name, TemplatesCollectionsType::OTHER);
    ASSERT_TRUE(t) << name;
    eng::SceneObject* probe = SceneObjectExtension::Spawn(t, {});
    ASSERT_TRUE(probe) << name;
    auto* visual = probe->getComponent<ObjectSkillActiveBase>();
    ASSERT_TRUE(visual) << name;
    const float hit = hitTime(*visual);
    SceneObjectExtension::Despawn(probe);
    placed.push_back({t, hit});
    latest = std::max(latest, hit);
  }
  constexpr float kStep = 0.01f;
  const float shotAt = latest + 0.05f;
  int hits = 0;
  for (float t = 0; t < shotAt; t += kStep) {
    for (size_t i = 0; i < placed.size(); ++i) {
      if (placed[i].started || t < shotAt - 0.03f - placed[i].hit) continue;
      eng::SceneObject* o = SceneObjectExtension::Spawn(placed[i].look, spots[i], &Map::Instance()->transform());
      ASSERT_TRUE(o);
      o->getComponent<ObjectSkillActiveBase>()->GetAnimObj([&] { ++hits; });
      placed[i].started = true;
    }
    world.step(kStep);
  }
  EXPECT_EQ(hits, static_cast<int>(placed.size())) << "every hit has landed";

  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-skill-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "skills.png"));
  for (size_t i = 0; i < spots.size(); ++i) {
    size_t k = 0;
    int changed = 0;
    box(spots[i], [&](eng::Color c) {
      const eng::Color& was = before[i][k++];
      if (std::abs(c.r - was.r) + std::abs(c.g - was.g) + std::abs(c.b - was.b) > 0.2f) ++changed;
    });
    EXPECT_GT(changed, 300) << names[i] << " is drawn over its spot";
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
