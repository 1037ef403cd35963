// Reward flights in the menu as the game builds it: the wallet in the top
// bar, the run's one BonusIconEffect above the popups and the scene's
// EffectManager. Volleys of 50 icons, one a frame, each running its pop's
// end as it lands; the thank-you claim flying its gems into the wallet (the
// picture of it mid-flight stays in the temporary folder,
// "vardel-rewards-shots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/Gift.h"
#include "engine/render/Renderer.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/counters/Gem.h"
#include "menu/rewards/BonusIconEffect.h"
#include "menu/rewards/EffectManager.h"
#include "menu/rewards/IconMove.h"
#include "services/NotificationDevice.h"
#include "menu/shell/MenuShellFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using BE::BonusIconEffect;

class RewardFlightsTest : public MenuShellTest {
 protected:
  BonusIconEffect& effect() {
    BonusIconEffect* e = BonusIconEffect::Instance();
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // The icons in flight.
  std::vector<IconMove*> flying() {
    std::vector<IconMove*> all, out;
    effect().gameObject().getComponentsInChildren(all);
    for (IconMove* m : all)
      if (m->gameObject().activeInHierarchy()) out.push_back(m);
    return out;
  }
  eng::Transform& topBar(const char* name) {
    eng::Transform* t = menu().transform().find(std::string("MenuButtons/TopBar/Counters/") + name);
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
  eng::Transform& spot(const char* name, eng::Vec2 at) {
    eng::SceneObject& o = world->createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    return o.transform();
  }
  static bool shown(const eng::Handle<eng::Transform>& t) { return t.get() && t.get()->gameObject().activeSelf(); }
  static std::string label(eng::Transform& plate) {
    eng::Text* t = plate.find("Text")->gameObject().getComponent<eng::Text>();
    return t ? t->text() : "<none>";
  }
};

TEST_F(RewardFlightsTest, TheTopBarCarriesTheWalletAndItsCountersShowTheStore) {
  freshStore();
  bootMenu();
  GameDatas::Gem(120);
  GameDatas::Crystal(7);
  GameDatas::Badges(3);
  run(1);
  EXPECT_EQ(label(topBar("Gem")), "120");
  EXPECT_EQ(label(topBar("Crystal")), "7");
  EXPECT_EQ(label(topBar("Badges")), "3");
  // The effect's own plates lie on the top bar's, hidden until a pop.
  for (auto [mine, theirs] : {std::pair{effect().gemTrans, "Gem"}, std::pair{effect().crystalTrans, "Crystal"}}) {
    ASSERT_NE(mine.get(), nullptr) << theirs;
    EXPECT_FALSE(shown(mine)) << theirs;
    const eng::Rect a = eng::rectTransformOf(mine.get()->gameObject()).worldRect();
    const eng::Rect b = eng::rectTransformOf(topBar(theirs).gameObject()).worldRect();
    EXPECT_NEAR(a.x, b.x, 0.5f) << theirs;
    EXPECT_NEAR(a.y, b.y, 0.5f) << theirs;
  }
  EXPECT_EQ(EffectManager::Instance()->gemTrans.get(), &topBar("Gem"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RewardFlightsTest, AGemPopShowsItsPlateLetsOutFiftyIconsAFrameApartAndEachLandingHidesIt) {
  bootMenu();
  run(0.5);
  BonusIconEffect& e = effect();
  eng::Transform& from = spot("Source", {960, 400});
  BonusIconEffect::GemPop(&from);
  EXPECT_TRUE(shown(e.gemTrans)) << "shown at once";
  EXPECT_EQ(flying().size(), 1u) << "the first icon leaves with the pop";
  world->stepFrames(9);
  EXPECT_EQ(flying().size(), 10u) << "one a frame";
  for (IconMove* m : flying()) {
    EXPECT_EQ(m->Icon(), e.gemIcon);
  }
  // Until the first lands, the plate stays.
  ASSERT_TRUE(world->stepUntil([&] { return !shown(e.gemTrans); }, 300));
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("gem"));
  // Later icons still fly to its place, hidden or not.
  const eng::Vec3 goal = e.gemTrans.get()->position();
  ASSERT_TRUE(world->stepUntil([&] {
    for (IconMove* m : flying())
      if (m->Curve().size() && eng::Vec2::distance(m->transform().position().xy(), goal.xy()) < 20) return true;
    return false;
  }, 300));
  ASSERT_TRUE(world->stepUntil([&] { return flying().empty(); }, 600));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RewardFlightsTest, EveryIconRunsTheCallbackOfTheLastPopStartedWhenItWasMade) {
  bootMenu();
  run(0.5);
  BonusIconEffect& e = effect();
  eng::Transform& a = spot("A", {300, 300});
  eng::Transform& b = spot("B", {1500, 300});
  eng::Transform& to = spot("To", {960, 1000});
  int first = 0, second = 0;
  e.Show(&a, &to, e.gemIcon, [&] { ++first; });
  e.Show(&b, &to, e.crystalIcon, [&] { ++second; });
  ASSERT_TRUE(world->stepUntil([&] { return flying().empty() && first + second > 0; }, 900));
  EXPECT_EQ(first, 1) << "only the gem volley's first icon was made before the second pop";
  EXPECT_EQ(second, 2 * e.countSeed - 1);
}

TEST_F(RewardFlightsTest, IconsLandOnTheirCounterEvenWhenItMoves) {
  bootMenu();
  run(0.5);
  BonusIconEffect& e = effect();
  eng::Transform& from = spot("From", {960, 300});
  eng::Transform& to = spot("To", {200, 900});
  const float near = IconMove::kArriveDistance * BonusIconEffect::kUnitPixels;
  int ends = 0, onTheCounter = 0;
  // The end runs as an icon lands: one of the icons is then on the counter.
  e.Show(&from, &to, e.gemIcon, [&] {
    ++ends;
    for (IconMove* m : flying())
      if (eng::Vec2::distance(m->transform().position().xy(), to.position().xy()) < near) {
        ++onTheCounter;
        break;
      }
  });
  world->stepFrames(20);
  to.setPosition({1700, 900});
  ASSERT_TRUE(world->stepUntil([&] { return flying().empty(); }, 900));
  EXPECT_EQ(ends, e.countSeed);
  EXPECT_EQ(onTheCounter, e.countSeed);
}

TEST_F(RewardFlightsTest, TheThankYouClaimFliesItsGemsIntoTheWallet) {
  freshStore();
  const fs::path out = fs::temp_directory_path() / "vardel-rewards-shots";
  fs::create_directories(out);
  bootMenu({1920, 1080}, true);
  run(2);
  // The device the game starts with, for the claim's reminder.
  NotificationDevice::deliverOverride = [](const notify::LocalNotification&) {};
  NotificationDevice::CreateInstance();
  PopupThankYou* popup = manager().ShowImmediately<PopupThankYou>();
  ASSERT_NE(popup, nullptr);
  run(0.4);
  eng::Transform& gem = topBar("Gem");
  click(named(*popup, "ButtonClaim"));
  EXPECT_EQ(GameDatas::Gem(), 200);
  ASSERT_TRUE(shown(effect().gemTrans));
  world->stepFrames(30);
  // Mid-flight: icons on their way from the claim button towards the wallet.
  const eng::Rect button = eng::rectTransformOf(named(*popup, "ButtonClaim").gameObject()).worldRect();
  const eng::Vec3 goal = gem.position();
  std::vector<IconMove*> now = flying();
  ASSERT_GE(now.size(), 10u);
  int onTheWay = 0;
  for (IconMove* m : now) {
    const eng::Vec2 p = m->transform().position().xy();
    if (p.y > button.y + button.height && p.y < goal.y) ++onTheWay;
  }
  EXPECT_GE(onTheWay, 3) << "some icons between the button and the counter";
  ASSERT_TRUE(world->service<eng::Renderer>().saveScreenshot(out / "thank_you_gems_mid_flight.png"));
  ASSERT_TRUE(world->stepUntil([&] { return flying().empty(); }, 900));
  EXPECT_FALSE(shown(effect().gemTrans));
  EXPECT_EQ(label(gem), "200");
  NotificationDevice::deliverOverride = nullptr;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RewardFlightsTest, ALaterMenuKeepsTheFirstEffectAndItsPopsStillFly) {
  bootMenu();
  run(0.5);
  BonusIconEffect* first = &effect();
  reloadMenu();
  run(0.2);
  EXPECT_EQ(BonusIconEffect::Instance(), first);
  EXPECT_EQ(world->findObjectsOfType<BonusIconEffect>(true).size(), 1u) << "the copy destroyed itself";
  // The new scene's manager flies through the kept effect.
  EffectManager* manager = EffectManager::Instance();
  ASSERT_NE(manager, nullptr);
  eng::Transform& from = spot("From", {960, 400});
  manager->CrystalPop(&from, manager->crystalTrans.get());
  EXPECT_EQ(flying().size(), 1u);
  EXPECT_EQ(flying().front()->Icon(), first->crystalIcon);
  ASSERT_TRUE(world->stepUntil([&] { return AudioManager::Instance()->IsSoundBlocked("crystal"); }, 300))
      << "each landing sounds";
  ASSERT_TRUE(world->stepUntil([&] { return flying().empty(); }, 900));
  // The kept plate's gem counter hears the store in the new scene too.
  GameDatas::Gem(345);
  BonusIconEffect::GemPop(&from);
  run(1.5);
  EXPECT_EQ(label(*first->gemTrans.get()), "345");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RewardFlightsTest, EffectManagerRunsItsHintAtOnceAndItsEmptyPopsFlyNothing) {
  bootMenu();
  run(0.5);
  EffectManager& m = *EffectManager::Instance();
  eng::Transform& from = spot("From", {960, 400});
  int hinted = 0;
  m.Hint(&from, &from, [&] { ++hinted; });
  EXPECT_EQ(hinted, 1);
  m.GemPop(&from);
  m.VipPointPop(&from);
  m.GoldPop(&from);
  m.CrystalPop(&from);
  m.BattlePassPointPop(&from);
  m.BoardHint(&from);
  BonusIconEffect::BattlePassPointPop(&from);
  world->stepFrames(3);
  EXPECT_TRUE(flying().empty());
  testing_support::LogCapture log;
  GemGift gift;
  m.GiftPop(gift);
  BonusIconEffect::GiftPop(gift);
  int pops = 0;
  for (auto& [level, line] : log.lines) pops += line == "gift pop...";
  EXPECT_EQ(pops, 2);
  // Battle-pass points fly where they are sent and sound as they land.
  m.BattlePassPointPop(&from, &m.gemTrans.get()->transform());
  EXPECT_EQ(flying().size(), 1u);
  EXPECT_EQ(flying().front()->Icon(), m.battlePassPointIcon);
}

}  // namespace
