// The victory, defeat and pause boards drawn offscreen over a battle, at the
// two screen sizes the game is laid out for, in English and in French. Every
// picture of a board is one of ours, every text comes from the tables, fits
// its box inside the panel and stands out from what is behind it. The
// pictures stay in the temporary folder ("vardel-board-shots") for a look.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <functional>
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
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/UnitCloudData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/OffscreenWorld.h"
#include "support/LogCapture.h"
#include "support/Readability.h"
#include "units/UnitHooks.h"

namespace {

namespace fs = std::filesystem;

using test_support::contrast;
using test_support::luminance;

// Whether `box` lies inside the rectangle of the list that clips `t`, if any.
bool shownThrough(const eng::Text& t, const eng::Rect& box) {
  for (const eng::Transform* p = t.transform().parent(); p; p = p->parent()) {
    if (!p->gameObject().getComponent<eng::RectMask2D>()) continue;
    const eng::Rect clip = eng::rectTransformOf(p->gameObject()).worldRect();
    return box.y >= clip.y - 1 && box.y + box.height <= clip.y + clip.height + 1;
  }
  return true;
}

class BoardShotsTest : public ::testing::Test {
 protected:
  BoardShotsTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    language::LanguageManager::Reload();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::hard;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(3);
    GameDatas::StageCurrent(3);
    GamePlay_Data::IsEndBattle = false;
  }
  ~BoardShotsTest() override {
    world.reset();
    WaveHooks::Clear();
    UnitHooks::Clear();
    HudHooks::Clear();
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    language::LanguageManager::Reload();
    setFoundationPrefs(nullptr);
  }

  // The battle scene as the game builds it, boards installed, on an
  // offscreen target of the screen's size.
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
    // The waves are read once the camera's intro is over.
    for (int i = 0; i < 600 && !spawner->dataSpawn; ++i) world->step(0.05);
    ASSERT_NE(spawner->dataSpawn, nullptr);
  }
  void realSeconds(double s) {
    for (double t = 0; t < s; t += 0.05) world->step(0.05);
  }
  template <class T>
  T* board() {
    return dynamic_cast<T*>(PopupManager::Instance()->FindInstance(typeid(T)));
  }

  // The board drawn and saved as `where`, then looked over.
  void check(Popup& popup, const std::string& where, const fs::path& out) {
    eng::Renderer& r = world->service<eng::Renderer>();
    r.setDrawing(true);
    world->step(0);
    r.setDrawing(false);
    ASSERT_TRUE(r.saveScreenshot(out / (where + ".png"))) << where;
    const eng::Rect panel = popup._popupPanel->worldRect();
    const eng::Vec2 screen = world->service<eng::UiSystem>().screenSize();
    EXPECT_GE(panel.x, 0) << where;
    EXPECT_LE(panel.x + panel.width, screen.x) << where;

    std::vector<eng::Image*> images;
    popup._popupPanel->gameObject().getComponentsInChildren(images);
    for (eng::Image* i : images) {
      if (!i->gameObject().activeInHierarchy()) continue;
      EXPECT_NE(i->sprite(), nullptr) << where << ": " << i->gameObject().name() << " has no picture";
    }

    std::vector<eng::Text*> labels;
    popup.gameObject().getComponentsInChildren(labels);
    int checked = 0;
    for (eng::Text* t : labels) {
      if (t->text().empty() || !t->gameObject().activeInHierarchy()) continue;
      const eng::Rect box = t->rectTransform().worldRect();
      if (!shownThrough(*t, box)) continue;  // a row scrolled out of the list
      EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << ": " << t->text();
      EXPECT_GE(box.x, panel.x - 1) << where << ": " << t->text();
      EXPECT_LE(box.x + box.width, panel.x + panel.width + 1) << where << ": " << t->text();
      const float k = box.width / t->rectTransform().rect().width;
      if (!t->wrap()) {
        EXPECT_LE(t->preferredWidth() * k, box.width + 1) << where << ": \"" << t->text() << "\" runs past its box";
      }
      EXPECT_LE(t->preferredHeight() * k, box.height + 1) << where << ": \"" << t->text() << "\" is too tall";
      const auto [dark, light, inked] = test_support::inkIn(r, box, 0.5f);
      EXPECT_GT(inked, 10) << where << ": \"" << t->text() << "\" is not drawn";
      EXPECT_GE(contrast(light, dark), 4.5f) << where << ": \"" << t->text() << "\" reads poorly";
      EXPECT_GE(t->fontSize() * k, 14.0f) << where << ": \"" << t->text() << "\" is too small";
      ++checked;
    }
    EXPECT_GE(checked, 3) << where;
  }

  eng::Prefs store;
  std::unique_ptr<eng::World> world;
};

