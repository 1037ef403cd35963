// The tower board played through the input layer, in the whole game: from
// the menu's tower button a locked tower is unlocked with crystals, placed
// into the first deck slot by touch, and the battle then started from the
// stage popup offers it as the tower panel's first build button; the button
// builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupTower.h"
#include "menu/stage/PopupSelectStage.h"
#include "menu/towers/TowerEquipTable.h"
#include "menu/towers/TowerInventory.h"
#include "support/Hand.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/towers/BaseTower.h"

namespace {

using test_support::Hand;
using test_support::Mouse;
using test_support::shownPopup;

// Limits passed to the runs count steps of this length, so 600 steps come to 30 seconds of game
// time and 40 steps to 2.
constexpr double kDt = 0.05;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

// Looks only at buttons, so the name of any other kind of object gives null. Hidden buttons are
// skipped too, so a result that isn't null also shows that the button is on view at that moment.
eng::SceneObject* named(eng::SceneObject& root, const std::string& name) {
  std::vector<eng::Button*> buttons;
  root.getComponentsInChildren(buttons);
  for (eng::Button* b : buttons)
    if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return &b->gameObject();
  return nullptr;
}

class TowerBoardPlay : public ::testing::Test {
 protected:
  // GoogleTest's ASSERT macros return from the function and can't be used in a constructor, hence
  // EXPECT here.
  TowerBoardPlay() {
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    EXPECT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
    world.prefs().setInt("fistPlay", 1);
  }
  // Runs even when an ASSERT leaves the test body early, so the forced reachability does not carry
  // over into the next test of the process.
  ~TowerBoardPlay() override { eng::app::forceReachability(-1); }

  bool inMenu() {
    // Needs lm set by the test first. The scene index alone is not enough: loading must have ended
    // as well.
    return game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600, kDt);
  }
  bool battleStarted() {
    return game_boot::run(
        world, [&] { return activeScene(world) == 2 && !lm->IsLoading() && GamePlay_Data::Instance(); }, 800, kDt);
  }

  testing_support::LogCapture log;
  // Must stay between log and the two input helpers: members are built in this order and destroyed
  // in reverse, so log spans the world's whole life and the helpers get a world that is already
  // built.
  eng::World world;
  LoadingManager* lm = nullptr;
  Mouse mouse{world};
  Hand finger{world, true};
};

TEST_F(TowerBoardPlay, AnUnlockedTowerPlacedInTheFirstSlotIsTheBattlesFirstBuildButton) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  // Set before the tap that leads to the menu; the golem's unlock button and the stage chosen at
  // the end both rest on it.
  GameDatas::StageCurrent(8);
  GameDatas::Crystal(1000);
  lm->TapToContinue();
  ASSERT_TRUE(inMenu());
  game_boot::run(world, [] { return false; }, 10, kDt);
  // Popups that come up on arrival are put away, with idle steps before and after, so that the
  // tower button can be clicked.
  PopupManager::Instance()->HideAllPopup();
  game_boot::run(world, [] { return false; }, 10, kDt);

  // The menu's tower button, by mouse.
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonTower"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupTower>() != nullptr; }, 60, kDt));
  PopupTower& board = *shownPopup<PopupTower>();
  TowerInventory& list = *board.towerInventory;

  // The golem, locked, bought with crystals by touch.
  TowerInventoryItem* golem = list.ItemOf(TowerID::golem);
  ASSERT_TRUE(golem);
  finger.tap(golem->gameObject());
  ASSERT_EQ(list.towerSelected()->towerID, TowerID::golem);
  eng::SceneObject* unlock = named(board.gameObject(), "ButtonUnlock");
  ASSERT_TRUE(unlock) << "the golem's stage is reached: its unlock button shows";
  finger.tap(*unlock);
  EXPECT_TRUE(GameDatas::IsUnlockedTower(TowerID::golem));
  // The unlock costs 600: 1000 crystals before, 400 left.
  EXPECT_EQ(GameDatas::Crystal(), 400);

  // Equip, then the first slot.
  eng::SceneObject* equip = named(board.gameObject(), "ButtonEquip");
  ASSERT_TRUE(equip);
  finger.tap(*equip);
  TowerEquipTableItem* first = list.equipTable->SlotAt(0);
  ASSERT_TRUE(first);
  // The tap goes to the slot's child, so the slot must keep a child named Frame.
  finger.tap(first->gameObject().transform().find("Frame")->gameObject());
  EXPECT_EQ(GameDatas::towersUsed(), (std::vector<TowerID>{TowerID::golem, TowerID::trooper, TowerID::archer,
                                                            TowerID::wizard}));

  // Closed; the play button and the stage popup's start.
  eng::SceneObject* close = named(board.gameObject(), "ButtonClose");
  ASSERT_TRUE(close);
  mouse.click(*close);
  // The click's own result is not used; the board being gone within the limit is the check.
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupTower>() == nullptr; }, 40, kDt));
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonPlay"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 60, kDt));
  game_boot::run(world, [] { return false; }, 10, kDt);
  // The menu's button has the same name, so the search starts at the popup rather than in the
  // whole world.
  ASSERT_TRUE(mouse.click(shownPopup<PopupSelectStage>()->gameObject(), "ButtonPlay"));
  ASSERT_TRUE(battleStarted());
  EXPECT_EQ(GameSetup::stageSelect(), 8);
  game_boot::run(world, [] { return false; }, 20, kDt);

  // The deck's order is the build buttons' order.
  UIUpgradeTower* panel = UIUpgradeTower::Instance();
  ASSERT_TRUE(panel);
  std::vector<std::string> keys;
  // Inactive buttons are left out, so keys holds only the towers on offer, in panel order, to
  // compare with the deck set above.
  for (auto& h : panel->UIAdds)
    if (UIAddTowerButton* b = h.get(); b && b->gameObject().activeSelf()) keys.push_back(b->key);
  EXPECT_EQ(keys, (std::vector<std::string>{"golem", "trooper", "archer", "wizard"}));

  // An empty slot near the view's middle opens the build view; the first
  // button builds a golem.
  BuildTower* slot = nullptr;
  const eng::Vec2 middle = eng::Camera::main()->transform().position().xy();
  // The first empty slot is taken, then replaced only by a strictly nearer one: with distances 5,
  // 3 and 3 the second wins.
  for (auto& h : Map::Instance()->buildTowerList)
    if (BuildTower* s = h.get(); s && s->Towers.empty() &&
                                 (!slot || eng::Vec2::distance(s->transform().position().xy(), middle) <
                                               eng::Vec2::distance(slot->transform().position().xy(), middle)))
      slot = s;
  ASSERT_TRUE(slot);
  finger.tapWorld(slot->transform().position());
  ASSERT_TRUE(panel->UIAdds[0]->gameObject().activeInHierarchy()) << "the tapped slot opens the build view";
  // The button's rectangle is read only after these frames, once the panel has had time to open.
  finger.frames(4);
  finger.tap(eng::rectTransformOf(panel->UIAdds[0]->gameObject()));
  // The slot was chosen empty, so one tower means a single build; the size is asserted before the
  // first element is read.
  ASSERT_EQ(slot->Towers.size(), 1u);
  EXPECT_EQ(slot->Towers[0]->Key, "golem");
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
