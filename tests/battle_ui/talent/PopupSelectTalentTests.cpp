// The talent choice board over a battle of stage 3 built as the game builds
// it, played by mouse: the freeze and its end, the free and paid picks, the
// re-deals, short deals, and the board drawn in both languages (the pictures
// stay in the temporary folder "vardel-talent-shots" for a look).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BattleScene.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "battle_ui/BattleInterface.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/hud/HudHooks.h"
#include "battle_ui/talent/PopupSelectTalent.h"
#include "battle_ui/talent/TalentItemElement.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/OffscreenWorld.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/Readability.h"
#include "units/UnitHooks.h"
#include "units/combat/PerkManager.h"

namespace {

namespace fs = std::filesystem;
using language::LanguageManager;

// Each test gets a stage 3 battle in an offscreen world and drives the board by mouse: open()
// calls the board's hook and finds the popup, pick() and closeBoard() click its buttons, and
// shown() and states() read the cards back. The preferences, game setup and hooks are shared by
// the whole program, so the constructor sets them up and the destructor undoes the hooks and the
// store. startBattle() may be called again within a test; it drops the old world, so pointers into
// it must not be kept.
class TalentBoardTest : public ::testing::Test {
 protected:
  TalentBoardTest() {
    // The store must be open and handed over before the language is reloaded and the game data
    // set, so that these work against memory.
    store.openInMemory();
    setFoundationPrefs(&store);
    LanguageManager::Reload();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(3);
    GameDatas::StageCurrent(3);
    // A static flag, so a battle that ended in an earlier test would otherwise still count as
    // ended here.
    GamePlay_Data::IsEndBattle = false;
    startBattle({1920, 1080});
  }
  ~TalentBoardTest() override {
    world.reset();
    // The hooks are static and outlive the fixture; one left set could be called by a later test
    // after this world is gone.
    WaveHooks::Clear();
    UnitHooks::Clear();
    HudHooks::Clear();
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    LanguageManager::Reload();
    setFoundationPrefs(nullptr);
  }

