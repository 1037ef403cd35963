// Heroes played by hand on stage 3 through the input layer: two heroes of
// the saved deck walk in from the start point to their own hero points with
// their portraits and skill buttons on the HUD; one is sent off by a mouse
// drag from its portrait, the other by a finger's tap on its portrait and
// then on the map; a skill dragged from its button onto an enemy strikes it,
// spends a charge that reloads and comes back; a hero struck down leaves a
// grave, greys its skill button and comes back after its countdown with
// full charges. A frame of the HUD mid-drag is saved
// ("vardel-heroes-play/hud.png" in the temporary folder) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/orders/HeroSkillOrders.h"
#include "battle_ui/orders/HudOrders.h"
#include "data/GameDatas.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PopupManager.h"
#include "support/Hand.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/skills/SkillActiveController.h"

namespace {

using test_support::Hand;

namespace fs = std::filesystem;
constexpr double kDt = 0.05;


eng::Vec2 centre(eng::SceneObject& o) {
  const eng::Rect box = eng::rectTransformOf(o).worldRect();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

eng::Vec2 screenOf(eng::Vec3 w) {
  const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
  return {s.x, s.y};
}

// Where a hero sent to `w` ends up: the walkable point nearest to it.
eng::Vec2 walkableNear(eng::Vec3 w) {
  std::optional<eng::Vec2> p = eng::navigation().nearestPoint(w.xy(), 100);
  return p ? *p : w.xy();
}

float distanceTo(const BaseObject& unit, eng::Vec2 p) { return eng::Vec2::distance(unit.transform().position().xy(), p); }

SkillActiveController* skillOf(BaseObject& hero) {
  return dynamic_cast<Setup_Hero&>(*hero.SetupData).skillActive.get();
}

// An enemy alive well inside the screen, for the skill to strike.
BaseObject* enemyOnTheRoad(eng::World& world) {
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    BaseObject* unit = h->BaseObject.get();
    if (!unit || !unit->IsEnemy || h->isDeath) continue;
    const eng::Vec2 s = screenOf(unit->transform().position());
    if (s.x > 300 && s.x < 1000 && s.y > 250 && s.y < 600) return unit;
  }
  return nullptr;
}

TEST(HeroesPlay, TwoHeroesWalkInAreMovedCastTheirSkillDieAndComeBack) {
  testing_support::LogCapture log;
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  eng::Renderer& renderer = world.service<eng::Renderer>();
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  ASSERT_FALSE(HeroManager::deckOverride) << "battles take the saved deck";
  GameDatas::heroesUsed({HeroID::Arden, HeroID::Nonja});
  game_boot::launchBattle(*lm, 3);
  auto heroesIn = [&] {
    HeroManager* m = HeroManager::Instance();
    return world.scenes().activeScene().buildIndex == 2 && game_boot::waveWaitingForCall() && m &&
           m->HeroIDs.size() == 2;
  };
  ASSERT_TRUE(game_boot::run(world, heroesIn, 800, kDt));
  // A notice the menu put up on its way (the thank-you gift) is closed, as
  // a player would close it before playing.
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAllPopup();
  HeroManager& manager = *HeroManager::Instance();
  ASSERT_EQ(manager.HeroIDs, (std::vector<HeroID>{HeroID::Arden, HeroID::Nonja}));

  // Each hero has its portrait, in deck order, the add-hero slot after them
  // (the deck is not full) and its skill button with full charges.
  HeroUI& ardenUi = *manager.portraits.at(HeroID::Arden).get();
  HeroUI& nonjaUi = *manager.portraits.at(HeroID::Nonja).get();
  BaseObject& arden = *ardenUi.hero.get();
  BaseObject& nonja = *nonjaUi.hero.get();
  ASSERT_TRUE(manager.AddHeroUI);
  EXPECT_TRUE(manager.AddHeroUI->activeInHierarchy());
  EXPECT_EQ(manager.AddHeroUI->transform().siblingIndex(), 2);
  EXPECT_LT(ardenUi.transform().siblingIndex(), nonjaUi.transform().siblingIndex());
  HeroSkillUI_SkillManager& ardenCharges = *manager.HeroSkillUIs.at(HeroID::Arden).get();
  HeroSkillUI_SkillManager& nonjaCharges = *manager.HeroSkillUIs.at(HeroID::Nonja).get();
  EXPECT_EQ(ardenCharges.count(), 1);
  EXPECT_EQ(nonjaCharges.count(), 2);
  EXPECT_EQ(skillOf(nonja)->CurrentStack(), 2);
  EXPECT_TRUE(nonjaCharges.countSkillObj->activeSelf()) << "two charges show their counter";
  EXPECT_FALSE(ardenCharges.countSkillObj->activeSelf());

  // Heroes made to outlast the waves and the castle kept standing: only the
  // test strikes a hero down.
  for (BaseObject* h : {&arden, &nonja}) {
    h->Heath->MaxHP = 1e6f;
    h->Heath->currentHP = h->Heath->TotalMaxHp();
  }
  Hand hand{world, false, 1};
  hand.everyFrame = [] { GamePlay_Data::Healthy(20); };

  // The walk-in: portrait 1 to the map's first hero point, portrait 2 to
  // the second, and there they stay on guard.
  const eng::Vec2 ardenPost = walkableNear(*Map::GetHeroEndPoint(1));
  const eng::Vec2 nonjaPost = walkableNear(*Map::GetHeroEndPoint(2));
  for (int i = 0; i < 200 && (distanceTo(arden, ardenPost) > 0.2f || distanceTo(nonja, nonjaPost) > 0.2f); ++i)
    hand.frame();
  EXPECT_LT(distanceTo(arden, ardenPost), 0.2f);
  EXPECT_LT(distanceTo(nonja, nonjaPost), 0.2f);

  // Arden dragged by the mouse from its portrait; Nonja by a finger: a tap
  // on its portrait, then one on the map.
  const eng::Vec3 ardenTarget{ardenPost.x + 1.5f, ardenPost.y + 0.4f, 0};
  const eng::Vec3 nonjaTarget{nonjaPost.x + 1.4f, nonjaPost.y - 0.3f, 0};
  hand.drag(centre(ardenUi.gameObject()), screenOf(ardenTarget));
  hand.touch = true;
  hand.tap(centre(nonjaUi.gameObject()));
  EXPECT_EQ(CameraDragObject::Instance()->ClaimItem.get(), static_cast<ObjectItem*>(nonjaUi.moveButton.get()))
      << "the portrait took the tap";
  hand.tap(screenOf(nonjaTarget));
  hand.touch = false;
  const eng::Vec2 ardenGoal = walkableNear(ardenTarget), nonjaGoal = walkableNear(nonjaTarget);
  for (int i = 0; i < 200 && (distanceTo(arden, ardenGoal) > 0.2f || distanceTo(nonja, nonjaGoal) > 0.2f); ++i)
    hand.frame();
  EXPECT_LT(distanceTo(arden, ardenGoal), 0.2f);
  EXPECT_LT(distanceTo(nonja, nonjaGoal), 0.2f);
  // Sent there, they guard there now.
  EXPECT_LT(eng::Vec2::distance(arden.getComponent<HeroBackToPoint>()->TargetPos.xy(), ardenGoal), 0.05f);
  EXPECT_LT(eng::Vec2::distance(nonja.getComponent<HeroBackToPoint>()->TargetPos.xy(), nonjaGoal), 0.05f);

  // An enemy on the road, held there and made to last.
  BaseObject* enemy = nullptr;
  for (int i = 0; i < 2000 && !enemy; ++i) {
    if (game_boot::waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
    hand.frame();
    enemy = enemyOnTheRoad(world);
  }
  ASSERT_TRUE(enemy) << "an enemy came into view";
  enemy->Heath->MaxHP = 1e6f;
  enemy->Heath->currentHP = enemy->Heath->TotalMaxHp();
  enemy->Movement->IsStay = true;
  const float enemyHp = enemy->Heath->currentHP;

  // Nonja's skill dragged onto it: the area follows the finger, and the
  // frame is saved with the portraits, the skill buttons and the area.
  eng::SceneObject& nonjaButton = nonjaCharges.gameObject();
  const eng::Vec2 at = screenOf(enemy->transform().position());
  hand.press(centre(nonjaButton));
  for (int k = 1; k <= 4; ++k) hand.moveTo(centre(nonjaButton) + (at - centre(nonjaButton)) * (k / 4.0f));
  auto* proxy = CameraDragObject::Instance()->hero_ObjectControllSkill.get();
  ASSERT_TRUE(proxy && proxy->gameObject().activeInHierarchy()) << "the skill's area follows the finger";
  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-heroes-play";
  fs::create_directories(out);
  EXPECT_TRUE(renderer.saveScreenshot(out / "hud.png"));
  renderer.setDrawing(false);
  hand.release(at);
  EXPECT_EQ(nonjaCharges.count(), 1) << "a charge spent at once";
  EXPECT_EQ(skillOf(nonja)->CurrentStack(), 1);
  for (int i = 0; i < 100 && enemy->Heath->currentHP >= enemyHp; ++i) hand.frame();
  EXPECT_LT(enemy->Heath->currentHP, enemyHp) << "the skill struck the enemy";
  // The charge reloads and comes back with the flash.
  const float reload = skillOf(nonja)->TotalRateReloadSkill();
  ASSERT_GT(reload, 0);
  for (int i = 0; i < (reload + 3) / kDt && nonjaCharges.count() < 2; ++i) hand.frame();
  const bool flashed = nonjaCharges.loadedObj->activeSelf();
  EXPECT_EQ(nonjaCharges.count(), 2);
  EXPECT_EQ(skillOf(nonja)->CurrentStack(), 2);
  EXPECT_TRUE(flashed);

  // A charge spent by touch (tap the button, then the map), and Nonja struck
  // down while it reloads: a grave where it fell, the skill button covered
  // and empty, the portrait counting down.
  hand.touch = true;
  hand.tap(centre(nonjaButton));
  hand.tap(screenOf(enemy->transform().position()));
  hand.touch = false;
  EXPECT_EQ(nonjaCharges.count(), 1);
  for (int i = 0; i < 30; ++i) hand.frame();
  DamageData strike;
  strike.value = -1e9f;
  nonja.Heath->UpdateHp(strike);
  hand.frame();
  ASSERT_TRUE(nonja.IsDeath());
  ASSERT_TRUE(nonjaUi.graveShown());
  const eng::Vec3 grave = nonjaUi.ripDie->transform().position();
  EXPECT_LT(eng::Vec2::distance(grave.xy(), nonja.transform().position().xy() + eng::Vec2{0, -0.1f}), 0.3f);
  EXPECT_EQ(nonjaUi.ripDie->transform().parent(), &Map::Instance()->transform());
  EXPECT_TRUE(nonjaUi.rebornManager->running());
  EXPECT_EQ(nonjaCharges.count(), 0);
  auto* order = nonjaButton.getComponent<HeroUIGetSkill>();
  EXPECT_TRUE(order->deactivateObj->activeSelf());
  const float revive = nonja.Heath->TimeRevive;
  ASSERT_GT(revive, 0);
  for (int i = 0; i < (revive + 2) / kDt && (nonja.IsDeath() || nonjaUi.rebornManager->running()); ++i)
    hand.frame();
  hand.frame();
  EXPECT_FALSE(nonja.IsDeath()) << "revived after " << revive << " s";
  EXPECT_FALSE(nonjaUi.rebornManager->running());
  EXPECT_FALSE(nonjaUi.graveShown());
  EXPECT_FALSE(order->deactivateObj->activeSelf());
  EXPECT_EQ(nonjaCharges.count(), 2) << "back with full charges";
  EXPECT_EQ(skillOf(nonja)->CurrentStack(), 2);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
