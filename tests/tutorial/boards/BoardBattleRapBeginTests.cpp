// The hero-versus-boss talk board as the tutorial's packaged object makes
// it: two taps, the exchange, the board leaving by itself; shown again, it
// starts over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/boards/BoardBattleRapBegin.h"

namespace {

// Steps the talk board through its whole run in frames of 0.02 s and reads what it shows at chosen
// moments. The fixture makes the tutorial manager from its registered templates and borrows the
// board from it; the manager owns the board. The tests show the board, let time pass with run(),
// press on with tap() or TapToNext(), and compare the keys found in each column with the list
// built by said(). Keys are compared and not texts, so the result doesn't hang on the language.
class RapBoardTest : public ::testing::Test {
 protected:
  RapBoardTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    language::LanguageManager::Reload();
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    RegisterTutorialTemplates(world.templates());
    // Asked for after the templates and the screen size are set, as the board is made from the one
    // and laid out on the other. Without a manager the board stays null, which the tests that use
    // it check first.
    TutorialManager* manager = TutorialManager::Instance();
    board = manager ? manager->DialogBattleRap.get() : nullptr;
  }
  ~RapBoardTest() override {
    TutorialManager::DestroyInstance();
    world.step(0.02);
    setFoundationPrefs(nullptr);
  }
  void run(double seconds) {
    // The small allowance keeps rounding from adding a frame: 0.9 s is 45 frames.
    for (double t = 0; t < seconds - 1e-9; t += 0.02) world.step(0.02);
  }
  // The keys of a column's bubbles, first child first.
  std::vector<std::string> keys(const eng::Transform* column) const {
    std::vector<std::string> out;
    for (const eng::Transform* c : column->children()) {
      // Hidden children don't count as lines. A shown bubble without a text gives "?", so it
      // spoils the comparison instead of going unnoticed.
      if (!c->gameObject().activeSelf()) continue;
      const LanguageText* t = c->gameObject().getComponentInChildren<LanguageText>();
      out.push_back(t ? t->key : "?");
    }
    return out;
  }
  static std::string playing(const AnimatorUIForSkeleton* a) {
    return a && a->Graphic ? std::string(a->Graphic->currentAnimation(0)) : std::string();
  }
  bool nextShown() const { return board->NextStep->gameObject().activeInHierarchy(); }
  void tap() {
    // Refuses to press a hidden button, which a player couldn't reach; calling TapToNext()
    // directly skips this check.
    ASSERT_TRUE(nextShown()) << "the tap button is hidden";
    board->NextStep->onClick.invoke();
  }
  static std::vector<std::string> said(const char* prefix, int from, int to) {
    std::vector<std::string> out;
    // Counts down because the newest line is the first child: from 1 to 3 gives the keys ending in
    // 3, 2, 1.
    for (int i = to; i >= from; --i) out.push_back(prefix + std::to_string(i));
    return out;
  }

  eng::Prefs store;
  eng::World world;
  BoardBattleRapBegin* board = nullptr;
};

