// The stage-1 tutorial's boards drawn offscreen over the stage-1 battle, at
// the two screen sizes the game is laid out for, in English and in French:
// the hero-versus-boss talk full of bubbles, and the drag lesson with its
// hand and line on the map. Every text comes from the tables, fits the
// screen and stands out from what is behind it. The pictures stay in the
// temporary folder ("vardel-tutorial-shots") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle/WaveHooks.h"
#include "battle_ui/BattleInterface.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/Readability.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/UnitHooks.h"

namespace {

namespace fs = std::filesystem;

class TutorialShotsTest : public ::testing::Test {
 protected:
  TutorialShotsTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    language::LanguageManager::Reload();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(1);
    GameDatas::StageCurrent(1);
    GamePlay_Data::IsEndBattle = false;
  }
  ~TutorialShotsTest() override {
    TutorialManager::DestroyInstance();
    if (world) world->step(0.02);
    world.reset();
    WaveHooks::Clear();
    UnitHooks::Clear();
    HudHooks::Clear();
    language::LanguageManager::Reload();
    setFoundationPrefs(nullptr);
  }

  // Stage 1's battle as the game builds it, its map the tutorial's, on an
  // offscreen target of the screen's size; the hero has walked in.
  void startBattle(eng::Vec2 size) {
    TutorialManager::DestroyInstance();
    if (world) world->step(0.02);
    world.reset();
    world = std::make_unique<eng::World>();
    eng::Renderer& renderer = world->service<eng::Renderer>();
    ASSERT_TRUE(renderer.open(*world, true, static_cast<int>(size.x), static_cast<int>(size.y)));
    renderer.setKeepLastFrame(true);
    renderer.setDrawing(false);
    world->service<eng::UiSystem>().setScreenSize(size);
    eng::input().setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    PopupManager::CreateInstance();
    RegisterFoundationPopups(*world);
    RegisterTutorialTemplates(world->templates());
    BattleScene::Build(*world);
    BattleInterface::Build(*world);
    world->step(0.02);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup();
    realSeconds(4);
    ASSERT_NE(Map::Instance(), nullptr);
    cast = Map::Instance()->getComponent<MapBeginTutorial>();
    ASSERT_NE(cast, nullptr) << "stage 1 plays the tutorial's map";
    manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  void realSeconds(double s) {
    for (double t = 0; t < s; t += 0.05) world->step(0.05);
  }

  // The frame drawn and saved as `where`, then its texts looked over.
  void check(eng::SceneObject& root, const std::string& where, const fs::path& out) {
    eng::Renderer& r = world->service<eng::Renderer>();
    r.setDrawing(true);
    world->step(0);
    r.setDrawing(false);
    ASSERT_TRUE(r.saveScreenshot(out / (where + ".png"))) << where;
    const eng::Vec2 screen = world->service<eng::UiSystem>().screenSize();
    std::vector<eng::Text*> labels;
    root.getComponentsInChildren(labels);
    int checked = 0;
    for (eng::Text* t : labels) {
      if (t->text().empty() || !t->gameObject().activeInHierarchy() || t->color.a < 0.9f) continue;
      const eng::Rect box = t->rectTransform().worldRect();
      EXPECT_GE(box.x, -1) << where << ": " << t->text();
      EXPECT_LE(box.x + box.width, screen.x + 1) << where << ": " << t->text();
      EXPECT_GE(box.y, -1) << where << ": " << t->text();
      EXPECT_LE(box.y + box.height, screen.y + 1) << where << ": " << t->text();
      EXPECT_EQ(t->text().find("tus_"), std::string::npos) << where << ": a key shows instead of its text";
      const float k = box.width / t->rectTransform().rect().width;
      EXPECT_LE(t->preferredHeight() * k, box.height + 1) << where << ": \"" << t->text() << "\" is too tall";
      const auto [dark, light, inked] = test_support::inkIn(r, box, 0.5f);
      EXPECT_GE(test_support::contrast(light, dark), 4.5f) << where << ": \"" << t->text() << "\" reads poorly";
      EXPECT_GE(t->fontSize() * k, 14.0f) << where << ": \"" << t->text() << "\" is too small";
      ++checked;
    }
    EXPECT_GE(checked, 1) << where;
  }

  eng::Prefs store;
  std::unique_ptr<eng::World> world;
  MapBeginTutorial* cast = nullptr;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialShotsTest, TheTalkBoardAndTheDragLessonAreDrawnReadablyAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-tutorial-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}})
    for (const char* lang : {"English", "French"}) {
      const std::string tag = std::string(lang) + "_" + std::to_string(int(size.x));
      SCOPED_TRACE(tag);
      language::LanguageManager::language(lang);
      startBattle(size);
      testing_support::LogCapture log;
      test_support::Mouse mouse{*world};

      // The talk, tapped through by the mouse on its button, caught with
      // both columns full.
      BoardBattleRapBegin* rap = manager->DialogBattleRap.get();
      ASSERT_NE(rap, nullptr);
      rap->gameObject().setActive(true);
      realSeconds(1.3);
      ASSERT_TRUE(mouse.click(rap->gameObject(), "NextStep")) << "the first tap";
      realSeconds(0.5);
      ASSERT_TRUE(mouse.click(rap->gameObject(), "NextStep")) << "the second tap";
      EXPECT_EQ(rap->step, 2);
      realSeconds(1.2);
      EXPECT_EQ(rap->ParentHeroTalk->childCount(), 7);
      EXPECT_EQ(rap->ParentBossTalk->childCount(), 7);
      check(rap->gameObject(), "talk_" + tag, out);
      realSeconds(1.5);
      EXPECT_TRUE(rap->isDoneRapBattle);

      // The drag lesson: its board, the hand on the map sliding from the
      // hero toward the boss's ground, the line between them.
      BoardMove_Tus* move = manager->BoardMoveTus.get();
      ASSERT_NE(move, nullptr);
      move->gameObject().setActive(true);
      Setup_Hero* hero = HeroManager::GetHero(HeroID::Arden);
      ASSERT_NE(hero, nullptr) << "Arden plays stage 1";
      AnimatorForSkeleton* hand = cast->Hand.get();
      ASSERT_NE(hand, nullptr);
      const eng::Vec3 from = hero->transform().position();
      const eng::Vec3 to = cast->PointSpawnBoss->position();
      const eng::Vec3 mid = from + (to - from) * 0.5f;
      hand->gameObject().setActive(true);
      hand->transform().setPosition(mid);
      hand->CallAnime("slide");
      eng::LineRenderer* line = manager->tusDragLine.get();
      ASSERT_NE(line, nullptr);
      line->gameObject().setActive(true);
      line->setPositions({from, mid});
      realSeconds(1.0);
      EXPECT_TRUE(move->TalkPopup->activeInHierarchy());
      check(move->gameObject(), "drag_" + tag, out);
      // Both ends of the lesson's drag lie in view.
      const eng::Camera* main = CameraManager::GetCamera("main");
      ASSERT_NE(main, nullptr);
      for (eng::Vec3 p : {from, to}) {
        const eng::Vec3 s = main->worldToScreenPoint(p);
        EXPECT_GE(s.x, 0);
        EXPECT_LE(s.x, size.x);
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.y, size.y);
      }
      EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

}  // namespace
