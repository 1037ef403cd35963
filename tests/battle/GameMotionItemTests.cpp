/*
 * Sends keys, coins and souls from a killed enemy towards the HUD and checks when each reward
 * counts: at the kill or at the landing. The fixture swaps the flyer's hooks for recorders and
 * puts an in-memory store and a running battle behind them. A test prepares the store, wakes a
 * flyer, makes a Get call, checks what changed at once, then runs the world past the landing and
 * checks the rest. Hooks, store and selected stage are shared static state, so each fixture sets
 * them up anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle/ItemGameMove.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"

namespace {

// A battle with the pickup flyer, its HUD targets and icon templates, and the
// HUD's meters recorded.
class GameMotionItemTest : public ::testing::Test {
 protected:
  GameMotionItemTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::stageSelect(8);
    icon = world.templates().add(eng::Template("Icon", [](eng::SceneObject& o) { o.addComponent<ItemGameMove>(); }));
    GameMotionItemHooks::TailentUpdateKey = [this] { ++keysShown; };
    GameMotionItemHooks::SoulTailent = [this](int v) { souls.push_back(v); };
    GameMotionItemHooks::ShowEFXCoinGEt = [this] { ++coinEffects; };
    data = &world.createObject("GamePlay").addComponent<GamePlay_Data>();
    body = &world.createObject("Enemy").transform();
    body->setPosition({4, 2, 0});
    // The battle sets its starting gold on its first frame. Stepping before the gold is zeroed
    // keeps that amount from overwriting the zero later, so tests read just what the flyer paid.
    world.step();
    GamePlay_Data::Money(0);
  }
  ~GameMotionItemTest() override {
    // The hooks are static and capture this fixture, so they have to be emptied before it dies.
    GameMotionItemHooks::TailentUpdateKey = nullptr;
    GameMotionItemHooks::SoulTailent = nullptr;
    GameMotionItemHooks::ShowEFXCoinGEt = nullptr;
    setFoundationPrefs(nullptr);
  }
  // The flyer wakes with the battle scene, reading the saved key count.
  GameMotionItem& flyer() {
    auto& o = world.createObject("GameMotionItem");
    auto& g = o.addComponent<GameMotionItem>();
    g.itemKey = g.itemCoin = g.itemSoul = icon;
    g.coinRecTrans = &world.createObject("Gold", &o.transform()).transform();
    g.keyRecTrans = &world.createObject("Talent", &o.transform()).transform();
    g.range = 1;
    return g;
  }
  void run(float seconds) {
    // Time advances in whole steps of 0.05 s, rounded up: run(0.35f) takes about 7 steps and
    // run(kLanded) about 80.
    for (float t = 0; t < seconds; t += 0.05f) world.step(0.05);
  }
  int flyingIcons() const {
    int n = 0;
    // A landed icon is switched off but still exists, so the active flag is what tells the ones in
    // flight. The bool adds 0 or 1.
    for (ItemGameMove* m : world.findObjectsOfType<ItemGameMove>()) n += m->gameObject().activeInHierarchy();
    return n;
  }
  // Jump, bounce, rest and flight together stay under this.
  static constexpr float kLanded = 4.0f;

  eng::Prefs store;
  eng::World world;
  const eng::Template* icon = nullptr;
  GamePlay_Data* data = nullptr;
  eng::Transform* body = nullptr;
  int keysShown = 0;
  std::vector<int> souls;
  int coinEffects = 0;
};

// The key is saved at the kill, taking the count from 1 to 2 at once, while the HUD hook waits for
// the landing.
TEST_F(GameMotionItemTest, ThirdWaveKillDropsTheStageKeyOnceForGood) {
  store.setInt("CurrentKeyTailent", 1);
  GameMotionItem& g = flyer();
  EXPECT_FALSE(g.KeyFull);
  GamePlay_Data::WaveCurrent(3);

  g.GetKey(body, 1);
  EXPECT_TRUE(GameDatas::GetKeyLevel(8));
  EXPECT_EQ(store.getInt("CurrentKeyTailent"), 2);
  EXPECT_EQ(keysShown, 0);  // the meter fills when the key lands
  run(kLanded);
  EXPECT_EQ(keysShown, 1);

  g.GetKey(body, 1);
  GamePlay_Data::WaveCurrent(4);
  g.GetKey(body, 1);
  run(kLanded);
  EXPECT_EQ(keysShown, 1);
  EXPECT_EQ(store.getInt("CurrentKeyTailent"), 2);

  // Playing the stage again drops nothing.
  GamePlay_Data::WaveCurrent(3);
  // A new flyer remembers nothing of the first one, so its refusal has to rest on state that
  // outlives a flyer. The count is checked without a run because a key would be saved at the kill.
  GameMotionItem& again = flyer();
  again.GetKey(body, 1);
  EXPECT_EQ(store.getInt("CurrentKeyTailent"), 2);
}

TEST_F(GameMotionItemTest, NoKeyBeforeTheThirdWave) {
  GameMotionItem& g = flyer();
  // Wave 4 is tried as well as the earlier ones, so the drop is pinned to wave 3 from both sides.
  for (int wave : {0, 2, 4}) {
    GamePlay_Data::WaveCurrent(wave);
    g.GetKey(body, 1);
  }
  EXPECT_FALSE(GameDatas::GetKeyLevel(8));
  EXPECT_EQ(store.getInt("CurrentKeyTailent"), 0);
}

TEST_F(GameMotionItemTest, TheThirdKeyFillsTheMeterWhenItLands) {
  store.setInt("CurrentKeyTailent", 2);
  GameMotionItem& g = flyer();
  GamePlay_Data::WaveCurrent(3);
  g.GetKey(body, 1);
  // Two saved keys and this one make three, yet KeyFull stays false during the flight.
  EXPECT_FALSE(g.KeyFull);
  run(kLanded);
  EXPECT_TRUE(g.KeyFull);
}

// Three stored keys make KeyFull true from the start. That blocks the key drop, so stage 8 stays
// unmarked, and lets GetSoul pay.
TEST_F(GameMotionItemTest, WithAllKeysNoKeyDropsAndSoulsReachTheMeter) {
  store.setInt("CurrentKeyTailent", 3);
  GameMotionItem& g = flyer();
  EXPECT_TRUE(g.KeyFull);
  GamePlay_Data::WaveCurrent(3);
  g.GetKey(body, 1);
  EXPECT_FALSE(GameDatas::GetKeyLevel(8));

  // Past stage 5 souls are credited at the kill, without an icon.
  g.GetSoul(body, 7);
  EXPECT_EQ(souls, std::vector<int>{7});
  EXPECT_EQ(flyingIcons(), 0);

  // Up to stage 5 one soul flies and is credited when it lands.
  GameSetup::stageSelect(5);
  // The stage is looked up at each kill: the same flyer that credited directly on stage 8 now
  // sends an icon.
  g.GetSoul(body, 4);
  EXPECT_EQ(flyingIcons(), 1);
  EXPECT_EQ(souls, std::vector<int>{7});
  run(kLanded);
  EXPECT_EQ(souls, (std::vector<int>{7, 4}));
}

// With no keys saved the souls are dropped, and the run shows that they don't arrive late either.
TEST_F(GameMotionItemTest, SoulsNeedAllKeys) {
  GameMotionItem& g = flyer();
  g.GetSoul(body, 5);
  run(kLanded);
  EXPECT_TRUE(souls.empty());
}

TEST_F(GameMotionItemTest, GoldShowerPaysOnceWhenTheFirstCoinLands) {
  GameMotionItem& g = flyer();
  g.GetCoin(body, 30, 200);
  EXPECT_EQ(flyingIcons(), 1);
  // Coins leave one after another: 1 at the call, 11 to 29 after 0.3 s, all 30 after about 0.65 s,
  // when none has landed yet.
  run(0.3f);
  const int midway = flyingIcons();
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 30);
  run(0.35f);
  EXPECT_EQ(flyingIcons(), 30);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  run(kLanded);
  EXPECT_EQ(GamePlay_Data::Money(), 200);
  EXPECT_EQ(coinEffects, 1);
  // The first landing paid the full 200, not a thirtieth of it. The extra second brings down the
  // last coins and shows that they add nothing.
  run(1);
  EXPECT_EQ(flyingIcons(), 0);
  EXPECT_EQ(GamePlay_Data::Money(), 200);
}

TEST_F(GameMotionItemTest, FlightsStartedTogetherEachPayTheirOwnReward) {
  GameMotionItem& g = flyer();
  g.GetCoin(body, 3, 50);
  g.GetCoin(body, 3, 70);
  g.GetEFXCoin(body, 1);
  run(kLanded);
  // 50 + 70 = 120, so each shower keeps its own amount and its own paid state. The effect plays
  // once a call, 3 times here, although 7 coins fly.
  EXPECT_EQ(GamePlay_Data::Money(), 120);
  EXPECT_EQ(coinEffects, 3);
}

TEST_F(GameMotionItemTest, KillCoinOnlyPlaysTheEffect) {
  GameMotionItem& g = flyer();
  GamePlay_Data::Money(35);  // the kill price, paid at the death
  g.GetEFXCoin(body, 1);
  run(kLanded);
  EXPECT_EQ(GamePlay_Data::Money(), 35);
  EXPECT_EQ(coinEffects, 1);
}

TEST_F(GameMotionItemTest, FlightOutlivesItsSourceAndEndsOnTheTarget) {
  GameMotionItem& g = flyer();
  g.range = 0;
  g.GetCoin(body, 1, 10);
  // From here on body must not be used. The flight has to go on without it, and the target is
  // moved as well after the launch.
  world.destroy(&body->gameObject());
  ItemGameMove* coin = world.findObjectOfType<ItemGameMove>();
  ASSERT_NE(coin, nullptr);
  g.coinRecTrans->setPosition({-6, 9, 0});
  run(kLanded - 0.3f);
  EXPECT_EQ(GamePlay_Data::Money(), 10);
  EXPECT_FALSE(coin->gameObject().activeInHierarchy());
  // The landing empties onEnd, so the reward can't be paid a second time through the same icon.
  EXPECT_EQ(coin->onEnd, nullptr);
}

TEST_F(GameMotionItemTest, RewardIsNotLostWithoutAnIconOrWithoutCoins) {
  testing_support::LogCapture log;
  GameMotionItem& g = flyer();
  g.itemCoin = nullptr;
  // No icon will land, so the gold has to be paid inside the call itself; hence no run before the
  // check. The same holds for zero coins below, giving 40 + 60 = 100.
  g.GetCoin(body, 5, 40);
  EXPECT_EQ(GamePlay_Data::Money(), 40);
  g.itemCoin = icon;
  g.GetCoin(body, 0, 60);
  EXPECT_EQ(GamePlay_Data::Money(), 100);
}

TEST_F(GameMotionItemTest, CoinPopShowsTheAmountWithAPlus) {
  auto& o = world.createObject("CoinPop");
  auto& pop = o.addComponent<CoinPop>();
  pop.countText = &world.createObject("Text", &o.transform()).addComponent<eng::Text>();
  pop.SetValue(25);
  EXPECT_EQ(pop.countText->text(), "+25");
}

#ifdef VARDEL_DEV
TEST_F(GameMotionItemTest, DevelopmentGoldButtonGivesAThousand) {
  GamePlay_Data::Money(5);
  world.createObject("BuffCoin").addComponent<BuffCoin>().OnBuffCoin();
  EXPECT_EQ(GamePlay_Data::Money(), 1005);
}
#endif

}  // namespace
