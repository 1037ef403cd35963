// Stage 2 played by hand through the input layer: clicks and touches at
// screen points, as a player's fingers and mouse give them. The player
// follows the stage's hero lesson where it asks (its second tower, its
// speeches, its skill hint), and otherwise taps build slots, builds and upgrades towers from the tower panel, takes a
// branch, calls a wave early behind its one-time warning, and plays on until
// the battle is won and its stars are stored. Pictures of the open panel's
// two views are left in the temporary folder ("vardel-panel-shots").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationServices.h"
#include "app/GameBoot.h"
#include "foundation/PopupManager.h"
#include "StageOneByTheHands.h"
#include "support/Hand.h"
#include "support/LogCapture.h"
#include "tutorial/lesson/TutorialMapTwo.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

namespace {

using test_support::Hand;

namespace fs = std::filesystem;
constexpr double kDt = 0.05;


UIUpgradeTower* panel() { return UIUpgradeTower::Instance(); }
bool panelOpen() { return panel() && panel()->gameObject().activeInHierarchy(); }
bool buildViewOpen() { return panelOpen() && panel()->FirstBuild->activeInHierarchy(); }
bool upgradeViewOpen() { return panelOpen() && panel()->UpgradeBuild->gameObject().activeInHierarchy(); }

UIAddTowerButton* buildButton(const std::string& key) {
  for (auto& h : panel()->UIAdds)
    if (UIAddTowerButton* b = h.get(); b && b->key == key && b->gameObject().activeInHierarchy()) return b;
  return nullptr;
}

std::vector<BuildTower*> slots() {
  std::vector<BuildTower*> out;
  for (auto& h : Map::Instance()->buildTowerList)
    if (BuildTower* s = h.get()) out.push_back(s);
  return out;
}

int nextPrice(const BaseTower& t) {
  const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(t.Key);
  return c ? tower_panel::PriceOf(c->TowerID, c->ConvertLevelUp(t.ConfigName)) : -1;
}


UIUpgradeTowerButton& row(int i) { return *panel()->UpgradeBuild->TowerButtons.at(static_cast<size_t>(i)).get(); }

// A tower is picked by its body, a little above its foot.
eng::Vec3 towerPoint(const BaseTower& t) { return t.transform().position() + eng::Vec3{0, 0.6f, 0}; }

// A screen point on the map far from every slot and under no HUD element.
eng::Vec2 emptyGround(eng::World& world) {
  const eng::Camera* cam = eng::Camera::main();
  auto& ui = world.service<eng::UiSystem>();
  for (float y = 200; y < 600; y += 37)
    for (float x = 300; x < 1000; x += 41) {
      if (ui.raycast({x, y}).isValid()) continue;
      const eng::Vec3 w = cam->screenToWorldPoint({x, y, 0});
      bool near = false;
      for (BuildTower* s : slots())
        if (eng::Vec2::distance(s->transform().position().xy(), w.xy()) < 2.0f) near = true;
      if (!near) return {x, y};
    }
  return {640, 360};
}

bool roadClear(eng::World& world) {
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    const BaseObject* unit = h->BaseObject.get();
    if (unit && unit->IsEnemy && !h->isDeath) return false;
  }
  return true;
}

eng::SceneObject* callButton(eng::World& world) {
  eng::SceneObject* b = world.find("BntCallEnemy");
  return b && b->activeInHierarchy() ? b : nullptr;
}

eng::RectTransform* acceptButton(GamePlay_UIControll& hud) {
  eng::Transform* t = hud.PopupWarringAllWave->transform().find("Panel/Accept");
  return t ? &eng::rectTransformOf(t->gameObject()) : nullptr;
}

