#include "tutorial/TutorialTemplates.h"

#include <string>

#include "battle/Map.h"
#include "battle/MapTemplates.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupLayout.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/boards/BubbleColumn.h"
#include "tutorial/boards/DialogPopup.h"
#include "tutorial/boards/FadeDialog.h"
#include "tutorial/boards/Hand.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "tutorial/opening/MapSpeech.h"
#include "tutorial/opening/OpeningHero.h"
#include "tutorial/opening/PeopleScareWithEnemy.h"

namespace tutorial_templates {
// The bubbles of the hero-versus-boss talk and the boss of the opening.
constexpr const char* kHeroRap = "TusRapHero";
constexpr const char* kBossRap = "TusRapBoss";
constexpr const char* kMiniBoss = "TusMiniBoss";
}  // namespace tutorial_templates

namespace {

namespace tt = tutorial_templates;
namespace pl = popup_layout;
using A = AnimatorForSkeleton;

// Over the battle's HUD, under the popups (the victory board comes over it).
constexpr int kTutorialCanvasOrder = PopupManager::kSortingOrder - 5;
// The cast stands among the units, which order themselves by height.
constexpr int kDragLineOrder = 7500;

const eng::Color kInk{0.1f, 0.08f, 0.14f, 1};

// ---------------------------------------------------------------- UI pieces

eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                          eng::Vec2 pivot = {0.5f, 0.5f}) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors(anchor, anchor);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return rt;
}

// A UI figure playing `skeleton`, its animations all entered (loops from the data).
AnimatorUIForSkeleton& uiFigure(eng::SceneObject& o, const char* skeleton,
                                std::initializer_list<std::pair<const char*, bool>> anims) {
  auto& graphic = o.addComponent<eng::SkeletonGraphic>(skeleton);
  graphic.useUnscaledTime = true;  // the boards and hands play while the game is frozen
  auto& view = o.addComponent<SkeletonGraphicImage>();
  view.raycastTarget = false;
  auto& anim = o.addComponent<AnimatorUIForSkeleton>();
  anim.Graphic = &graphic;
  for (const auto& [name, loop] : anims) anim.KeyAnims.set(name, loop);
  return anim;
}

AnimatorUIForSkeleton& portrait(eng::Transform& parent, const char* name, const char* skeleton, eng::Vec2 anchor,
                                eng::Vec2 pos) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, anchor, pos, {340, 340});
  return uiFigure(o, skeleton, {{"xuat hien", false}, {A::AnimIdleName, true}, {"noi chuyen", true},
                                {"bien mat", false}});
}

// A speech bubble: its picture, its line (a text key set when it is said)
// and its fade with age.
void buildRapBubble(eng::SceneObject& o, const char* sprite, eng::Color ink) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors({0.5f, 1}, {0.5f, 1});
  rt.setPivot({0.5f, 1});
  rt.setSizeDelta({440, 124});
  auto& bg = o.addComponent<eng::Image>();
  bg.setSprite(sprite);
  bg.raycastTarget = false;
  eng::Text& text = pl::label(o.transform(), "Text", {0, 10}, {390, 90}, 30, ink);
  text.setWrap(true);
  text.gameObject().addComponent<LanguageText>();
  auto& fade = o.addComponent<FadeDialog>();
  fade.Bg = &bg;
  fade.text = &text;
  o.addComponent<DialogPopup>();
}