  // A void function because the fatal ASSERT checks need one. A failed check leaves only this
  // function, not the test that called it.
  void startBattle(eng::Vec2 size) {
    world.reset();
    world = test_support::OffscreenWorld(size);
    ASSERT_TRUE(world);
    EndBoards::Install(*world);
    BattleScene::Build(*world);
    BattleInterface::Build(*world);
    world->step(0.02);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup();
    // Waits for the spawn data for at most 600 steps of 0.05, 30 seconds of battle, so a spawner
    // that never gets it cannot hang the test.
    for (int i = 0; i < 600 && !spawner->dataSpawn; ++i) world->step(0.05);
    mouse = std::make_unique<test_support::Mouse>(test_support::Mouse{*world});
  }
  // Counts its own time instead of reading the world's clock, so it also ends while the board
  // holds the time scale at 0. Asking for 0.6 gives about twelve mouse frames.
  void frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) mouse->frame();
  }
  // Gives null when no talent board is found, so callers check the result before using it.
  PopupSelectTalent* open() {
    HudHooks::showTalentBoard();
    frames(0.6);
    return dynamic_cast<PopupSelectTalent*>(PopupManager::Instance()->FindInstance(typeid(PopupSelectTalent)));
  }
  // Lists the perks in slot order and skips hidden or empty slots, so an index here matches the
  // same index in items only when every slot shows a card.
  static std::vector<PerkID> shown(const PopupSelectTalent& b) {
    std::vector<PerkID> ids;
    for (const auto& h : b.items)
      if (const TalentItemElement* c = h.get(); c && c->gameObject().activeSelf() && c->database)
        ids.push_back(c->database->perkId);
    return ids;
  }
  // One number per slot, -1 for an empty handle. The tests below see 0 before the first pick, 2 on
  // a taken card, 1 on the others after one pick and 3 on the one left after two.
  static std::vector<int> states(const PopupSelectTalent& b) {
    std::vector<int> s;
    for (const auto& h : b.items) s.push_back(h.get() ? h.get()->state : -1);
    return s;
  }
  static bool active(const eng::Handle<eng::SceneObject>& h) { return h.get() && h.get()->activeInHierarchy(); }
  // The pick button of card `i` by mouse (free or paid, whichever it shows).
  void pick(PopupSelectTalent& b, size_t i) {
    TalentItemElement& card = *b.items[i].get();
    // The free button is tried first; when that click does not go through, the card must take one
    // on its gem button.
    if (!mouse->click(card.gameObject(), "ButtonSelect")) {
      ASSERT_TRUE(mouse->click(card.gameObject(), "ButtonSelectGem"));
    }
  }
  void closeBoard(PopupSelectTalent& b) {
    ASSERT_TRUE(mouse->click(b.gameObject(), "ButtonContinue"));
    // The board hands over its picks and restores the time scale as it closes, so tests read both
    // only after these frames.
    frames(1.2);
  }
  // The shortage notice over the board, put away by its cancel button.
  void dismissShortage() {
    frames(0.5);
    // The notice is not part of the board, so its button is looked for among all the buttons in
    // the world.
    ASSERT_TRUE(mouse->click(world->findObjectsOfType<eng::Button>(), "ButtonCancel"));
    frames(0.5);
  }
  // The board drawn and saved at `file`, then looked over: every picture is
  // one of ours, every text fits its box on the panel and reads well.
  void shot(PopupSelectTalent& b, const fs::path& file) {
    eng::Renderer& r = world->service<eng::Renderer>();
    r.setDrawing(true);
    // A step of zero length draws the board without moving the battle or its animations on.
    world->step(0);
    r.setDrawing(false);
    ASSERT_TRUE(r.saveScreenshot(file));
    std::vector<eng::Image*> images;
    b.gameObject().getComponentsInChildren(images);
    for (eng::Image* i : images)
      if (i->gameObject().activeInHierarchy() && i != b.gameObject().getComponent<eng::Image>()) {
        EXPECT_NE(i->sprite(), nullptr) << i->gameObject().name() << " has no picture";
      }
    const eng::Rect panel = b._popupPanel->worldRect();
    std::vector<eng::Text*> labels;
    b.gameObject().getComponentsInChildren(labels);
    int checked = 0;
    for (eng::Text* t : labels) {
      if (t->text().empty() || !t->gameObject().activeInHierarchy()) continue;
      const eng::Rect box = t->rectTransform().worldRect();
      EXPECT_GE(box.x, panel.x - 1) << t->text();
      EXPECT_LE(box.x + box.width, panel.x + panel.width + 1) << t->text();
      // Preferred sizes are in the text's own units and the box is in world units; k converts
      // them. A text 200 wide shown 150 wide has k 0.75, so a preferred width of 180 counts as
      // 135.
      const float k = box.width / t->rectTransform().rect().width;
      // A wrapping text breaks its lines instead of running wide, so only the height check below
      // can catch it overflowing.
      if (!t->wrap()) { EXPECT_LE(t->preferredWidth() * k, box.width + 1) << "\"" << t->text() << "\" runs past its box"; }
      EXPECT_LE(t->preferredHeight() * k, box.height + 1) << "\"" << t->text() << "\" is too tall";
      const auto [dark, light, inked] = test_support::inkIn(r, box, 0.5f);
      EXPECT_GT(inked, 10) << "\"" << t->text() << "\" is not drawn";
      EXPECT_GE(test_support::contrast(light, dark), 4.5f) << "\"" << t->text() << "\" reads poorly";
      ++checked;
    }
    // Keeps the loop from passing on a board with few or no visible texts, where it would have
    // checked next to nothing.
    EXPECT_GE(checked, 10);
  }
  // The list may already hold entries, so tests compare against a count taken just before the
  // board closes.
  size_t perksTaken() const { return GamePlay_Data::Instance()->DataTrackLevel.Perk.size(); }

  // Declared before the world so that it is destroyed after it; the foundation keeps its address
  // until the destructor clears it.
  eng::Prefs store;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<test_support::Mouse> mouse;
};