// Draws the frame, saves it, and checks the open view in the picture: every
// label with text lies on the screen and is drawn (light ink on its dark
// tag), every tower icon is drawn in colour.
void shot(eng::Renderer& r, eng::World& world, const std::string& name, eng::SceneObject& view) {
  r.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-panel-shots";
  fs::create_directories(out);
  ASSERT_TRUE(r.saveScreenshot(out / (name + ".png")));
  r.setDrawing(false);
  auto count = [&](const eng::Rect& box, auto test) {
    int n = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(r.height(), int(box.y + box.height)); ++y)
      for (int x = std::max(0, int(box.x)); x < std::min(r.width(), int(box.x + box.width)); ++x)
        if (test(r.readPixel(x, y))) ++n;
    return n;
  };
  std::vector<eng::Text*> labels;
  view.getComponentsInChildren(labels);
  int checked = 0;
  for (eng::Text* t : labels) {
    if (t->text().empty() || !t->gameObject().activeInHierarchy()) continue;
    const eng::Rect box = t->rectTransform().worldRect();
    EXPECT_GE(box.x, 0) << name << ": \"" << t->text() << "\"";
    EXPECT_LE(box.x + box.width, r.width()) << name << ": \"" << t->text() << "\"";
    EXPECT_GT(count(box, [](eng::Color c) { return c.r > 0.8f && c.g > 0.75f; }), 15)
        << name << ": \"" << t->text() << "\" is not drawn";
    ++checked;
  }
  EXPECT_GE(checked, 2) << name;
  std::vector<eng::Image*> images;
  view.getComponentsInChildren(images);
  for (eng::Image* i : images) {
    if (!i->gameObject().activeInHierarchy() || i->gameObject().name().rfind("Icon", 0) != 0) continue;
    const eng::Rect box = i->rectTransform().worldRect();
    auto colourful = [](eng::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f; };
    EXPECT_GT(count(box, colourful), int(box.width * box.height * 0.2f)) << name << ": icon " << i->gameObject().name();
  }
}

class PanelPlay : public ::testing::TestWithParam<bool> {};