void buildBattleRapBoard(eng::SceneObject& o) {
  eng::rectTransformOf(o).stretchToParent();
  auto& bg = o.addComponent<eng::Image>();
  bg.color = eng::Color{0.03f, 0.02f, 0.08f, 0.82f};  // keeps taps off the map below
  auto& board = o.addComponent<BoardBattleRapBegin>();
  board.Bg = &bg;
  board.HeroAnimator = &portrait(o.transform(), "Hero", "tus_portrait_hero", {0, 0}, {230, 210});
  board.BossAnimator = &portrait(o.transform(), "Boss", "tus_portrait_boss", {1, 0}, {-230, 210});
  pl::keyLabel(o.transform(), "Title", "tus_rap_title", {0, 0}, {900, 80}, 56, {0.97f, 0.84f, 0.48f, 1});
  eng::rectTransformOf(o.transform().find("Title")->gameObject()).setAnchors({0.5f, 1}, {0.5f, 1});
  eng::rectTransformOf(o.transform().find("Title")->gameObject()).setAnchoredPosition({0, -70});
  // Hero's bubbles on the left, the boss's on the right, under the title.
  auto column = [&](const char* name, float anchorX, float x) -> eng::Transform& {
    eng::SceneObject& c = eng::createUiObject(name, &o.transform());
    place(c, {anchorX, 1}, {x, -140}, {440, 10}, {0.5f, 1});
    c.addComponent<BubbleColumn>();
    return c.transform();
  };
  board.ParentHeroTalk = &column("HeroTalk", 0, 330);
  board.ParentBossTalk = &column("BossTalk", 1, -330);
  board.HeroRap = eng::world().templates().find(tt::kHeroRap);
  board.BossRap = eng::world().templates().find(tt::kBossRap);
  eng::Text* label = nullptr;
  eng::Button& next = pl::button(o.transform(), "NextStep", "popup_button_green", {0, 110}, {360, 100}, &label, 40);
  eng::RectTransform& nextRt = eng::rectTransformOf(next.gameObject());
  nextRt.setAnchors({0.5f, 0}, {0.5f, 0});
  label->gameObject().addComponent<LanguageText>().key = "tus_tap_next";
  board.NextStep = &next;
}

void buildMoveBoard(eng::SceneObject& o) {
  place(o, {0, 0}, {0, 0}, {900, 420}, {0, 0});
  auto& board = o.addComponent<BoardMove_Tus>();
  board.HeroAnimator = &portrait(o.transform(), "Hero", "tus_portrait_hero", {0, 0}, {190, 190});
  eng::SceneObject& talk = eng::createUiObject("Talk", &o.transform());
  place(talk, {0, 0}, {330, 250}, {560, 172}, {0, 0});
  auto& bubble = talk.addComponent<eng::Image>();
  bubble.setSprite("tus_bubble_talk");
  bubble.raycastTarget = false;
  eng::Text& text = pl::keyLabel(talk.transform(), "Text", "tus_drag_hero", {0, 12}, {510, 136}, 32, kInk);
  text.setWrap(true);
  talk.addComponent<DialogPopup>();
  board.TalkPopup = &talk;
}

// The packaged manager: its canvas with the talk board, the drag lesson's
// board and the UI hand, and the drag line on the map.
void buildTutorialManager(eng::SceneObject& o) {
  auto& manager = o.addComponent<TutorialManager>();
  eng::SceneObject& canvasObj = eng::createUiObject("TutorialCanvas", &o.transform());
  auto& canvas = canvasObj.addComponent<eng::Canvas>();
  canvas.sortingOrder = kTutorialCanvasOrder;
  manager.Canvas = &canvas.rectTransform();

  eng::SceneObject& rap = eng::createUiObject("BoardBattleRapBegin", &canvasObj.transform());
  buildBattleRapBoard(rap);
  manager.DialogBattleRap = rap.getComponent<BoardBattleRapBegin>();
  rap.setActive(false);

  eng::SceneObject& move = eng::createUiObject("BoardMove_Tus", &canvasObj.transform());
  buildMoveBoard(move);
  manager.BoardMoveTus = move.getComponent<BoardMove_Tus>();
  move.setActive(false);

  // Its fingertip is the point it shows; the canvas point it is put at
  // counts from the canvas's middle.
  eng::SceneObject& hand = eng::createUiObject("Hand", &canvasObj.transform());
  eng::RectTransform& handRt = place(hand, {0.5f, 0.5f}, {0, 0}, {130, 152}, {30.0f / 96, 1 - 14.0f / 112});
  manager.Hand = &uiFigure(hand, "tus_hand", {{"click", false}, {"upp", true}, {"slide", true}});
  manager.HandRect = &handRt;
  // While it points, the map can be neither dragged nor zoomed away from
  // what it points at.
  auto& pointer = hand.addComponent<Hand>();
  pointer.animate = manager.Hand;
  pointer.stateDown = "click";
  pointer.stateUp = "upp";
  hand.setActive(false);

  eng::SceneObject& lineObj = eng::world().createObject("TusDragLine", &o.transform());
  auto& line = lineObj.addComponent<eng::LineRenderer>();
  line.setWidth(0.14f);
  line.setColor({1, 1, 1, 0.85f});
  line.setSortingOrder(kDragLineOrder);
  line.setPositions({{1000, 1000, 0}, {1000, 1000, 0}});
  manager.tusDragLine = &line;
  lineObj.setActive(false);

  manager.TweenHandDragMove = eng::Ease::InOutQuad;
  manager.TimeHandDragMove = 5;
}

