// The tower board's ability row on its own, built as the board builds it and
// driven by mouse clicks: what each cell shows for the abilities bought, the
// selection with the buy button and its price, buying with badges in order,
// and the selection going on a touch outside the row. A drawn shot of the
// row is left in the temporary folder ("vardel-tower-ability-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/stage/StagePopupFixture.h"
#include "menu/towers/TowerAbilityTable.h"
#include "menu/towers/TowerBoardParts.h"
#include "menu/widgets/ImageSmooth.h"
#include "support/MouseClicks.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;

// The row at the size the tower board gives it, on a board with an empty
// area beside it where a touch lands outside the row.
class TowerAbilityTest : public StagePopupTest {
 protected:
  void SetUp() override {
    GameDatas::StageCurrent(30);
    boot({1920, 1080}, true);
    open();
    EventDispatcher::AddEvent(
        EventID::AbilityTowerUnlocked, eng::CallbackKey::tag(this, 1),
        [this](const EventParam& p) {
          const auto* pair = EventParamAs<std::pair<TowerID, int>>(p);
          bought.push_back(pair ? *pair : std::make_pair(TowerID::none, -1));
          badgesWhenBought.push_back(GameDatas::Badges());
        });
    EventDispatcher::AddEvent(EventID::PingBadges, eng::CallbackKey::tag(this, 2),
                              [this](const EventParam&) { ++pings; });
    EventDispatcher::AddEvent(EventID::BadgesChanged, eng::CallbackKey::tag(this, 3),
                              [this](const EventParam&) { ++badgeChanges; });
  }

  // The bus outlives the test: its listeners go with it.
  void TearDown() override {
    EventDispatcher::RemoveEvent(EventID::AbilityTowerUnlocked, eng::CallbackKey::tag(this, 1));
    EventDispatcher::RemoveEvent(EventID::PingBadges, eng::CallbackKey::tag(this, 2));
    EventDispatcher::RemoveEvent(EventID::BadgesChanged, eng::CallbackKey::tag(this, 3));
  }

  void open() {
    eng::Templates& t = world->templates();
    if (!t.find("AbilityRowTest")) t.add(eng::Template("AbilityRowTest", &buildBoard, true));
    eng::Canvas* canvas = world->findObjectOfType<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    board = &world->instantiate(*t.find("AbilityRowTest"), &canvas->transform());
    row = board->getComponentInChildren<TowerAbilityTable>(true);
    ASSERT_NE(row, nullptr);
    world->step();
  }
  std::shared_ptr<TowerDatabase> tower(TowerID id) { return ResourcesData::GetTowerDatabase(id); }
  // The board's selection of a tower; the icons' flash runs out.
  void show(TowerID id) {
    row->Setup(tower(id));
    run(0.5);
  }
  TowerAbilityItem& cell(int k) {
    TowerAbilityItem* c = row->Item(k);
    EXPECT_NE(c, nullptr) << "no cell " << k;
    return *c;
  }
  void click(eng::SceneObject& o) { test_support::Mouse{*world}.click(o); }
  void click(eng::Vec2 p) { test_support::Mouse{*world}.click(p); }
  // A finger's tap: down, up, and a frame after.
  void finger(eng::Vec2 p) {
    eng::Input& in = eng::input();
    for (eng::TouchPhase phase : {eng::TouchPhase::Began, eng::TouchPhase::Ended}) {
      in.beginFrame();
      in.injectTouch(0, phase, p);
      world->step(0.05);
    }
    in.beginFrame();
    world->step(0.05);
  }
  void clickCell(int k) { click(cell(k).gameObject()); }
  void clickBuy() { click(*row->buttonUpgrade); }
  bool selectionShown(int k) { return shown(cell(k).selectObj); }
  bool nothingSelected() {
    return row->towerAbilityItem() == nullptr && shown(row->towerInfomationObj) && !shown(row->buttonUpgrade);
  }
  static std::string text(const eng::Handle<eng::Text>& t) { return t ? t->text() : "<none>"; }
  static bool textShown(const eng::Handle<eng::Text>& t) { return t && t->gameObject().activeSelf(); }
  std::string iconSprite(int k) {
    eng::Image* i = cell(k).icon ? cell(k).icon->image() : nullptr;
    if (!i) return "<none>";
    return i->sprite() ? i->sprite()->name : "<missing>";
  }
  bool grey(int k) {
    eng::Image* i = cell(k).icon->image();
    return i && i->getFloat(eng::Image::kEffectAmount) > 0.5f;
  }
  // What a cell shows, one letter each: L lock, M buyable marker, G grey
  // icon, V level; "-" for none of them.
  std::string looks(int k) {
    TowerAbilityItem& c = cell(k);
    std::string s;
    if (shown(c.lockObj)) s += 'L';
    if (shown(c.avaiableObj)) s += 'M';
    if (grey(k)) s += 'G';
    if (textShown(c.LevelText)) s += 'V';
    return s.empty() ? "-" : s;
  }
  bool played(const char* sound) { return AudioManager::Instance()->IsSoundBlocked(sound); }

