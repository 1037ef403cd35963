// The talent board in the whole game, by mouse: stage 4 started from the
// menu with the three talent keys held, the board opening as the camera's
// intro ends, cards dealt again for crystals until the attack-speed talent
// shows, that card taken and the board closed; the battle's heroes then
// attack faster by the talent's share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/talent/PopupSelectTalent.h"
#include "battle_ui/talent/TalentItemElement.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/stage/PopupSelectStage.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/combat/PerkManager.h"

namespace {

using test_support::shownPopup;

constexpr double kDt = 0.05;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

TalentItemElement* cardOf(PopupSelectTalent& board, PerkID id) {
  for (const auto& h : board.items)
    if (TalentItemElement* c = h.get(); c && c->gameObject().activeInHierarchy() && c->database && c->database->perkId == id)
      return c;
  return nullptr;
}

TEST(TalentPlay, TheBoardOpensAfterTheIntroAndTheTalentTakenSpeedsUpTheHeroes) {
  testing_support::LogCapture log;
  eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setDrawing(false);
  world.prefs().setInt("fistPlay", 1);
  test_support::Mouse mouse{world};

  LoadingManager* lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(4);
  world.prefs().setInt(GameMotionItem::kCurrentKeyTailent, 3);
  lm->TapToContinue();
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600, kDt));

  // From the menu's play button into the stage popup and the battle.
  game_boot::run(world, [] { return false; }, 10, kDt);
  PopupManager::Instance()->HideAllPopup();
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonPlay"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 60, kDt));
  game_boot::run(world, [] { return false; }, 10, kDt);
  ASSERT_TRUE(mouse.click(shownPopup<PopupSelectStage>()->gameObject(), "ButtonPlay"));
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 2 && !lm->IsLoading(); }, 800, kDt));
  EXPECT_EQ(GameSetup::stageSelect(), 4);

  // Stage 4 with the keys full: the board as soon as the intro is over.
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSelectTalent>() != nullptr; }, 400, kDt));
  PopupSelectTalent* board = shownPopup<PopupSelectTalent>();
  EXPECT_EQ(world.time().timeScale, 0);

  HeroManager* heroes = HeroManager::Instance();
  ASSERT_NE(heroes, nullptr);
  ASSERT_FALSE(heroes->rawHeroLives.empty());
  BaseObject* hero = heroes->rawHeroLives.begin()->second.get();
  ASSERT_NE(hero, nullptr);
  const float interval = hero->TotalTimeAttack();
  EXPECT_FLOAT_EQ(hero->GetAttackInterval(), interval);

  // New cards for crystals until the attack-speed talent is dealt.
  GameDatas::Crystal(board->priceRefresh * 60);
  for (int i = 0; i < 60 && !cardOf(*board, PerkID::BuffSpeedAtk); ++i)
    ASSERT_TRUE(mouse.click(board->gameObject(), "ButtonRefresh"));
  TalentItemElement* card = cardOf(*board, PerkID::BuffSpeedAtk);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(mouse.click(card->gameObject(), "ButtonSelect"));
  EXPECT_EQ(card->state, TalentItemElement::kTaken);
  ASSERT_TRUE(mouse.click(board->gameObject(), "ButtonContinue"));
  ASSERT_TRUE(game_boot::run(world, [&] { return !board->gameObject().activeSelf(); }, 60, kDt));

  // The battle goes on, and the hero swings 10% more often.
  EXPECT_EQ(world.time().timeScale, 1);
  ASSERT_NE(PerkManager::GetPerk(PerkID::BuffSpeedAtk), nullptr);
  EXPECT_EQ(PerkManager::GetPerk(PerkID::BuffSpeedAtk)->currentLevel, 0);
  EXPECT_FLOAT_EQ(hero->GetAttackInterval(), interval * 0.9f);
  const auto& taken = GamePlay_Data::Instance()->DataTrackLevel.Perk;
  EXPECT_EQ(taken.back(), "BuffSpeedAtk");
  eng::app::forceReachability(-1);
}

}  // namespace
