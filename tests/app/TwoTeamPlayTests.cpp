// The two-team battle played from the menu by the mouse: the menu's lobby
// button, the lobby's match button and its matching wait, then the battle
// loaded on top of the lobby. The player builds on the player's half of the
// map through the tower panel and calls every wave with the HUD's call
// button (behind its one-time warning) while the bot team plays its record
// on its own half. The battle is played to its end board, whose Home brings
// the menu back with lobby and battle gone; a win is stored as a win of
// stage 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BattleWins.h"
#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/UiMenuManager.h"
#include "menu/lobby/LobbyScene.h"
#include "menu/lobby/OnlineManager.h"
#include "support/Hand.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/towers/BaseTower.h"

namespace {

using test_support::Hand;
constexpr double kDt = 0.05;
constexpr int kWidth = 1280, kHeight = 720;

UIUpgradeTower* panel() { return UIUpgradeTower::Instance(); }
bool panelOpen() { return panel() && panel()->gameObject().activeInHierarchy(); }
bool buildViewOpen() { return panelOpen() && panel()->FirstBuild->activeInHierarchy(); }
bool upgradeViewOpen() { return panelOpen() && panel()->UpgradeBuild->gameObject().activeInHierarchy(); }

std::vector<BuildTower*> live(const std::vector<eng::Handle<BuildTower>>& list) {
  std::vector<BuildTower*> out;
  for (const auto& h : list)
    if (BuildTower* s = h.get()) out.push_back(s);
  return out;
}
std::vector<BuildTower*> playerSlots() { return live(MapPVP::InstancePVP()->buildTowerList); }
std::vector<BuildTower*> botSlots() { return live(MapPVP::InstancePVP()->buildTowerListEnemy); }

std::vector<int> loadedScenes(eng::World& world) {
  std::vector<int> out;
  for (const eng::Scene& s : world.scenes().loadedScenes()) out.push_back(s.buildIndex);
  std::sort(out.begin(), out.end());
  return out;
}

eng::SceneObject* callButton(eng::World& world) {
  eng::SceneObject* b = world.find("BntCallEnemy");
  return b && b->activeInHierarchy() ? b : nullptr;
}
eng::RectTransform* acceptButton(GamePlay_UIControll& hud) {
  eng::Transform* t = hud.PopupWarringAllWave->transform().find("Panel/Accept");
  return t ? &eng::rectTransformOf(t->gameObject()) : nullptr;
}

bool roadClear(eng::World& world) {
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    const BaseObject* unit = h->BaseObject.get();
    if (unit && unit->IsEnemy && !h->isDeath) return false;
  }
  return true;
}

// A world point's place on the screen, when it is on it (clear of the edges,
// where the HUD sits).
bool onScreen(eng::Vec3 w, eng::Vec2* at = nullptr) {
  const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
  if (at) *at = {s.x, s.y};
  return s.x > 120 && s.x < kWidth - 120 && s.y > 110 && s.y < kHeight - 110;
}

// Drags the view until the world point is on the screen.
bool bringIntoView(Hand& hand, eng::Vec3 w) {
  const eng::Vec2 middle{kWidth / 2.0f, kHeight / 2.0f};
  for (int k = 0; k < 6; ++k) {
    eng::Vec2 s;
    if (onScreen(w, &s)) return true;
    eng::Vec2 step = (middle - s) * 0.8f;
    step.x = std::clamp(step.x, -300.0f, 300.0f);
    step.y = std::clamp(step.y, -200.0f, 200.0f);
    hand.drag(middle, middle + step);
  }
  return onScreen(w);
}

// A screen point on the map far from every slot and under no UI element:
// a tap there puts the tower panel away.
eng::Vec2 emptyGround(eng::World& world) {
  const eng::Camera* cam = eng::Camera::main();
  auto& ui = world.service<eng::UiSystem>();
  std::vector<BuildTower*> all = live(MapPVP::InstancePVP()->buildTowerList);
  for (BuildTower* s : live(MapPVP::InstancePVP()->buildTowerListEnemy)) all.push_back(s);
  for (float y = 150; y < kHeight - 150; y += 37)
    for (float x = 200; x < kWidth - 200; x += 41) {
      if (ui.raycast({x, y}).isValid()) continue;
      const eng::Vec3 w = cam->screenToWorldPoint({x, y, 0});
      bool near = false;
      for (BuildTower* s : all)
        if (eng::Vec2::distance(s->transform().position().xy(), w.xy()) < 2.0f) near = true;
      if (!near) return {x, y};
    }
  return {kWidth / 2.0f, kHeight / 2.0f};
}

eng::Vec3 towerPoint(const BaseTower& t) { return t.transform().position() + eng::Vec3{0, 0.6f, 0}; }

int buildPrice(const std::string& key) {
  const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(key);
  return c ? tower_panel::BuildPrice(c->TowerID) : -1;
}
int nextPrice(const BaseTower& t) {
  const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(t.Key);
  if (!c) return -1;
  const TowerLevel next = c->ConvertLevelUp(t.ConfigName);
  if (next.x > 3) return -1;  // the branches are left alone
  return tower_panel::PriceOf(c->TowerID, next);
}

