// The loop between the menu and the battles, played through the input layer
// from a fresh store: the start screen, stage 1 won and left for home, the
// menu's arrival popups put away, stage 2 picked on the world map, the hero
// deck changed in the stage popup, stage 2 won, and stage 3 open on the map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/stage/PopupSelectStage.h"
#include "BattleWins.h"
#include "StageOneByTheHands.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace {

using test_support::shownPopup;

constexpr double kDt = 0.05;

using test_support::Mouse;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

// A stage marker of the world map: the object "Stage" whose number reads `stage`.
eng::SceneObject* stageMarker(eng::World& world, int stage) {
  for (eng::Text* t : world.findObjectsOfType<eng::Text>()) {
    eng::Transform* parent = t->transform().parent();
    if (t->gameObject().name() == "Number" && parent && parent->gameObject().name() == "Stage" &&
        t->text() == std::to_string(stage))
      return &parent->gameObject();
  }
  return nullptr;
}
bool markerOpen(eng::SceneObject& marker) {
  eng::Transform* lock = marker.transform().find("Lock");
  eng::Transform* breaking = marker.transform().find("LockAnim");
  return lock && !lock->gameObject().activeSelf() && (!breaking || !breaking->gameObject().activeSelf());
}

class MenuPlay : public ::testing::Test {
 protected:
  MenuPlay() {
    eng::Renderer& renderer = world.service<eng::Renderer>();
    EXPECT_TRUE(renderer.open(world, true, 1280, 720));
    renderer.setDrawing(false);
    GameSetup::stageSelect(1);  // as a fresh process starts
  }
  bool wait(const std::function<bool()>& done, int frames = 400) { return game_boot::run(world, done, frames, kDt); }
  bool inMenu() { return wait([&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600); }
  // The victory board's way home, after its stars and cells have come in.
  bool winAndGoHome() { return battle_wins::winAndGoHome(world, mouse, *lm); }

  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = nullptr;
  Mouse mouse{world};
};

TEST_F(MenuPlay, FirstRunThroughTheMenuToStageThreeByClicks) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  ASSERT_EQ(activeScene(world), 2) << "a first run starts in the battle";
  mouse.click(lm->buttonTapContinute->gameObject());
  ASSERT_TRUE(wait([&] { return TutorialManager::Existing() && !lm->IsLoading(); }));
  EXPECT_EQ(GameSetup::stageSelect(), 1);
  ASSERT_TRUE(winAndGoHome());
  EXPECT_EQ(GameDatas::StageCurrent(), 2);

  // First arrival: the thank-you gift and, from stage 2 on, the rate popup
  // above it. Rate closed, gift claimed.
  ASSERT_TRUE(wait([] { return shownPopup<PopupRate>() && shownPopup<PopupThankYou>(); }, 100));
  EXPECT_EQ(PopupManager::Instance()->CurentPopup.get(), shownPopup<PopupRate>()) << "the rate popup lies on top";
  ASSERT_TRUE(mouse.click(shownPopup<PopupRate>()->gameObject(), "ButtonClose"));
  ASSERT_TRUE(wait([] { return !shownPopup<PopupRate>(); }, 40));
  const int gems = GameDatas::Gem();
  ASSERT_TRUE(mouse.click(shownPopup<PopupThankYou>()->gameObject(), "ButtonClaim"));
  EXPECT_EQ(GameDatas::Gem(), gems + 200);
  ASSERT_TRUE(mouse.click(shownPopup<PopupThankYou>()->gameObject(), "ButtonOk"));
  ASSERT_TRUE(wait([] { return !shownPopup<PopupThankYou>(); }, 40));

  // Stage 2, open now, picked on the map.
  eng::SceneObject* marker = nullptr;
  ASSERT_TRUE(wait([&] { return (marker = stageMarker(world, 2)) && markerOpen(*marker); }, 200));
  wait([] { return false; }, 20);  // the map has settled
  ASSERT_TRUE(stageMarker(world, 3));
  EXPECT_FALSE(markerOpen(*stageMarker(world, 3)));
  ASSERT_TRUE(mouse.click(*marker, "Plate"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupSelectStage>() != nullptr; }, 40));
  PopupSelectStage* popup = shownPopup<PopupSelectStage>();
  EXPECT_EQ(popup->_stage, 2);
  wait([] { return false; }, 10);

  // The deck's hero taken out of its slot and put back from the hero list.
  const std::vector<HeroID> deck = GameDatas::heroesUsed();
  ASSERT_FALSE(deck.empty());
  const HeroID hero = deck.front();
  HeroEquipTableItem* slot = nullptr;
  for (HeroEquipTableItem* s : world.findObjectsOfType<HeroEquipTableItem>())
    if (s->database && s->gameObject().activeInHierarchy() && !slot) slot = s;
  ASSERT_TRUE(slot);
  mouse.click(slot->gameObject());
  EXPECT_TRUE(GameDatas::heroesUsed().empty()) << "the slot's hero left the deck";
  HeroEquipInventoryItem* row = popup->heroEquipInventory->GetEquipInventoryItem(hero);
  ASSERT_TRUE(row && row->gameObject().activeInHierarchy()) << "the hero is listed";
  mouse.click(row->gameObject());
  EXPECT_EQ(GameDatas::heroesUsed(), deck) << "the hero is back in the deck";

  ASSERT_TRUE(mouse.click(popup->gameObject(), "ButtonPlay"));
  ASSERT_TRUE(wait([&] { return activeScene(world) == 2 && game_boot::waveWaitingForCall() && !lm->IsLoading(); }, 800));
  EXPECT_EQ(GameSetup::stageSelect(), 2);
  ASSERT_TRUE(winAndGoHome());
  EXPECT_EQ(GameDatas::StageCurrent(), 3);

  // Back again: no gift yet, the rate popup once more; stage 3 breaks open.
  ASSERT_TRUE(wait([] { return shownPopup<PopupRate>() != nullptr; }, 100));
  EXPECT_FALSE(shownPopup<PopupThankYou>());
  ASSERT_TRUE(mouse.click(shownPopup<PopupRate>()->gameObject(), "ButtonClose"));
  ASSERT_TRUE(wait([&] { return (marker = stageMarker(world, 3)) && markerOpen(*marker); }, 400));
  EXPECT_FALSE(markerOpen(*stageMarker(world, 4)));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