// ---------------------------------------------------------------- the cast

// A figure standing on the map: its skeleton, its animator with the given
// animations, and its draw order following its height.
AnimatorForSkeleton& mapFigure(eng::SceneObject& o, const char* skeleton,
                               std::initializer_list<std::pair<const char*, bool>> anims, const char* first) {
  auto& body = o.addComponent<eng::SkeletonAnimation>(skeleton);
  auto& anim = o.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &body;
  for (const auto& [name, loop] : anims) anim.KeyAnims.set(name, loop);
  if (first) anim.CallAnime(first);
  auto& group = o.addComponent<eng::SortingGroup>();
  auto& order = o.addComponent<SpriteOrderWithYAxis>();
  order.group = &group;
  return anim;
}

eng::SceneObject& at(eng::SceneObject& parent, const char* name, eng::Vec3 p) {
  eng::SceneObject& o = eng::world().createObject(name, &parent.transform());
  o.transform().setLocalPosition(p);
  return o;
}

void buildMiniBoss(eng::SceneObject& o) {
  mapFigure(o, "tus_boss", {{"tut_xuat hien", false}, {A::AnimIdleName, true}, {"tut_phep", false}, {"talk", true}},
            nullptr);
}

// Where the cast stands on stage 1's map (its road runs from the right edge,
// x 11, over the middle down to y -1 and back up to the castle at the left
// edge, x -11; the heroes come in near x -4).
struct CastPlaces {
  eng::Vec3 spawnBoss{5.2f, 0.9f, 0};
  eng::Vec3 followTower{2.0f, 2.7f, 0};
  eng::Vec3 readyBattle{0.4f, -0.3f, 0};
  eng::Vec3 championEnd{-3.0f, 0.5f, 0};
  eng::Vec3 queenTower{-1.6f, 2.9f, 0};
  eng::Vec3 people[3] = {{-7.6f, 3.1f, 0}, {-8.8f, 0.9f, 0}, {-6.4f, 0.8f, 0}};
  eng::Vec3 blackHand{9.0f, 3.9f, 0};
};