// The build button of the open build view for `key`, when it is shown and
// the gold pays for it.
UIAddTowerButton* affordableBuild(const std::string& key) {
  for (auto& h : panel()->UIAdds)
    if (UIAddTowerButton* b = h.get(); b && b->key == key && b->gameObject().activeInHierarchy())
      return GamePlay_Data::Money() >= buildPrice(key) ? b : nullptr;
  return nullptr;
}

// What a played battle left: how it ended and what the player did.
struct Played {
  bool won = false, lost = false;
  int built = 0, upgrades = 0, calls = 0, warnings = 0;
  int killsOurs = 0, killsBot = 0;  // enemies that fell on our half, on the bot's
  std::string story;
};

// From the menu at stage 6: the lobby button, Match, the wait and the load;
// then the battle played by the mouse to its end board. The player builds
// archers and wizards on our half's empty slots as the gold allows, else
// upgrades, and calls the next wave once both lanes are clear.
void enterAndPlay(eng::World& world, LoadingManager& lm, Played& out) {
  test_support::Mouse mouse{world, kDt};
  GameDatas::StageCurrent(6);
  lm.LoadScene(LoadingManager::kSceneMenu);
  ASSERT_TRUE(game_boot::run(world, [&] { return !lm.IsLoading() && UiMenuManager::Instance(); }, 400, kDt));
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
  mouse.frame();

  ASSERT_TRUE(mouse.click(UiMenuManager::Instance()->gameObject(), "ButtonLobby"));
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == LobbyScene::kBuildIndex && !lm.IsLoading(); },
      400, kDt));
  eng::SceneObject* cam = world.find(LobbyScene::kCameraName);
  ASSERT_TRUE(cam);
  ASSERT_TRUE(mouse.click(*cam, "ButtonMatch"));
  OnlineManager* lobby = world.findObjectOfType<OnlineManager>();
  ASSERT_TRUE(lobby && lobby->IsMatching());

  // The wait, the load on top of the lobby; then the wave loop waits for the first call.
  ASSERT_TRUE(game_boot::run(world,
                             [&] {
                               return loadedScenes(world) == std::vector<int>{3, 4} && !lm.IsLoading() &&
                                      game_boot::waveWaitingForCall();
                             },
                             1200, kDt));
  EXPECT_FALSE(cam->activeSelf()) << "the lobby's screen stays up under the battle";
  EXPECT_EQ(world.scenes().activeScene().buildIndex, LobbyScene::kBuildIndex);
  EXPECT_EQ(GameSetup::stageSelect(), 6);
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  ASSERT_TRUE(PlayerPvP::IsOn());
  ASSERT_TRUE(MapPVP::InstancePVP());
  ASSERT_TRUE(panel());
  GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  ASSERT_TRUE(hud);
  const std::vector<BuildTower*> mine = playerSlots();
  ASSERT_FALSE(mine.empty());
  for (BuildTower* s : mine) EXPECT_LT(s->transform().position().y, 0) << s->IDObject << " is not on our half";

  const std::vector<std::string> kinds{"archer", "wizard"};
  std::map<const HeathObject*, bool> alive;  // enemies alive at the last look
  auto countFalls = [&] {
    for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
      const BaseObject* u = h->BaseObject.get();
      if (!u || !u->IsEnemy) continue;
      bool& was = alive[h];
      if (was && h->isDeath) ++(h->transform().position().y < 0 ? out.killsOurs : out.killsBot);
      was = !h->isDeath;
    }
  };
  Hand hand{.world = world, .touch = false, .framesAfterTap = 2, .dt = kDt, .everyFrame = countFalls};
  auto warningShown = [&] { return hud->PopupWarringAllWave && hud->PopupWarringAllWave->activeInHierarchy(); };
  for (int step = 0; step < 20000; ++step) {
    if ((out.won = test_support::shownPopup<PopupVictory>() != nullptr)) break;
    if ((out.lost = test_support::shownPopup<PopupDefeat>() != nullptr)) break;
    // The early-call warning holds the battle until it is answered.
    if (warningShown()) {
      eng::RectTransform* accept = acceptButton(*hud);
      ASSERT_TRUE(accept);
      hand.tap(*accept);
      ++out.warnings;
      continue;
    }
    if (GamePlay_Data::IsEndBattle || world.time().timeScale == 0) {
      hand.frames(1);
      continue;
    }
    // The next wave once both lanes are clear (the first one at once).
    if (eng::SceneObject* c = callButton(world);
        c && game_boot::waveWaitingForCall() && (out.calls == 0 || roadClear(world))) {
      hand.tap(eng::rectTransformOf(*c));
      ++out.calls;
      continue;
    }
    bool acted = false;
    const std::string kind = kinds[static_cast<size_t>(out.built) % kinds.size()];
    for (BuildTower* slot : mine) {
      if (!slot->Towers.empty() || GamePlay_Data::Money() < buildPrice(kind)) continue;
      if (!bringIntoView(hand, slot->transform().position())) continue;
      hand.tapWorld(slot->transform().position());
      if (!buildViewOpen()) break;
      if (UIAddTowerButton* b = affordableBuild(kind)) hand.tap(eng::rectTransformOf(b->gameObject()));
      if (panelOpen()) hand.tap(emptyGround(world));  // not built: the panel put away
      out.built += !slot->Towers.empty();
      acted = true;
      break;
    }
    for (BuildTower* slot : mine) {
      if (acted || slot->Towers.empty()) continue;
      BaseTower* t = slot->Towers[0].get();
      const int price = t ? nextPrice(*t) : -1;
      if (price < 0 || GamePlay_Data::Money() < price) continue;
      if (!bringIntoView(hand, towerPoint(*t))) continue;
      hand.tapWorld(towerPoint(*t));
      if (!upgradeViewOpen()) continue;
      const std::string before = t->ConfigName;
      UIUpgradeTowerButton& row = *panel()->UpgradeBuild->TowerButtons.at(0).get();
      hand.tap(*row.IconTower->gameObject().getComponent<eng::RectTransform>());
      out.upgrades += slot->Towers[0] && slot->Towers[0]->ConfigName != before;
      if (panelOpen()) hand.tap(emptyGround(world));  // the upgrade view stays open: put away
      acted = true;
      break;
    }
    if (!acted) hand.frames(10);
  }
  out.story = std::to_string(out.calls) + " calls, " + std::to_string(out.built) + " towers built, " +
              std::to_string(out.upgrades) + " upgrades, wave " + std::to_string(GamePlay_Data::WaveCurrent()) + " of " +
              std::to_string(GamePlay_Data::MaxWave()) + ", lives " + std::to_string(GamePlay_Data::Healthy()) +
              ", enemies fallen on our half " + std::to_string(out.killsOurs) + ", on the bot's " +
              std::to_string(out.killsBot) + ", gold " + std::to_string(GamePlay_Data::Money()) + ", towers";
  for (BuildTower* s : mine)
    for (const auto& t : s->Towers)
      if (t) out.story += " " + t->ConfigName;
  ASSERT_TRUE(out.won || out.lost) << "the two-team battle did not end: " << out.story;

  EXPECT_GE(out.built, 1) << "no tower built on our half";
  EXPECT_EQ(out.warnings, 1) << "the early-call warning asks once";
  int botTowers = 0;
  for (BuildTower* s : botSlots()) botTowers += static_cast<int>(s->Towers.size());
  EXPECT_GT(botTowers, 0) << "the bot team built nothing on its half";
  EXPECT_GT(GamePlay_Data::ScoreA(), 0) << "our team's kills scored nothing";
  EXPECT_GT(GamePlay_Data::ScoreB(), 0) << "the bot team's kills scored nothing";
}

