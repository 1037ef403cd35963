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
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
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
#include "foundation/ExtensionSpace.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/OffscreenWorld.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/Readability.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/opening/AnimatorForSkeleton_Tutorial.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "tutorial/opening/OpeningHero.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/UnitHooks.h"

namespace {

namespace fs = std::filesystem;

// Rebuilds the stage-1 battle for each round of screen size and language, drives it in fixed time
// steps and measures the text that was really drawn. The fixture owns the preferences store and
// the world; startBattle() replaces the world and refills cast and manager, so pointers taken in
// an earlier round are dead after it. The tests switch boards and figures on by hand or by mouse,
// let time pass with realSeconds() and hand the visible root to check(), which draws one frame,
// saves it and judges its labels. Errors caught in the log fail a round as well.
class TutorialShotsTest : public ::testing::Test {
 protected:
  TutorialShotsTest() {
    // The empty in-memory store is installed before the language manager reloads, so that the
    // reload meets this store and not one left by another test. Mode, level and stage are global
    // and must be chosen before a battle is built, since BattleScene::Build() is handed nothing
    // but the world.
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
    // Teardown runs from the inside out: the manager goes while its world still stands, one frame
    // lets that destruction run through, then the world goes, and the hooks are cleared once no
    // world is left to call them. The store is uninstalled last, before the member itself is
    // destroyed at the end of this destructor.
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
    // A test calls this once per round, so the last round's manager and world are taken down
    // before the new world is made; the singletons asked for below then belong to the new one.
    TutorialManager::DestroyInstance();
    if (world) world->step(0.02);
    world.reset();
    world = test_support::OffscreenWorld(size);
    ASSERT_TRUE(world);
    // The templates must be registered before the scenes are built and before the manager is first
    // asked for, as its boards are made from them.
    RegisterTutorialTemplates(world->templates());
    BattleScene::Build(*world);
    BattleInterface::Build(*world);
    world->step(0.02);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup();
    // Time for the hero's walk; the boards and marks are looked at from a battle that has settled.
    realSeconds(4);
    ASSERT_NE(Map::Instance(), nullptr);
    cast = Map::Instance()->getComponent<MapBeginTutorial>();
    ASSERT_NE(cast, nullptr) << "stage 1 plays the tutorial's map";
    manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  void realSeconds(double s) {
    // Plain addition of 0.05 may fall a hair short of s and cost one extra step, so 1.3 s takes 26
    // or 27 steps. Waits in these tests therefore leave a margin and don't count on an exact
    // frame.
    for (double t = 0; t < s; t += 0.05) world->step(0.05);
  }

  // The frame drawn and saved as `where`, then its texts looked over.
  void check(eng::SceneObject& root, const std::string& where, const fs::path& out) {
    eng::Renderer& r = world->service<eng::Renderer>();
    // Drawing is on for this one step of zero seconds, so the picture is taken without game time
    // passing and the boxes measured below belong to the same moment.
    r.setDrawing(true);
    world->step(0);
    r.setDrawing(false);
    ASSERT_TRUE(r.saveScreenshot(out / (where + ".png"))) << where;
    const eng::Vec2 screen = world->service<eng::UiSystem>().screenSize();
    std::vector<eng::Text*> labels;
    root.getComponentsInChildren(labels);
    int checked = 0;
    for (eng::Text* t : labels) {
      // Hidden, empty and faded labels are passed over, as they aren't meant to be read. An alpha
      // of 0.5, which FadeDialog gives the second bubble of a column, falls under the 0.9 limit,
      // while the newest bubble at 1 is measured.
      if (t->text().empty() || !t->gameObject().activeInHierarchy() || t->color.a < 0.9f) continue;
      const eng::Rect box = t->rectTransform().worldRect();
      // World rectangles of UI objects are in screen pixels here, and one pixel of overhang is
      // forgiven for rounding: on a 1280 wide screen a right edge at 1281 passes and one at 1282
      // fails.
      EXPECT_GE(box.x, -1) << where << ": " << t->text();
      EXPECT_LE(box.x + box.width, screen.x + 1) << where << ": " << t->text();
      EXPECT_GE(box.y, -1) << where << ": " << t->text();
      EXPECT_LE(box.y + box.height, screen.y + 1) << where << ": " << t->text();
      EXPECT_EQ(t->text().find("tus_"), std::string::npos) << where << ": a key shows instead of its text";
      // Pixels per unit of the label's own layout. A label 300 units wide that covers 200 pixels
      // gives 0.667, so a font of 24 units counts as 16 pixels and passes the minimum of 14 below,
      // while one of 20 units counts as 13.3 and fails.
      const float k = box.width / t->rectTransform().rect().width;
      EXPECT_LE(t->preferredHeight() * k, box.height + 1) << where << ": \"" << t->text() << "\" is too tall";
      // Dark and light are measured in the drawn frame within the label's box, so the contrast
      // covers whatever lies behind the text and not just the colours set on it.
      const auto [dark, light, inked] = test_support::inkIn(r, box, 0.5f);
      EXPECT_GE(test_support::contrast(light, dark), 4.5f) << where << ": \"" << t->text() << "\" reads poorly";
      EXPECT_GE(t->fontSize() * k, 14.0f) << where << ": \"" << t->text() << "\" is too small";
      ++checked;
    }
    // With no label left after the filter the loop would pass without testing anything, so a board
    // that shows no text fails here.
    EXPECT_GE(checked, 1) << where;
  }

  // Declared before the world, so it is destroyed after it.
  eng::Prefs store;
  std::unique_ptr<eng::World> world;
  // Both point into the current world, are owned by it and are set anew by startBattle().
  MapBeginTutorial* cast = nullptr;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialShotsTest, TheTalkBoardAndTheDragLessonAreDrawnReadablyAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-tutorial-shots";
  fs::create_directories(out);
  for (eng::Vec2 size : {eng::Vec2{1280, 720}, eng::Vec2{1920, 1080}})
    for (const char* lang : {"English", "French"}) {
      // Names the round in failure messages and keeps the pictures apart, as in
      // talk_English_1280.png.
      const std::string tag = std::string(lang) + "_" + std::to_string(int(size.x));
      SCOPED_TRACE(tag);
      // Chosen before the battle is built, so that its texts come up in this language from the
      // start.
      language::LanguageManager::language(lang);
      startBattle(size);
      // Made after the battle has started, so it judges what is logged from here on; the mouse is
      // likewise bound to the world of this round.
      testing_support::LogCapture log;
      test_support::Mouse mouse{*world};

      // The talk, tapped through by the mouse on its button, caught with
      // both columns full.
      BoardBattleRapBegin* rap = manager->DialogBattleRap.get();
      ASSERT_NE(rap, nullptr);
      rap->gameObject().setActive(true);
      // The tap button is still hidden 0.9 s after the board is shown and is there by 1.2 s, so
      // 1.3 s leaves a margin; after the first tap it is back within 0.4 s.
      realSeconds(1.3);
      ASSERT_TRUE(mouse.click(rap->gameObject(), "NextStep")) << "the first tap";
      realSeconds(0.5);
      ASSERT_TRUE(mouse.click(rap->gameObject(), "NextStep")) << "the second tap";
      EXPECT_EQ(rap->step, 2);
      // A short window: the exchange has to have filled both columns, but the board leaves by
      // itself soon after. Waiting much longer would photograph it on its way out.
      realSeconds(1.2);
      EXPECT_EQ(rap->ParentHeroTalk->childCount(), 7);
      EXPECT_EQ(rap->ParentBossTalk->childCount(), 7);
      check(rap->gameObject(), "talk_" + tag, out);
      // Lets the talk board finish leaving, so that it doesn't lie over the drag lesson
      // photographed next.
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
      // Halfway along the drag: from (2, 0) to (10, 4) it would be (6, 2). The test sets hand and
      // line there itself, so the picture shows the drag half done.
      const eng::Vec3 mid = from + (to - from) * 0.5f;
      hand->gameObject().setActive(true);
      hand->transform().setPosition(mid);
      hand->CallAnime("slide");
      eng::LineRenderer* line = manager->tusDragLine.get();
      ASSERT_NE(line, nullptr);
      line->gameObject().setActive(true);
      line->setPositions({from, mid});
      // The board's speech appears about 0.7 s after the board is shown, so one second is enough
      // for it to be up and readable.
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
      // The UI hand's fingertip lands on the screen point of the map point
      // it is put at, whatever the window's size.
      eng::RectTransform* handRect = manager->HandRect.get();
      ASSERT_NE(handRect, nullptr);
      handRect->gameObject().setActive(true);
      // A round trip: the map point is turned into a point on the canvas, set as the hand's
      // anchor, and read back as a position, which must agree with the camera's own projection to
      // within a pixel. A wrong canvas scale would show at one of the two sizes.
      handRect->setAnchoredPosition(ExtensionSpace::WorldToRectPoint2D(to, &manager->Canvas->transform()));
      const eng::Vec3 tip = handRect->transform().position();
      const eng::Vec3 screenTo = main->worldToScreenPoint(to);
      EXPECT_NEAR(tip.x, screenTo.x, 1.0f);
      EXPECT_NEAR(tip.y, screenTo.y, 1.0f);
      // While it points, the map holds still.
      world->step(0.02);
      // True when no condition objects, and so also for an empty list. One false answer is enough
      // to hold the camera.
      auto holds = [](const std::vector<std::function<bool()>>& tests) {
        for (const auto& t : tests)
          if (!t()) return false;
        return true;
      };
      ASSERT_NE(Camera_Zoom::Instance(), nullptr);
      EXPECT_FALSE(holds(Camera_Zoom::Instance()->conditions)) << "no zooming while the hand points";
      EXPECT_FALSE(holds(Camera_Movement::Instance()->conditions)) << "no dragging while the hand points";
      handRect->gameObject().setActive(false);
      // Asked without a step in between: hiding the hand has to release the camera at once.
      EXPECT_TRUE(holds(Camera_Zoom::Instance()->conditions));
      // The message after << is evaluated only when the check fails, so front() isn't called on an
      // empty list.
      EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

// Stage 1's cast stands in view on its map, off the build slots; its hero
// is Arden with the balloon; his sad look brings the boss out (the queen
// takes fright); the queen's tower, once running, is past x 17 within a few
// seconds; the black hand speaks in the player's language.
TEST_F(TutorialShotsTest, TheOpeningPlaysOnStageOnesMapInView) {
  const fs::path out = fs::temp_directory_path() / "vardel-tutorial-shots";
  fs::create_directories(out);
  for (const char* lang : {"English", "French"}) {
    SCOPED_TRACE(lang);
    language::LanguageManager::language(lang);
    const eng::Vec2 size{1280, 720};
    startBattle(size);
    testing_support::LogCapture log;
    const eng::Camera* main = CameraManager::GetCamera("main");
    ASSERT_NE(main, nullptr);
    auto inView = [&](eng::Vec3 p, const char* what) {
      const eng::Vec3 s = main->worldToScreenPoint(p);
      EXPECT_TRUE(s.x >= 0 && s.x <= size.x && s.y >= 0 && s.y <= size.y)
          << what << " at (" << p.x << ", " << p.y << ") is out of view";
    };
    const Map* map = Map::Instance();
    // Distance is measured flat, without z, and empty slots are skipped. A mark 0.6 to the right
    // of a slot and 0.6 below it is about 0.85 away and counts as standing on it.
    auto offSlots = [&](eng::Vec3 p, const char* what) {
      for (const auto& slot : map->buildObjects)
        if (slot) {
          const eng::Vec3 q = slot->transform().position();
          EXPECT_GT(eng::Vec2::distance({p.x, p.y}, {q.x, q.y}), 0.9f) << what << " stands on a build slot";
        }
    };
    const std::pair<eng::Transform*, const char*> places[] = {
        {cast->PointSpawnBoss.get(), "the boss"},
        {cast->PointChampionReadyBattle.get(), "the hero before the talk"},
        {cast->PointChampionEnd.get(), "the hero at the end"},
        {cast->PivotMoveFollowTower.get(), "the hero behind the tower"},
        {&cast->AnimatorForSkeleton_QueenTower->transform(), "the queen's tower"},
        {&cast->AnimatorForSkeleton_BlackHand->transform(), "the black hand"},
    };
    for (const auto& [t, what] : places) {
      ASSERT_NE(t, nullptr) << what;
      inView(t->position(), what);
      offSlots(t->position(), what);
    }
    for (const auto& p : cast->AnimatorForSkeleton_PeopleScare) inView(p->transform().position(), "a townsperson");
    // Compares the whole list, so a second hero would fail as well as a wrong one.
    EXPECT_EQ(map->configHeroIDs, std::vector<HeroID>{HeroID::Arden});

    Setup_Hero* hero = HeroManager::GetHero(HeroID::Arden);
    ASSERT_NE(hero, nullptr);
    BaseObject* unit = hero->getComponent<BaseObject>();
    // The cast gives null for any other kind of animator, which is how an undressed hero is told
    // apart.
    auto* anim = dynamic_cast<AnimatorForSkeleton_Tutorial*>(unit->Animator.get());
    ASSERT_NE(anim, nullptr) << "the stage-1 hero is dressed for the opening";
    EXPECT_EQ(anim->Skeleton->skeletonData()->name(), OpeningHeroDresser::kOpeningSkeleton);
    ASSERT_TRUE(GamePlay_Data::Instance()->isPlayerAnimTutorial);
    EXPECT_NE(anim->CurrentAnim().find("_bong bay"), std::string::npos) << anim->CurrentAnim();

    // His sad look starts the story.
    ASSERT_TRUE(unit->ForceCallAnim("buon", 1, false));
    EXPECT_EQ(anim->CurrentAnim(), "buon_bong bay");
    // Waits out the whole look with 0.1 s to spare, since the queen's fright and the boss are
    // expected once it has ended.
    realSeconds(anim->GetAnimationDuration("buon") + 0.1);
    EXPECT_EQ(cast->AnimatorForSkeleton_QueenTower->CurrentAnim(), "cong chua so hai");
    ASSERT_NE(cast->AnimatorForSkeleton_Boss.get(), nullptr) << "the boss came out";
    // Polls with a limit of 3 s, so a boss that doesn't arrive gives a failed check and not an
    // endless loop.
    for (double t = 0; t < 3 && !cast->SpawnBossDone; t += 0.05) world->step(0.05);
    EXPECT_TRUE(cast->SpawnBossDone);

    // From here the test sets the scene itself: the boss stands idle, the black hand is shown and
    // its bubble opened.
    cast->AnimatorForSkeleton_Boss->CallAnime("idle");
    cast->AnimatorForSkeleton_BlackHand->gameObject().setActive(true);
    cast->AnimatorForSkeleton_BlackHand->CallAnime("xuat hien");
    cast->BlackHandTalk->setActive(true);
    realSeconds(1);
    eng::SceneObject* speech = world->find("BlackHandTalkWords");
    ASSERT_NE(speech, nullptr) << "the black hand's words";
    check(*speech, std::string("opening_") + lang, out);
    std::vector<eng::Text*> words;
    speech->getComponentsInChildren(words);
    ASSERT_EQ(words.size(), 1u) << "the black hand's words";
    EXPECT_EQ(words[0]->text(), language::LanguageManager::GetText("tus_blackhand_talk"));
    const eng::Rect box = words[0]->rectTransform().worldRect();
    // Stricter than check(): no pixel of overhang is allowed.
    EXPECT_TRUE(box.x >= 0 && box.x + box.width <= size.x && box.y >= 0 && box.y + box.height <= size.y)
        << "the black hand's words lie in view";
    cast->BlackHandTalk->setActive(false);
    EXPECT_FALSE(words[0]->gameObject().activeInHierarchy()) << "hidden with their bubble";

    // The tower runs off to the right.
    cast->RunTower = true;
    double ran = 0;
    // The 10 s limit merely ends the loop if the tower stands still; the time that counts is the 4
    // s checked after it.
    for (; ran < 10 && cast->AnimatorForSkeleton_QueenTower->transform().position().x <= 17; ran += 0.05)
      world->step(0.05);
    EXPECT_LT(ran, 4.0) << "the tower takes too long to leave";
    cast->RunTower = false;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
}

}  // namespace