  static void buildBoard(eng::SceneObject& o) {
    eng::rectTransformOf(o).setSizeDelta({1300, 860});
    o.addComponent<eng::Image>().setSprite("popup_panel_settings");
    popup_layout::flat(o.transform(), "Elsewhere", {-330, 0}, {520, 700}, {0.12f, 0.14f, 0.22f, 1}, true);
    tower_board::BuildAbilityTable(o.transform(), {300, -20}, {540, 720});
  }

  eng::SceneObject* board = nullptr;
  TowerAbilityTable* row = nullptr;
  std::vector<std::pair<TowerID, int>> bought;
  std::vector<int> badgesWhenBought;
  int pings = 0;
  int badgeChanges = 0;
};

TEST_F(TowerAbilityTest, CellsFollowTheAbilitiesBoughtInOrder) {
  struct Case {
    TowerID tower;
    int owned;
    bool towerOwned;
    const char* looks[4];
  };
  const Case cases[] = {
      {TowerID::archer, 0, true, {"MG", "LG", "LG", "LG"}},
      {TowerID::archer, 2, true, {"V", "V", "MG", "LG"}},
      {TowerID::wizard, 4, true, {"V", "V", "V", "V"}},
      // A tower not yet unlocked sells nothing.
      {TowerID::golem, 0, false, {"LG", "LG", "LG", "LG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ExtensionMethods::ToStringCached(c.tower) + " with " + std::to_string(c.owned));
    GameDatas::SetTowerSkillLevel(c.tower, c.owned);
    ASSERT_EQ(tower(c.tower)->unlocked(), c.towerOwned);
    show(c.tower);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(looks(k), c.looks[k - 1]) << "ability " << k;
      const std::string icon = "icon_ability_" + std::to_string(k) + "_" + ExtensionMethods::ToStringCached(c.tower);
      EXPECT_EQ(iconSprite(k), icon);
      ASSERT_TRUE(cell(k).detailIcon && cell(k).detailIcon->sprite());
      EXPECT_EQ(cell(k).detailIcon->sprite()->name, icon) << "the picture beside the text";
      EXPECT_EQ(text(cell(k).nameText), tower(c.tower)->GetAbilityName(k));
    }
    if (c.owned > 0) {
      EXPECT_EQ(text(cell(1).LevelText), "Level " + std::to_string(c.owned));
    }
  }
}

TEST_F(TowerAbilityTest, SelectingShowsTheAbilityAndTheBuyButtonOnlyForTheOneForSale) {
  GameDatas::SetTowerSkillLevel(TowerID::archer, 2);
  show(TowerID::archer);
  ASSERT_TRUE(nothingSelected()) << "the row starts with the hint";

  clickCell(3);
  EXPECT_EQ(row->towerAbilityItem(), &cell(3));
  EXPECT_TRUE(selectionShown(3));
  EXPECT_FALSE(shown(row->towerInfomationObj));
  EXPECT_FALSE(shown(cell(3).avaiableObj)) << "the marker gives way to the selection";
  EXPECT_TRUE(shown(row->buttonUpgrade));
  EXPECT_EQ(text(row->priceText), "30");
  EXPECT_EQ(text(cell(3).nameText), "Quick Draw");
  EXPECT_EQ(text(cell(3).describeText), "The archers shoot 25% faster.");

  // Another cell: the first lets go; neither an owned ability nor one
  // further on has a buy button, and the row says why.
  clickCell(4);
  EXPECT_FALSE(selectionShown(3));
  EXPECT_TRUE(shown(cell(3).avaiableObj));
  EXPECT_TRUE(selectionShown(4));
  EXPECT_FALSE(shown(row->buttonUpgrade));
  EXPECT_EQ(text(row->stateText), "Buy the ability before it first.");
  clickCell(1);
  EXPECT_FALSE(shown(row->buttonUpgrade));
  EXPECT_EQ(text(row->stateText), "You own this ability.");

  // A locked tower sells nothing until it is unlocked.
  show(TowerID::golem);
  clickCell(1);
  EXPECT_FALSE(shown(row->buttonUpgrade));
  EXPECT_EQ(text(row->stateText), "Unlock this tower to buy its abilities.");
  show(TowerID::archer);

  // The board picks another tower while a cell is selected: the offer is the
  // new tower's.
  clickCell(3);
  show(TowerID::wizard);
  EXPECT_EQ(row->towerAbilityItem(), &cell(3));
  EXPECT_FALSE(shown(row->buttonUpgrade)) << "the wizard has no ability bought yet";
  EXPECT_EQ(text(cell(3).nameText), "Hypnosis");
}

TEST_F(TowerAbilityTest, BuyingRaisesTheLevelThenSpendsTheBadges) {
  GameDatas::SetTowerSkillLevel(TowerID::archer, 2);
  GameDatas::Badges(35);
  show(TowerID::archer);
  clickCell(3);
  badgeChanges = 0;
  clickBuy();

  EXPECT_EQ(tower(TowerID::archer)->skillLevel(), 3);
  EXPECT_EQ(GameDatas::Badges(), 5);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0], std::make_pair(TowerID::archer, 3));
  EXPECT_EQ(badgesWhenBought[0], 35) << "the badges go after the event";
  EXPECT_EQ(badgeChanges, 1);
  EXPECT_EQ(pings, 0);
  EXPECT_TRUE(played("upgrade_success"));
  EXPECT_TRUE(nothingSelected()) << "a purchase clears the selection";
  run(0.5);
  EXPECT_EQ(looks(3), "V");
  EXPECT_EQ(text(cell(3).LevelText), "Level 3");
  EXPECT_EQ(looks(4), "MG") << "the next one is for sale now";

  // Too few for the last one: the badge counter is pinged, nothing changes.
  clickCell(4);
  EXPECT_EQ(text(row->priceText), "40");
  clickBuy();
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(tower(TowerID::archer)->skillLevel(), 3);
  EXPECT_EQ(GameDatas::Badges(), 5);
  EXPECT_EQ(bought.size(), 1u);
  EXPECT_EQ(badgeChanges, 1);
  EXPECT_TRUE(played("click_fail"));
  EXPECT_TRUE(nothingSelected());
}