void addCast(eng::SceneObject& map) {
  const CastPlaces places;
  auto& cast = map.addComponent<MapBeginTutorial>();
  cast.PointSpawnBoss = &at(map, "PointSpawnBoss", places.spawnBoss).transform();
  cast.PivotMoveFollowTower = &at(map, "PivotMoveFollowTower", places.followTower).transform();
  cast.PointChampionReadyBattle = &at(map, "PointChampionReadyBattle", places.readyBattle).transform();
  cast.PointChampionEnd = &at(map, "PointChampionEnd", places.championEnd).transform();
  cast.MiniBoss = eng::world().templates().find(tt::kMiniBoss);

  eng::SceneObject& tower = at(map, "QueenTower", places.queenTower);
  AnimatorForSkeleton& towerAnim =
      mapFigure(tower, "tus_queen_tower",
                {{A::AnimIdleName, true}, {"my love", true}, {"cong chua so hai", true}, {"lau_dai_dung_len", false},
                 {"lau_dai_run2", true}, {"idle vui ve", true}},
                A::AnimIdleName);
  cast.AnimatorForSkeleton_QueenTower = &towerAnim;
  // The tower shakes the ground as it stands up and as it runs.
  eng::Handle<MapBeginTutorial> castHandle(cast);
  towerAnim.Skeleton->state().onEvent.add(
      [castHandle](const eng::AnimationEvent& e) {
        MapBeginTutorial* c = castHandle.get();
        if (!c) return;
        if (e.name == "rung_dung_len") c->RungDungLen();
        if (e.name == "rung_chay") c->RungChay();
      },
      &cast);

  for (int i = 0; i < 3; ++i) {
    const std::string name = "People" + std::to_string(i);
    eng::SceneObject& p = at(map, name.c_str(), places.people[i]);
    const std::string skeleton = "tus_people" + std::to_string(i);
    AnimatorForSkeleton& anim =
        mapFigure(p, skeleton.c_str(), {{A::AnimIdleName, true}, {PeopleScareWithEnemy::kScaredAnim, true}},
                  A::AnimIdleName);
    cast.AnimatorForSkeleton_PeopleScare.emplace_back(&anim);
    auto& watcher = p.addComponent<PeopleScareWithEnemy>();
    watcher.AnimatorForSkeleton = &anim;
    watcher.teamID = 1;
    watcher.movingTypes = {MovingType::Walk, MovingType::Fly};
    watcher.range = 1.6f;
    watcher.setEnabled(false);  // until the drag lesson lets the enemies come
    cast.PeopleScareWithEnemy.emplace_back(&watcher);
  }

  eng::SceneObject& blackHand = at(map, "BlackHand", places.blackHand);
  cast.AnimatorForSkeleton_BlackHand =
      &mapFigure(blackHand, "tus_black_hand", {{"xuat hien", false}, {A::AnimIdleName, true}, {"bien mat", false}},
                 nullptr);
  blackHand.setActive(false);
  // Its speech: a bubble over it on the map, its text in the player's language.
  eng::SceneObject& talk = at(map, "BlackHandTalk", places.blackHand + eng::Vec3{-1.2f, 2.3f, 0});
  auto& bubble = talk.addComponent<eng::SpriteRenderer>();
  bubble.setSprite("tus_bubble_blackhand");
  bubble.setSortingOrder(kDragLineOrder);
  talk.transform().setLocalScale({1.3f, 1.3f, 1});
  auto& words = talk.addComponent<MapSpeech>();
  words.key = "tus_blackhand_talk";
  words.size = {320, 100};
  words.fontSize = 27;
  cast.BlackHandTalk = &talk;
  talk.setActive(false);

  eng::SceneObject& hand = at(map, "MapHand", places.readyBattle);
  cast.Hand = &mapFigure(hand, "tus_hand", {{"click", false}, {"upp", true}, {"slide", true}}, nullptr);
  hand.getComponent<SpriteOrderWithYAxis>()->isPause = true;
  hand.getComponent<eng::SortingGroup>()->setSortingOrder(kDragLineOrder + 1);
  hand.setActive(false);
}

// Stage 1: the generated map, the hero Arden for the tutorial, the cast.
void buildMap1(eng::SceneObject& o) {
  BuildGeneratedMap(o);
  if (Map* map = o.getComponent<Map>()) map->configHeroIDs = {HeroID::Arden};
  addCast(o);
  o.addComponent<OpeningHeroDresser>();
}

}  // namespace

void RegisterTutorialTemplates(eng::Templates& templates) {
  if (templates.find(TutorialManager::kTemplateName)) return;
  templates.add(eng::Template(tt::kHeroRap, [](eng::SceneObject& o) {
    buildRapBubble(o, "tus_bubble_hero", kInk);
  }));
  templates.add(eng::Template(tt::kBossRap, [](eng::SceneObject& o) {
    buildRapBubble(o, "tus_bubble_boss", kInk);
  }));
  templates.add(eng::Template(tt::kMiniBoss, buildMiniBoss));
  templates.add(eng::Template(TutorialManager::kTemplateName, buildTutorialManager));
  if (!templates.find("Map1")) templates.add(eng::Template("Map1", buildMap1));
}