TEST_P(PanelPlay, Stage2IsBuiltUpgradedCalledEarlyAndWonThroughTheInputLayer) {
  testing_support::LogCapture log;
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  // The mouse plays at 1280x720, the finger at 1920x1080.
  const bool touch = GetParam();
  ASSERT_TRUE(renderer.open(world, true, touch ? 1920 : 1280, touch ? 1080 : 720));
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
  // A plain launch: the stage's own starting gold, no gold-bonus ad.
  game_boot::launchBattle(*lm, 2);
  // Ready to play: the wave loop waits for the first call and the loading
  // overlay has gone.
  ASSERT_TRUE(game_boot::run(world,
                             [&] {
                               return world.scenes().activeScene().buildIndex == 2 && game_boot::waveWaitingForCall() &&
                                      !(lm->loaderObj && lm->loaderObj->gameObject().activeInHierarchy());
                             },
                             800, kDt));
  ASSERT_EQ(GamePlay_Data::Money(), GameSetup::Money()) << "the battle starts with the stage's own gold";
  Hand hand{world, touch};
  const std::string way = touch ? "touch_1920" : "mouse_1280";
  ASSERT_TRUE(panel());

  // The lesson's first hint: its slot's second tower, added where its hand
  // points.
  stage_one::Player lesson{world, kDt};
  auto lessons = world.findObjectsOfType<TutorialMapTwo>();
  ASSERT_EQ(lessons.size(), 1u);
  BuildTower* lessonSlot = lessons.front()->buildTower.get();
  ASSERT_TRUE(lessonSlot);
  ASSERT_TRUE(lesson.wait(
      [&] {
        if (lessonSlot->Towers.size() > 1 && !panelOpen()) return true;
        lesson.assist();
        return false;
      },
      600))
      << way << ": the lesson's second tower";
  EXPECT_FALSE(panelOpen());

  // A slot tapped opens the build view; the archer button builds an archer.
  std::vector<BuildTower*> all = slots();
  ASSERT_GE(all.size(), 3u);
  // The empty slot nearest the middle of the view, so its panel is all on
  // the screen.
  BuildTower* first = nullptr;
  const eng::Vec2 middle = eng::Camera::main()->transform().position().xy();
  for (BuildTower* s : all)
    if (s->Towers.empty() && (!first || eng::Vec2::distance(s->transform().position().xy(), middle) <
                                            eng::Vec2::distance(first->transform().position().xy(), middle)))
      first = s;
  ASSERT_TRUE(first);
  hand.tapWorld(first->transform().position());
  ASSERT_TRUE(buildViewOpen()) << way << ": the tapped slot opens the build view";
  EXPECT_EQ(panel()->BuildTower.get(), first);
  hand.frames(4);  // the pop-in ends
  shot(renderer, world, "build_view_" + way, *panel()->FirstBuild);
  int gold = GamePlay_Data::Money();
  UIAddTowerButton* archer = buildButton("archer");
  ASSERT_TRUE(archer);
  hand.tap(eng::rectTransformOf(archer->gameObject()));
  ASSERT_EQ(first->Towers.size(), 1u) << way;
  EXPECT_EQ(first->Towers[0]->ConfigName, "archer1");
  EXPECT_EQ(GamePlay_Data::Money(), gold - tower_panel::BuildPrice(TowerID::archer));
  EXPECT_FALSE(panelOpen()) << "a build closes the panel";
  hand.frames(10);

  // The tower tapped opens the upgrade view; its button upgrades it.
  hand.tapWorld(towerPoint(*first->Towers[0]));
  ASSERT_TRUE(upgradeViewOpen()) << way << ": the tapped tower opens the upgrade view";
  hand.frames(4);  // the pop-in ends
  shot(renderer, world, "upgrade_view_" + way, panel()->UpgradeBuild->gameObject());
  gold = GamePlay_Data::Money();
  const int price2 = nextPrice(*first->Towers[0]);
  hand.tap(*row(0).IconTower->gameObject().getComponent<eng::RectTransform>());
  ASSERT_EQ(first->Towers[0]->ConfigName, "archer2") << way;
  EXPECT_EQ(GamePlay_Data::Money(), gold - price2);
  EXPECT_TRUE(upgradeViewOpen()) << "the upgrade view stays open";

  // Empty ground closes it.
  const eng::Vec2 ground = emptyGround(world);
  hand.tap(ground);
  EXPECT_FALSE(panelOpen()) << way << ": a tap on empty ground closes the panel";

  // The first call of a wave asks once; accepted, it pays the early gold.
  GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  ASSERT_TRUE(hud);
  eng::SceneObject* call = callButton(world);
  ASSERT_TRUE(call);
  hand.tap(eng::rectTransformOf(*call));
  ASSERT_TRUE(hud->PopupWarringAllWave && hud->PopupWarringAllWave->activeInHierarchy()) << way;
  gold = GamePlay_Data::Money();
  const int waveBefore = GamePlay_Data::WaveCurrent();
  hand.tap(*acceptButton(*hud));
  EXPECT_EQ(GamePlay_Data::Money(), gold + 100) << way << ": the early call pays";
  EXPECT_GT(GamePlay_Data::WaveCurrent(), waveBefore);

  // Then the player plays on with the stage's own gold: builds on every
  // slot, upgrades, takes branch A, and calls each wave as soon as the
  // button is there.
  const int stage = GameDatas::StageCurrent();
  auto won = [&] { return GamePlay_Data::IsEndBattle && GameDatas::StageCurrent() == stage + 1; };
  const char* kinds[] = {"archer", "trooper", "wizard", "turret"};
  bool soldierPicked = false;
  int built = 1, upgrades = 1, branches = 0, calls = 1;
  int income = 0, lastGold = GamePlay_Data::Money();
  GamePlay_Data::OnMoneyChanged().add([&](int g) {
    if (g > lastGold) income += g - lastGold;
    lastGold = g;
  });
  int steps = 0;
  for (int step = 0; step < 4000 && !won(); ++step) {
    steps = step;
    if (GamePlay_Data::IsEndBattle) break;
    // While the lesson freezes the battle, the player answers it.
    if (lesson.assist()) continue;
    if (world.time().timeScale == 0) {
      hand.frames(1);
      continue;
    }
    // A wave is called once the road is clear.
    if (eng::SceneObject* c = callButton(world); c && game_boot::waveWaitingForCall() && roadClear(world)) {
      hand.tap(eng::rectTransformOf(*c));
      ++calls;
      continue;
    }
    bool acted = false;
    // A barracks' soldier button selects its first soldier on the map.
    for (BuildTower* slot : all) {
      if (soldierPicked || slot->armies.empty() || !slot->armies[0] || slot->armies[0]->units.empty()) continue;
      hand.tapWorld(towerPoint(*slot->Towers[0]));
      ASSERT_TRUE(upgradeViewOpen()) << way;
      eng::SceneObject* soldierButton = panel()->UpgradeBuild->ButtonControlSoldier.get();
      ASSERT_TRUE(soldierButton && soldierButton->activeInHierarchy()) << way << ": a barracks shows the soldier button";
      hand.tap(eng::rectTransformOf(*soldierButton));
      eng::SceneObject* picked = CameraDragObject::Instance()->curTargetObj.get();
      EXPECT_TRUE(picked && picked->getComponent<ArmyObject>()) << way << ": the soldier is selected";
      hand.tap(ground);
      soldierPicked = acted = true;
    }
    // With four towers up, the player saves for a branch on the first one.
    const bool savingForBranch = branches == 0 && built >= 4;
    for (BuildTower* slot : all) {
      if (savingForBranch) break;
      if (!slot->Towers.empty()) continue;
      const std::string kind = kinds[built % 4];
      if (GamePlay_Data::Money() < tower_panel::BuildPrice(CollectionManager::Instance().GetConfig(kind)->TowerID)) break;
      hand.tapWorld(slot->transform().position());
      if (!buildViewOpen()) break;
      if (UIAddTowerButton* b = buildButton(kind)) hand.tap(eng::rectTransformOf(b->gameObject()));
      if (!slot->Towers.empty()) ++built;
      acted = true;
      break;
    }
    for (BuildTower* slot : all) {
      if (acted || slot->Towers.empty() || (savingForBranch && slot != first)) continue;
      BaseTower* t = slot->Towers[0].get();
      if (!t) continue;
      const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(t->Key);
      const TowerLevel next = c->ConvertLevelUp(t->ConfigName);
      const bool atBranchChoice = next.x == 4 && next.y == 0 && next.z == 0;
      const int price = atBranchChoice ? tower_panel::PriceOf(c->TowerID, {4, 1, 0}) : nextPrice(*t);
      if (price < 0 || next.y > 3 || GamePlay_Data::Money() < price) continue;
      hand.tapWorld(towerPoint(*t));
      if (!upgradeViewOpen()) continue;
      const std::string before = t->ConfigName;
      if (next.x <= 3) {
        hand.tap(*row(0).IconTower->gameObject().getComponent<eng::RectTransform>());
      } else {
        ASSERT_TRUE(row(0).Upgrade->activeInHierarchy()) << "the chooser shows at " << before;
        if (branches == 0) {
          hand.frames(4);
          shot(renderer, world, "branch_chooser_" + way, panel()->UpgradeBuild->gameObject());
        }
        hand.tap(*row(0).upgradeType->typeA->gameObject().getComponent<eng::RectTransform>());
      }
      if (slot->Towers[0] && slot->Towers[0]->ConfigName != before) (next.x <= 3 ? upgrades : branches)++;
      hand.tap(ground);
      acted = true;
    }
    if (!acted) hand.frames(5);
  }
  ASSERT_TRUE(won()) << way << ": wave " << GamePlay_Data::WaveCurrent() << "/" << GamePlay_Data::MaxWave()
                     << ", lives " << GamePlay_Data::Healthy() << ", built " << built << ", upgrades " << upgrades
                     << ", branches " << branches << ", calls " << calls << ", gold " << GamePlay_Data::Money() << ", income " << income << ", steps " << steps;
  EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](BuildTower* s) { return !s->Towers.empty(); }))
      << "every slot got its tower from the panel";
  EXPECT_GE(upgrades, 2);
  EXPECT_GE(upgrades + branches, 3) << "three steps up through the panel, the branch among them";
  EXPECT_GE(branches, 1) << "a branch was taken from the chooser";
  EXPECT_GE(calls, 2);
  EXPECT_TRUE(soldierPicked);
  EXPECT_GT(GameDatas::GetStarsStage(stage, GameLevel::normal), 0) << "the stars are stored";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, PanelPlay, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