TEST_F(TowerAbilityTest, AnOwnedOrNotYetAvailableAbilityIsNeverSold) {
  GameDatas::Badges(1000);
  GameDatas::SetTowerSkillLevel(TowerID::archer, 1);
  show(TowerID::archer);
  for (int k : {1, 3, 4}) {
    SCOPED_TRACE(k);
    cell(k).Upgrade();
  }
  // A locked tower's first ability neither.
  show(TowerID::golem);
  cell(1).Upgrade();
  // And the buy button with nothing selected does nothing.
  row->Upgrade();
  EXPECT_EQ(tower(TowerID::archer)->skillLevel(), 1);
  EXPECT_EQ(tower(TowerID::golem)->skillLevel(), 0);
  EXPECT_EQ(GameDatas::Badges(), 1000);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(pings, 0);
  EXPECT_TRUE(played("click_fail"));
  EXPECT_FALSE(played("upgrade_success"));
}

TEST_F(TowerAbilityTest, ATouchOnTheRowKeepsTheSelectionAndOneElsewhereClearsIt) {
  show(TowerID::archer);
  eng::Transform* elsewhere = board->transform().find("Elsewhere");
  ASSERT_NE(elsewhere, nullptr);
  const eng::Rect r = eng::rectTransformOf(row->gameObject()).worldRect();
  // The row's own plate, between the cells and the button.
  const eng::Vec2 plate{r.x + r.width * 0.5f, r.y + r.height * 0.45f};
  const eng::Rect e = eng::rectTransformOf(elsewhere->gameObject()).worldRect();
  const eng::Vec2 outside{e.x + e.width / 2, e.y + e.height / 2};
  for (bool byFinger : {false, true}) {
    SCOPED_TRACE(byFinger ? "finger" : "mouse");
    auto press = [&](eng::Vec2 p) { byFinger ? finger(p) : click(p); };
    const eng::Rect c = eng::rectTransformOf(cell(1).gameObject()).worldRect();
    press({c.x + c.width / 2, c.y + c.height / 2});
    ASSERT_EQ(row->towerAbilityItem(), &cell(1));
    press(plate);
    EXPECT_EQ(row->towerAbilityItem(), &cell(1));
    EXPECT_TRUE(selectionShown(1));
    press(outside);
    EXPECT_TRUE(nothingSelected());
    EXPECT_FALSE(selectionShown(1));
    EXPECT_TRUE(shown(cell(1).avaiableObj));
  }
}