TEST_F(RapBoardTest, TwoTapsThenTheExchangeLeavesSevenLinesASideNewestFirstAndTheBoardLeavesByItself) {
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->gameObject().activeSelf()) << "hidden until the tutorial shows it";
  const eng::Transform* hero = board->ParentHeroTalk.get();
  const eng::Transform* boss = board->ParentBossTalk.get();

  board->gameObject().setActive(true);
  // No frame has run yet, so hiding the button and starting both entrances must happen as the
  // board is switched on.
  EXPECT_FALSE(nextShown());
  EXPECT_EQ(playing(board->HeroAnimator.get()), "xuat hien");
  EXPECT_EQ(playing(board->BossAnimator.get()), "xuat hien");
  run(0.9);
  EXPECT_EQ(keys(hero), said("tus_rap_hero_", 1, 1)) << "the hero opens";
  EXPECT_TRUE(keys(boss).empty());
  run(0.3);
  EXPECT_TRUE(nextShown());
  EXPECT_EQ(board->step, 0);

  tap();
  EXPECT_FALSE(nextShown());
  // The boss's answer is there within the tap itself, before a frame has passed.
  EXPECT_EQ(keys(boss), said("tus_rap_boss_", 1, 1));
  EXPECT_EQ(playing(board->BossAnimator.get()), "noi chuyen");
  run(0.4);
  EXPECT_TRUE(nextShown());
  EXPECT_EQ(playing(board->BossAnimator.get()), "idle");

  tap();
  run(0.6);
  EXPECT_FALSE(nextShown()) << "no tap during the exchange";
  run(1.5);
  EXPECT_EQ(keys(hero), said("tus_rap_hero_", 1, 7));
  EXPECT_EQ(keys(boss), said("tus_rap_boss_", 1, 7));
  // Two taps were made, so the third count comes from the board. Leaving has begun here, but the
  // done flag waits until the board is hidden.
  EXPECT_EQ(board->step, 3) << "it went on to its leaving by itself";
  EXPECT_EQ(playing(board->HeroAnimator.get()), "bien mat");
  EXPECT_FALSE(board->isDoneRapBattle);
  run(0.8);
  EXPECT_TRUE(board->isDoneRapBattle);
  EXPECT_FALSE(board->gameObject().activeSelf());
  // A late tap only counts.
  board->TapToNext();
  EXPECT_EQ(board->step, 4);
}

TEST_F(RapBoardTest, ShownAgainItStartsOverWithEmptyColumnsInPlaceAndItsBackdropBack) {
  ASSERT_NE(board, nullptr);
  world.step(0.02);  // laid out on the screen
  // Taken after the first layout, as the places to which the columns have to return.
  const eng::Vec3 heroAt = board->ParentHeroTalk->position();
  const eng::Vec3 bossAt = board->ParentBossTalk->position();
  const float alpha = board->Bg->color.a;
  board->gameObject().setActive(true);
  // Plays the board through once: 1.2 s to the first tap, 0.5 s to the second, and 2.9 s for
  // exchange and leaving.
  run(1.2);
  board->TapToNext();
  run(0.5);
  board->TapToNext();
  run(2.9);
  ASSERT_TRUE(board->isDoneRapBattle);
  EXPECT_GT(board->ParentHeroTalk->position().y, heroAt.y + 100) << "the columns flew up as it left";
  EXPECT_LT(board->Bg->color.a, 0.01f);

  // The checks up to the next run() are made without a frame in between, so the reset has to be
  // complete when the board is switched on.
  board->gameObject().setActive(true);
  EXPECT_FALSE(board->isDoneRapBattle);
  EXPECT_EQ(board->step, 0);
  EXPECT_TRUE(keys(board->ParentHeroTalk.get()).empty());
  EXPECT_TRUE(keys(board->ParentBossTalk.get()).empty());
  EXPECT_EQ(board->ParentHeroTalk->position(), heroAt);
  EXPECT_EQ(board->ParentBossTalk->position(), bossAt);
  run(0.8);
  EXPECT_NEAR(board->Bg->color.a, alpha, 1e-3f) << "faded back in";
  EXPECT_EQ(keys(board->ParentHeroTalk.get()), said("tus_rap_hero_", 1, 1));
}

// Every line of the board is in the tables, in both languages.
TEST_F(RapBoardTest, EveryPunchLineHasItsTextInEnglishAndFrench) {
  for (const char* prefix : {BoardBattleRapBegin::kHeroLineKey, BoardBattleRapBegin::kBossLineKey}) {
    for (int i = 1; i <= BoardBattleRapBegin::kPunchLines; ++i) {
      const std::string key = prefix + std::to_string(i);
      for (const char* lang : {"English", "French"}) {
        const std::string text = language::LanguageManager::GetText(key, lang);
        EXPECT_FALSE(text.empty()) << key << " in " << lang;
        // A key shown in place of its text counts as missing, just like an empty text.
        EXPECT_NE(text, key) << key << " in " << lang;
      }
    }
  }
}

}  // namespace