// Home on the end board (a possible interstitial waited out): the menu, with
// the lobby and the battle gone.
void goHome(eng::World& world, LoadingManager& lm) {
  test_support::Mouse mouse{world, kDt};
  game_boot::run(world, [] { return false; }, 40, kDt);
  Popup* board = test_support::shownPopup<PopupVictory>();
  if (!board) board = test_support::shownPopup<PopupDefeat>();
  ASSERT_TRUE(board);
  ASSERT_TRUE(mouse.click(board->gameObject(), "ButtonHome"));
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == LoadingManager::kSceneMenu && !lm.IsLoading(); },
      600, kDt));
  ASSERT_TRUE(battle_wins::waitOutTestAd(world));
  EXPECT_EQ(loadedScenes(world), std::vector<int>{LoadingManager::kSceneMenu});
  EXPECT_FALSE(PlayerPvP::IsOn());
  EXPECT_TRUE(UiMenuManager::Instance());
}

// A game booted offscreen past its tap prompt, then the lobby and the battle.
void bootAndPlay(eng::World& world, LoadingManager*& lm, Played& played) {
  ASSERT_TRUE(game_boot::drawOffscreen(world, kWidth, kHeight));
  lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  enterAndPlay(world, *lm, played);
}

TEST(TwoTeamPlay, TheLobbyLeadsIntoTheBattleWhichIsPlayedToItsEndAndLeftForTheMenu) {
  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = nullptr;
  Played played;
  ASSERT_NO_FATAL_FAILURE(bootAndPlay(world, lm, played));
  goHome(world, *lm);
}

TEST(TwoTeamPlay, APlayerWhoBuildsOnTheirHalfWinsAndTheWinIsStoredForStageSix) {
  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = nullptr;
  Played played;
  ASSERT_NO_FATAL_FAILURE(bootAndPlay(world, lm, played));
  ASSERT_TRUE(played.won) << "the two-team battle was lost: " << played.story;
  EXPECT_GT(GameDatas::GetStarsStage(6, GameLevel::normal), 0) << "the win is stored for stage 6";
  EXPECT_EQ(GameDatas::StageCurrent(), 7) << "stage 6 was the frontier: the win opens stage 7";
  goHome(world, *lm);
}

}  // namespace