TEST_F(TowerAbilityTest, CellsOfTheTowerBoughtForElsewhereAreSetUpAgain) {
  show(TowerID::archer);
  // Another tower's purchase leaves this row as it was.
  GameDatas::SetTowerSkillLevel(TowerID::archer, 1);
  EventDispatcher::PostEvent(EventID::AbilityTowerUnlocked, std::make_pair(TowerID::wizard, 1));
  run(0.5);
  EXPECT_EQ(looks(1), "MG");
  EventDispatcher::PostEvent(EventID::AbilityTowerUnlocked, std::make_pair(TowerID::archer, 1));
  run(0.5);
  EXPECT_EQ(looks(1), "V");
  EXPECT_EQ(looks(2), "MG");
}

TEST_F(TowerAbilityTest, EveryAbilityTextIsWrittenWithItsValuesInBothLanguages) {
  struct Filled {
    TowerID tower;
    int k;
    const char* english;
  };
  // The values come from the towers' tables; ratios are shown as percentages.
  const Filled filled[] = {
      {TowerID::trooper, 1, "The barracks trains 1 more soldier."},
      {TowerID::trooper, 2, "Soldiers have 20% more health."},
      {TowerID::trooper, 3, "Fallen soldiers come back 20% sooner."},
      {TowerID::wizard, 1, "15% chance to set the target on fire: 40 damage over 3 s."},
      {TowerID::turret, 1, "20% chance to fire a heavy shell that deals 150% damage."},
      {TowerID::turret, 2, "Explosions reach 1.3 times as far."},
      {TowerID::golem, 2, "The golem's range grows by 20%."},
      {TowerID::electric, 4, "The coil's range grows by 25%."},
      {TowerID::alien, 1, "15% chance to fire a ray that deals 200% damage."},
      {TowerID::alien, 3, "The alien warriors have 20% more health."},
  };
  for (const Filled& f : filled) EXPECT_EQ(tower(f.tower)->GetAbilityDescribe(f.k), f.english);
  for (const char* lang : {"English", "French"}) {
    language::LanguageManager::language(lang);
    for (const auto& t : ResourcesData::GetTowerDatabases())
      for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(std::string(lang) + " " + t->name + " " + std::to_string(k));
        const std::string name = t->GetAbilityName(k), text = t->GetAbilityDescribe(k);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find("ability_"), std::string::npos) << name;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("ability_"), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << "a value left unfilled: " << text;
      }
  }
}

TEST_F(TowerAbilityTest, TheRowIsDrawnReadably) {
  const fs::path out = fs::temp_directory_path() / "vardel-tower-ability-shots";
  fs::create_directories(out);
  GameDatas::SetTowerSkillLevel(TowerID::electric, 2);
  GameDatas::UnlockTower(TowerID::electric);
  for (const char* lang : {"English", "French"}) {
    language::LanguageManager::language(lang);
    show(TowerID::electric);
    row->SelectAbilityItem(nullptr);
    run(0.2);
    auto& r = world->service<eng::Renderer>();
    ASSERT_TRUE(r.saveScreenshot(out / (std::string("row_hint_") + lang + ".png")));
    clickCell(3);
    run(0.2);
    ASSERT_TRUE(r.saveScreenshot(out / (std::string("row_selected_") + lang + ".png")));
    // The price on the buy button is drawn light on its plate.
    const eng::Rect price = eng::rectTransformOf(row->priceText->gameObject()).worldRect();
    const test_support::Ink ink = test_support::inkIn(r, price, 0.6f);
    EXPECT_GT(ink.inked, 10) << lang;
    EXPECT_GT(test_support::contrast(ink.dark, ink.light), 3.0f) << lang;
    // Every part of the row lies inside it.
    const eng::Rect box = eng::rectTransformOf(row->gameObject()).worldRect();
    for (int k = 1; k <= 4; ++k) {
      const eng::Rect c = eng::rectTransformOf(cell(k).gameObject()).worldRect();
      EXPECT_GE(c.x, box.x);
      EXPECT_LE(c.x + c.width, box.x + box.width);
      EXPECT_LE(c.y + c.height, box.y + box.height);
    }
    const eng::Rect b = eng::rectTransformOf(*row->buttonUpgrade).worldRect();
    EXPECT_GE(b.y, box.y) << lang;
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