TEST_F(BoardShotsTest, EachBoardIsDrawnWithItsOwnArtReadablyAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-board-shots";
  fs::create_directories(out);
  struct Shot {
    const char* name;
    std::function<Popup*()> open;
    double seconds;
  };
  const Shot shots[] = {
      {"victory",
       [&]() -> Popup* {
         GamePlay_Data* d = GamePlay_Data::Instance();
         d->currentStar = 3;
         d->starsStoredBefore = 0;  // the first three stars: the one-time gifts too
         return PopupManager::Instance()->ShowImmediately<PopupVictory>();
       },
       3},
      {"defeat",
       [&]() -> Popup* {
         GamePlay_Data::Healthy(0);
         return board<PopupDefeat>();
       },
       2},
      {"pause",
       [&]() -> Popup* {
         HudHooks::showPauseBoard({});
         return board<PopupSettingsGamePlay>();
       },
       1},
  };
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}})
    for (const char* lang : {"English", "French"})
      for (const Shot& shot : shots) {
        const std::string where = std::string(shot.name) + "_" + lang + "_" + std::to_string(int(size.x));
        SCOPED_TRACE(where);
        language::LanguageManager::language(lang);
        startBattle(size);
        testing_support::LogCapture log;  // what the board itself reports
        Popup* popup = shot.open();
        ASSERT_NE(popup, nullptr);
        realSeconds(shot.seconds);
        check(*popup, where, out);
        // A skeleton or animation the boards lack is an error.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
      }
}

// Stage 3 lists enemies 2, 3, 4, 7, 8 and 6: more than the list shows at
// once. Opened from the pause button it shows its top; opened from the
// new-enemy banner, the row of that enemy.
TEST_F(BoardShotsTest, PauseListOpensAtItsTopOrAtTheEnemyItWasOpenedFor) {
  struct Case {
    const char* enemy;
    size_t row;
  };
  for (const Case& c : {Case{nullptr, 0}, Case{"enemy6", 5}, Case{"enemy4", 2}}) {
    SCOPED_TRACE(c.enemy ? c.enemy : "pause button");
    startBattle({1280, 720});
    std::any data;
    if (c.enemy) data = VardelCloudSetting::Instance().GetEnemiesData(ExtensionMethods::ToEnum<EnemyID>(c.enemy));
    HudHooks::showPauseBoard(data);
    realSeconds(1);
    auto* p = board<PopupSettingsGamePlay>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->rows.size(), 6u);
    const eng::Rect view = eng::rectTransformOf(p->scrollRect->gameObject()).worldRect();
    const eng::Rect row = eng::rectTransformOf(*p->rows[c.row]).worldRect();
    EXPECT_GE(row.y, view.y - 1);
    EXPECT_LE(row.y + row.height, view.y + view.height + 1);
    EXPECT_NEAR(row.x + row.width / 2, view.x + view.width / 2, 1) << "rows centred in the list";
    if (!c.enemy) {
      EXPECT_NEAR(row.y + row.height + 4, view.y + view.height, 2) << "the first row at the top";
    }
    EXPECT_EQ(p->enemyIDShow, nullptr);
  }
}

}  // namespace