// The cases run one after another in the same world, so each must close its board before the next
// sets a new time scale.
TEST_F(TalentBoardTest, TheBoardFreezesTheBattleAndGivesItsTimeBackWhenItCloses) {
  struct Case {
    float before, after;
  } cases[] = {{2.5f, 2.5f}, {1, 1}, {0, 1}};  // a frozen battle is not left frozen
  for (const Case& c : cases) {
    SCOPED_TRACE("time scale " + std::to_string(c.before));
    world->setTimeScale(c.before);
    PopupSelectTalent* b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(world->time().timeScale, 0);
    EXPECT_EQ(shown(*b).size(), 3u);
    EXPECT_EQ(states(*b), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(active(b->buttons));
    EXPECT_FALSE(active(b->buttonContinue));
    EXPECT_EQ(b->waveText->text(), LanguageManager::GetText("start_wave"));
    // The continue button is hidden until a card is taken, so the board cannot be closed without
    // this pick.
    pick(*b, 0);
    closeBoard(*b);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(world->time().timeScale, c.after);
  }
}

TEST_F(TalentBoardTest, TheFirstPickIsFreeTheSecondCostsGemsAndTheTakenPerksArriveInTheOrderTaken) {
  PopupSelectTalent* b = open();
  ASSERT_NE(b, nullptr);
  const std::vector<PerkID> cards = shown(*b);
  ASSERT_EQ(cards.size(), 3u);
  pick(*b, 1);
  EXPECT_EQ(states(*b), (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE(active(b->buttons));
  EXPECT_TRUE(active(b->buttonContinue));

  struct Case {
    int gems;
    int left;
    std::vector<int> states;
  } cases[] = {{2499, 2499, {1, 2, 1}}, {2500, 0, {3, 2, 2}}};
  // Both cases click the same card on the same board, so their order matters: 2499 gems are
  // refused and change nothing, then exactly 2500 buy the card and leave 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gems) + " gems");
    GameDatas::Gem(c.gems);
    pick(*b, 2);
    EXPECT_EQ(GameDatas::Gem(), c.left);
    EXPECT_EQ(states(*b), c.states);
    // Unchanged gems mean the purchase was refused, and the notice has to go before the next click
    // on the board.
    if (c.left == c.gems) dismissShortage();
  }
  // Counted after both picks and still two short of the final size: perks join the list when the
  // board closes, not when they are picked.
  const size_t before = perksTaken();
  closeBoard(*b);
  const auto& taken = GamePlay_Data::Instance()->DataTrackLevel.Perk;
  ASSERT_EQ(taken.size(), before + 2);
  EXPECT_EQ(taken[before], ExtensionMethods::ToStringCached(cards[1]));
  EXPECT_EQ(taken[before + 1], ExtensionMethods::ToStringCached(cards[2]));
  // A perk that pays once (gold, say) is spent on the spot and kept nowhere.
  const auto definition = VardelCloudSetting::GetPerkCloudData(cards[1]);
  ASSERT_NE(definition, nullptr);
  // Compares two truths because the deal decides which kind of perk lands in slot 1: a kept perk
  // must be found in the manager, a one-time perk must not.
  EXPECT_EQ(PerkManager::GetPerk(cards[1]) != nullptr, !definition->isPeakCanEarn);
}

TEST_F(TalentBoardTest, ARefreshDealsAnewForCrystalsKeepsThePicksAndTheTakenSlotsGiveWhatTheyShow) {
  PopupSelectTalent* b = open();
  ASSERT_NE(b, nullptr);
  pick(*b, 0);
  // Too few crystals: the notice, the same cards.
  GameDatas::Crystal(b->priceRefresh - 1);
  const std::vector<PerkID> first = shown(*b);
  ASSERT_TRUE(mouse->click(b->gameObject(), "ButtonRefresh"));
  EXPECT_EQ(shown(*b), first);
  EXPECT_EQ(b->countRefresh, 0);
  dismissShortage();

  GameDatas::Crystal(b->priceRefresh * 3);
  std::vector<PerkID> now = first;
  // A new deal may happen to repeat the old cards, so up to three are tried, as many as the
  // crystals pay for. If the first one differs, countRefresh is 1 and two prices are left.
  for (int i = 0; i < 3 && now == first; ++i) {
    ASSERT_TRUE(mouse->click(b->gameObject(), "ButtonRefresh"));
    now = shown(*b);
  }
  EXPECT_NE(now, first);
  EXPECT_GE(b->countRefresh, 1);
  EXPECT_EQ(GameDatas::Crystal(), b->priceRefresh * (3 - b->countRefresh));
  EXPECT_EQ(states(*b), (std::vector<int>{2, 1, 1}));  // the pick stays
  // Read after the refresh: the taken slot pays out the card it shows at closing, not the one it
  // showed when picked.
  const PerkID inTakenSlot = b->items[0]->database->perkId;
  const size_t before = perksTaken();
  closeBoard(*b);
  ASSERT_EQ(perksTaken(), before + 1);
  EXPECT_EQ(GamePlay_Data::Instance()->DataTrackLevel.Perk.back(), ExtensionMethods::ToStringCached(inTakenSlot));
}

TEST_F(TalentBoardTest, ANearlySpentDeckDealsWhatIsLeftAndAnEmptyOneStillLetsThePlayerGoOn) {
  struct Case {
    size_t left;
  } cases[] = {{2}, {0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " cards left");
    // The case before has emptied part of the deck, so each case starts from a fresh battle.
    startBattle({1920, 1080});
    PerkManager* perks = PerkManager::Instance();
    ASSERT_NE(perks, nullptr);
    while (perks->perkCloudDatasInMap.size() > c.left) perks->perkCloudDatasInMap.remove(perks->perkCloudDatasInMap.begin()->first);
    // Cards were removed straight from the map, so the total weight has to be worked out again for
    // those that remain.
    perks->CalculateTotalWeight();
    testing_support::LogCapture log;
    PopupSelectTalent* b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shown(*b).size(), c.left);
    EXPECT_EQ(b->ShownCards(), static_cast<int>(c.left));
    EXPECT_FALSE(log.errors.empty());  // the short deck is reported
    // With no card to take, the continue button must already be there, or the player would be
    // stuck in a frozen battle.
    if (c.left > 0) pick(*b, 0);
    EXPECT_TRUE(active(b->buttonContinue));
    const size_t before = perksTaken();
    closeBoard(*b);
    EXPECT_EQ(perksTaken(), before + (c.left > 0 ? 1 : 0));
    EXPECT_FLOAT_EQ(world->time().timeScale, 1);
  }
}

// The click itself goes through, but the cards stay as they were and an error is logged.
TEST_F(TalentBoardTest, TheAdRefreshGivesNothingWithoutAnAd) {
  PopupSelectTalent* b = open();
  ASSERT_NE(b, nullptr);
  const std::vector<PerkID> first = shown(*b);
  testing_support::LogCapture log;
  ASSERT_TRUE(mouse->click(b->gameObject(), "ButtonRefreshAds"));
  EXPECT_EQ(shown(*b), first);
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(TalentBoardTest, TheBoardIsDrawnWithItsOwnArtReadablyAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-talent-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}}) {
    for (const char* lang : {"English", "French"}) {
      // Size and language go into the file name, as in talent_French_1280_open.png, so the eight
      // pictures of a run do not overwrite each other.
      const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
      SCOPED_TRACE(where);
      // Set before the battle is built, so that the interface is made in this language from the
      // start.
      LanguageManager::language(lang);
      startBattle(size);
      // An owned perk to level shows its pips and the paid price too.
      PerkManager::Instance()->AddPerk(PerkID::BuffDmg);
      // Started after the battle is built, so only errors logged from the board's opening onward
      // count.
      testing_support::LogCapture log;
      PopupSelectTalent* b = open();
      ASSERT_NE(b, nullptr);
      // As it opens (free picks, the ad's new cards), then with a card taken.
      for (const char* moment : {"open", "taken"}) {
        SCOPED_TRACE(moment);
        if (std::string(moment) == "taken") pick(*b, 0);
        frames(0.6);
        shot(*b, out / ("talent_" + where + "_" + moment + ".png"));
      }
      // The message is evaluated only when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
  }
}

}  // namespace
