/*
 * Builds the stage-2 map template with its overlay and runs the lesson as one long coroutine.
 * buildMap2 creates the objects and hands them to the component; start picks the build slot and
 * launches OnStep, which waits on timers, the battle's progress or the player's actions. The
 * clock, the camera pause and the held enemy's Immortal flag are shared with the battle, so
 * froze_, pausedCamera_ and lessonEnemy_ record what the lesson has taken and lateUpdate or
 * onDestroy can give it back. Timed waits made while the time scale is zero have to use real time.
 */
#include "tutorial/lesson/TutorialMapTwo.h"

#include <algorithm>

#include "battle/BuildTower.h"
#include "battle/DirectManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/MapTemplates.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/LanguageManager.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BattleManager.h"
#include "units/skills/SkillActiveController.h"
#include "units/towers/BaseTower.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialScreen.h"

namespace {

using tutorial_screen::length;
using tutorial_screen::play;
using tutorial_screen::screenCentreOf;
using tutorial_screen::screenOfWorld;
using tutorial_screen::show;

constexpr int kOverlayOrder = 900;  // over the HUD, under the boards






// Null gives false, and so does a unit whose object is inactive in the hierarchy, even if it is
// not marked dead.
bool alive(const HeathObject* h) { return h && !h->isDeath && h->gameObject().activeInHierarchy(); }

// The first live enemy that matches.
template <class Pred>
HeathObject* findEnemy(Pred pred) {
  BattleManager* units = BattleManager::Instance();
  if (!units) return nullptr;
  for (const auto& handle : units->heathObjectsInMap) {
    HeathObject* h = handle.get();
    BaseObject* b = h ? h->BaseObject.get() : nullptr;
    if (!b || !b->IsEnemy || !alive(h)) continue;
    // An enemy without a Setup_Enemy is still offered to the predicate, as EnemyID::none: a test
    // for enemy31 rejects it, a test for everything but enemy31 accepts it.
    const auto* setup = dynamic_cast<const Setup_Enemy*>(b->SetupData.get());
    if (pred(setup ? setup->enemyID : EnemyID::none)) return h;
  }
  return nullptr;
}

// The hero's own link wins; the children are searched only when it is empty. Null in gives null
// out, which ends the loops that wait for a skill to be fired.
SkillActiveController* skillOf(Setup_Hero* hero) {
  if (!hero) return nullptr;
  if (SkillActiveController* s = hero->skillActive.get()) return s;
  return hero->gameObject().getComponentInChildren<SkillActiveController>(true);
}

// ---- the lesson's overlay

eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  // Equal anchors pin the rect to one point of its parent, so size is its full size and pos the
  // offset of its centre from that point.
  eng::RectTransform& r = eng::rectTransformOf(o);
  r.setAnchors(anchor, anchor);
  r.setPivot({0.5f, 0.5f});
  r.setAnchoredPosition(pos);
  r.setSizeDelta(size);
  return r;
}

eng::Image& picture(eng::SceneObject& o, const char* sprite) {
  eng::Image& i = o.addComponent<eng::Image>();
  i.setSprite(sprite);
  // Pictures let taps through, so the hand or the horse cannot block a button beneath it.
  i.raycastTarget = false;
  return i;
}

// Fills an object with the generated map, the lesson component and the overlay, and wires the
// lesson's handles. The build slots stay unset here because Map makes them only when it wakes;
// start collects them.
void buildMap2(eng::SceneObject& o) {
  BuildGeneratedMap(o);
  TutorialMapTwo& lesson = o.addComponent<TutorialMapTwo>();  // its slots are the map's, once it has made them

  eng::SceneObject& canvasObj = eng::createUiObject("LessonCanvas", &o.transform());
  eng::Canvas& canvas = canvasObj.addComponent<eng::Canvas>();
  canvas.sortingOrder = kOverlayOrder;
  lesson.UICanvas = canvasObj;
  lesson.UICanvasRect = eng::rectTransformOf(canvasObj);
  eng::Transform& root = canvasObj.transform();

  // The darkening overlay with its bright cut-out: the cut-out's ring and
  // four dark bands around it, moving together.
  eng::SceneObject& group = eng::createUiObject("HighlightGroup", &root);
  eng::rectTransformOf(group).stretchToParent();
  group.addComponent<eng::Image>().color = {0, 0, 0, 0};  // takes the taps while shown
  lesson.HighlightGroup = group;
  eng::SceneObject& cut = eng::createUiObject("Cutout", &group.transform());
  // The bands are children of the cut-out, so moving CutoutRect moves the whole mask. Left is
  // centred at -(300 + 2000) / 2 = -1150 and 2000 wide, so it spans -2150 to -150 and meets the
  // cut-out's edge at -150. Top and Bottom are 300 + 2 * 2000 = 4300 wide and so fill the corners
  // as well.
  constexpr float kCut = 300, kFar = 2000;
  lesson.CutoutRect = &place(cut, {0.5f, 0.5f}, {0, 0}, {kCut, kCut});
  picture(cut, "lesson_cutout");
  struct Band {
    const char* name;
    eng::Vec2 pos, size;
  };
  for (const Band& b : {Band{"Left", {-(kCut + kFar) / 2, 0}, {kFar, kCut}},
                        Band{"Right", {(kCut + kFar) / 2, 0}, {kFar, kCut}},
                        Band{"Top", {0, (kCut + kFar) / 2}, {kCut + 2 * kFar, kFar}},
                        Band{"Bottom", {0, -(kCut + kFar) / 2}, {kCut + 2 * kFar, kFar}}}) {
    eng::SceneObject& band = eng::createUiObject(b.name, &cut.transform());
    place(band, {0.5f, 0.5f}, b.pos, b.size);
    eng::Image& dim = band.addComponent<eng::Image>();
    dim.color = {0.05f, 0.04f, 0.07f, 0.75f};
    // The group's transparent image already takes the taps; the bands only draw.
    dim.raycastTarget = false;
  }

  // The horse guide, at the bottom left.
  eng::SceneObject& horse = eng::createUiObject("Ngua", &root);
  place(horse, {0.13f, 0.22f}, {0, 0}, {300, 300});
  picture(horse, "lesson_horse");
  lesson.NguaObject = horse;

  // MoonFang's two appearances, at the right, and the speech bubble with its button.
  auto appearance = [&](const char* name) -> eng::SceneObject& {
    eng::SceneObject& parent = eng::createUiObject(name, &root);
    place(parent, {0.16f, 0.3f}, {0, 0}, {420, 480});
    picture(parent, "lesson_moonfang");
    return parent;
  };
  lesson.MoonFangBeginParent = appearance("MoonFangBegin");
  lesson.MoonFangEndParent = appearance("MoonFangEnd");
  eng::SceneObject& bubble = eng::createUiObject("Bubble", &root);
  place(bubble, {0.4f, 0.62f}, {0, 0}, {560, 220});
  picture(bubble, "lesson_bubble");
  eng::SceneObject& label = eng::createUiObject("Talk", &bubble.transform());
  eng::RectTransform& lr = eng::rectTransformOf(label);
  lr.stretchToParent();
  // On a stretched rect the size delta is added to the parent's size: the label becomes 560 - 60 =
  // 500 by 220 - 50 = 170, which keeps the text off the bubble's border.
  lr.setSizeDelta({-60, -50});
  eng::Text& text = label.addComponent<eng::Text>();
  text.raycastTarget = false;
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  text.setFontSize(44);
  text.color = {0.12f, 0.1f, 0.16f, 1};
  lesson.Talk = text;
  eng::SceneObject& next = eng::createUiObject("NextTalk", &bubble.transform());
  place(next, {0.9f, 0.0f}, {0, 0}, {120, 120});
  eng::Image& nextImage = next.addComponent<eng::Image>();
  nextImage.setSprite("lesson_next");
  eng::Button& nextButton = next.addComponent<eng::Button>();
  nextButton.targetGraphic = nextImage;
  // A tap makes the button hide itself, and Speech takes that as the player's answer. The callback
  // holds a handle instead of a pointer, so it looks the object up at the time of the tap.
  eng::Handle<eng::SceneObject> nextHandle(next);
  nextButton.onClick.add([nextHandle] { show(nextHandle.get(), false); }, &nextButton);
  lesson.NextTalk = next;

  // The pointing hand of both hints; its pivot is the fingertip.
  eng::SceneObject& hand = eng::createUiObject("Hand", &root);
  eng::RectTransform& hr = place(hand, {0.5f, 0.5f}, {0, 0}, {150, 170});
  // Has to follow place, which sets the pivot to the centre. On 150 by 170 this puts it 19.5 units
  // from the left and 163.2 from the bottom, so positioning the rect positions the fingertip.
  hr.setPivot({0.13f, 0.96f});
  picture(hand, "lesson_hand");
  // Both hints share this one object, so hiding it for one hides it for the other. No animator is
  // assigned to Hand or HandSkeleton here.
  lesson.HandObject = hand;
  lesson.HandSkeletonObject = hand;
  lesson.HandRect = hr;

  // The canvas itself stays active; OnStep and Speech show its parts when their turn comes.
  for (eng::SceneObject* hidden : {&group, &horse, lesson.MoonFangBeginParent.get(), lesson.MoonFangEndParent.get(),
                                   &bubble, &next, &hand})
    hidden->setActive(false);
}

}  // namespace

void TutorialMapTwo::RegisterMap(eng::Templates& templates) {
  if (templates.find(kTemplateName)) return;
  templates.add(eng::Template(kTemplateName, buildMap2));
}

eng::Vec2 TutorialMapTwo::GetWorldPositionOfUIElement(const eng::Transform& uiElement) {
  eng::Camera* camera = ExtensionSpace::GetCamera("main");
  eng::Vec2 screen = screenCentreOf(uiElement);
  // Without a "main" camera the result is the screen point itself, not a map position.
  if (!camera) return screen;
  eng::Vec3 w = camera->screenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

void TutorialMapTwo::start() {
  // The generated map makes its slots when it wakes: the lesson's is the first.
  if (Map* map = gameObject().getComponent<Map>(); map && !buildTower) {
    // With slots A, B and C, A becomes buildTower while B and C go to buildTowers, the list
    // ShowSlots hides and shows. A buildTower that is already set skips this loop.
    for (size_t i = 0; i < map->buildTowerList.size(); ++i) {
      if (i == 0)
        buildTower = map->buildTowerList[i];
      else
        buildTowers.push_back(map->buildTowerList[i]);
    }
  }
  if (!buildTower) eng::log::error("Stage-2 lesson: the map has no build slot for the lesson.");
  show(HighlightGroup.get(), false);
  startRoutine(OnStep());
}

void TutorialMapTwo::onDestroy() {
  // The battle may end in the middle: the enemy is mortal again and the
  // clock and the camera are given back.
  if (HeathObject* e = lessonEnemy_.get()) e->Immortal = false;
  lessonEnemy_.reset();
  tweenHandVect.kill();
  // Only if the lesson stopped the clock itself; a time scale set by other code is left as it is.
  if (froze_) eng::world().setTimeScale(1);
  froze_ = false;
  PauseCamera(false);
}

HeathObject* TutorialMapTwo::LessonEnemy() const { return lessonEnemy_.get(); }

void TutorialMapTwo::lateUpdate() {
  // A battle that ends before the lesson does takes the lesson with it.
  if (done_ || !GamePlay_Data::IsEndBattle) return;
  // Makes this branch run once, and not at all after OnStep has reached its own end. The routines
  // stop before the state is restored, because OnStep has waits that also end on IsEndBattle and
  // could go on to change the clock or the camera again.
  done_ = true;
  stopAllRoutines();
  tweenHandVect.kill();
  if (HeathObject* e = lessonEnemy_.get()) e->Immortal = false;
  lessonEnemy_.reset();
  // The time scale is not touched, and with the flag down onDestroy will not set it to 1 either.
  froze_ = false;  // the end board owns the clock now
  PauseCamera(false);
  show(UICanvas.get(), false);
  // Step 3 may have locked the panel, and the stopped OnStep can no longer reach the line that
  // unlocks it.
  if (UIUpgradeTower* p = UIUpgradeTower::Instance()) p->isLockUpgrade = false;
}

// froze_ tells onDestroy that the lesson holds the clock. Thawing sets the scale to exactly 1,
// whatever it was before the freeze.
void TutorialMapTwo::Freeze(bool on) {
  eng::world().setTimeScale(on ? 0 : 1);
  froze_ = on;
}

void TutorialMapTwo::PauseCamera(bool on) {
  // A release acts only on a pause this lesson made, so StopHandSlide, lateUpdate and onDestroy
  // can call it at any time without undoing a pause set elsewhere.
  if (!on && !pausedCamera_) return;
  if (Camera_Movement* cam = Camera_Movement::Instance()) cam->isPause = on;
  pausedCamera_ = on;
}

void TutorialMapTwo::ShowSlots(bool on) {
  for (const auto& slot : buildTowers)
    if (BuildTower* b = slot.get()) b->gameObject().setActive(on);
}

void TutorialMapTwo::HandAt(eng::Vec2 screen) {
  if (eng::RectTransform* r = HandRect.get()) r->setAnchoredPosition(TutorialManager::AnchoredAt(*r, screen));
}

// Factor from canvas units to screen pixels: at a scale of 1.5, the 50 units taken off the hand's
// start are 75 pixels. It is 1 when there is no canvas.
static float canvasScale(const eng::RectTransform* canvas) {
  if (!canvas) return 1;
  const eng::Canvas* c = canvas->gameObject().getComponent<eng::Canvas>();
  return c ? c->scaleFactor() : 1;
}

void TutorialMapTwo::StartHandSlide(eng::Vec2 start, eng::Vec2 target) {
  // Two loops at once would pull the same rect between different points, so the earlier one ends
  // first.
  stopRoutine(slide_);
  slide_ = startRoutine(AnimationHandTut2(start, target));
}

void TutorialMapTwo::StopHandSlide() {
  Freeze(false);
  // The loop stops before its tween is killed: it reads an inactive tween as the end of a round
  // and would begin another slide. The tween needs its own kill because it runs apart from the
  // routine.
  stopRoutine(slide_);
  slide_ = {};
  tweenHandVect.kill();
  show(HandObject.get(), false);
  PauseCamera(false);
}

// Repeats until StopHandSlide ends it or the rect is gone: jump to the start, rest 0.2 seconds,
// glide for 2, so a round takes about 2.2 seconds. The rest and the tween are both unscaled
// because the hint plays over a frozen game.
eng::Routine TutorialMapTwo::AnimationHandTut2(eng::Vec2 start, eng::Vec2 target) {
  while (true) {
    eng::RectTransform* r = HandRect.get();
    if (!r) co_return;
    const eng::Vec2 to = TutorialManager::AnchoredAt(*r, target);
    HandAt(start);
    co_await eng::waitRealSeconds(0.2);
    play(Hand.get(), "slide");
    // Fetched again because the rect may have been destroyed during the wait.
    r = HandRect.get();
    if (!r) co_return;
    auto& tween = eng::tween::anchorMove(*r, to, 2);
    tween.setEase(eng::Ease::Linear).setUnscaled();
    tweenHandVect = tween;
    co_await eng::waitUntil([this] { return !tweenHandVect.isActive(); });
  }
}

// Adds a single charge, and only to a skill under the limit: with below = 1, a stack of 0 becomes
// 1 and a stack of 1 is left alone. The button keeps a count of its own, so both are raised, and
// the skill's listeners are told whether it has any charge.
void TutorialMapTwo::TopUp(HeroSkillUI_SkillManager* button, SkillActiveController* skill, int below) {
  if (!skill || skill->currentStack >= below) return;
  if (button) {
    button->count(button->count() + 1);
    button->HighLight();
  }
  skill->currentStack += 1;
  skill->OnChangeSkill.invoke(skill->currentStack > 0);
}

// One speech of MoonFang over the frozen game: it comes in, talks until the
// player taps the button, and leaves.
eng::Routine TutorialMapTwo::Speech(AnimatorForSkeleton* who, eng::SceneObject* parent, const char* key) {
  // The raw pointers are used only up to the first wait; later uses go through these handles,
  // which notice a destroyed object. key is read after that wait too, so it must point to text
  // that outlives the call, as the class's constants do.
  eng::Handle<AnimatorForSkeleton> whoHandle(who);
  eng::Handle<eng::SceneObject> parentHandle(parent);
  play(who, "xuat hien");
  show(parent, true);
  co_await eng::waitRealSeconds(length(who, "xuat hien"));
  play(whoHandle.get(), "idle");
  eng::Text* talk = Talk.get();
  if (talk) {
    talk->setText(language::LanguageManager::GetText(key));
    if (eng::Transform* bubble = talk->transform().parent()) bubble->gameObject().setActive(true);
  }
  co_await eng::waitRealSeconds(0.35);
  show(NextTalk.get(), true);
  // An empty handle or a hidden parent ends the wait just like a tap. Without a label the bubble
  // is not opened here, so a button under a closed bubble counts as answered at once.
  co_await eng::waitUntil([this] { return !NextTalk || !NextTalk->activeInHierarchy(); });
  if (eng::Text* t = Talk.get())
    if (eng::Transform* bubble = t->transform().parent()) bubble->gameObject().setActive(false);
  play(whoHandle.get(), "bien mat");
  co_await eng::waitRealSeconds(length(whoHandle.get(), "bien mat"));
  show(parentHandle.get(), false);
}

eng::Routine TutorialMapTwo::OnStep() {
  GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  // 1. Only the lesson's slot, no HUD controls, no markers.
  ShowSlots(false);
  if (hud) {
    // Here false takes the controls away; step 5 gives them back with true.
    hud->LockUI(false);
    show(hud->Speed.get(), false);
    show(hud->Settings.get(), false);
  }
  if (DirectManager* markers = DirectManager::Instance()) markers->UpdateAllDirect(false);
  co_await eng::endOfFrame();

  // 2. A first tower on the slot; the horse comes in.
  BuildTower* slot = buildTower.get();
  BaseTower* tower = slot ? slot->OnSpawnedTower("turret", "turret1", slot->PivotSpawn.get()) : nullptr;
  if (!tower) eng::log::error("Stage-2 lesson: no tower could be built on the lesson's slot.");
  show(NguaObject.get(), true);
  play(NguaSkeleton.get(), "xuat hien");
  co_await eng::waitSeconds(length(NguaSkeleton.get(), "xuat hien"));

  // 3. The panel opened on the tower, the hand on its add button.
  play(NguaSkeleton.get(), "idle");
  PauseCamera(true);
  UIUpgradeTower* panel = UIUpgradeTower::Instance();
  slot = buildTower.get();
  if (slot) slot->ShowRangeBigger();
  if (panel && tower) {
    panel->InitUpgrade(*tower);
    // Held until step 5, or until lateUpdate if the battle ends first.
    panel->isLockUpgrade = true;
  }
  show(HandSkeletonObject.get(), true);
  show(UICanvas.get(), true);
  play(HandSkeleton.get(), "upp");

  // 4. The hand follows the add button while the tower group shows, then
  //    points at the trooper's buy-new icon until a second tower stands.
  auto group = [] {
    // Looked up afresh on each call; a missing panel, a missing group and a hidden group all give
    // null, which ends the loop below.
    UIUpgradeTower* p = UIUpgradeTower::Instance();
    UpgradeBuildGroup* g = p ? p->UpgradeBuild.get() : nullptr;
    return g && g->gameObject().activeInHierarchy() ? g : nullptr;
  };
  auto towers = [this] {
    BuildTower* b = buildTower.get();
    // A missing slot reports 2 towers, so both waits for a second tower pass at once instead of
    // holding the lesson up forever.
    return b ? b->Towers.size() : 2u;
  };
  // Ends when a second tower stands or when the tower group closes. The hand is placed again on
  // each pass, about every 0.01 seconds, so it stays on the button if the panel moves.
  while (UpgradeBuildGroup* g = group()) {
    if (towers() > 1) break;
    // The add button proper: the row's add picture, which takes the tap.
    if (g->TowerButtons.size() > 1)
      if (UIUpgradeTowerButton* add = g->TowerButtons[1].get()) {
        eng::SceneObject* picture = add->Bg_AddTower.get();
        HandAt(screenCentreOf(picture && picture->activeInHierarchy() ? picture->transform() : add->transform()));
      }
    co_await eng::waitRealSeconds(0.01);
  }
  if (UIUpgradeTower* p = UIUpgradeTower::Instance())
    if (const auto* icon = p->IconBuyNewTowers.tryGet(TowerID::trooper); icon && icon->get())
      HandAt(screenCentreOf((*icon)->transform()));
  // Capturing by reference works across the wait because towers lives in this coroutine's frame.
  co_await eng::waitUntil([&] { return towers() > 1; });

  // 5. The horse leaves, everything comes back.
  play(NguaSkeleton.get(), "bien mat");
  show(NguaObject.get(), false);
  if (UIUpgradeTower* p = UIUpgradeTower::Instance()) {
    p->isLockUpgrade = false;
    p->OffShow();
  }
  PauseCamera(false);
  show(HandSkeletonObject.get(), false);
  if (GamePlay_UIControll* h = GamePlay_UIControll::Instance()) h->LockUI(true);
  if (DirectManager* markers = DirectManager::Instance()) markers->UpdateAllDirect(true);
  ShowSlots(true);
  co_await eng::waitUntil([] { return GamePlay_Data::WaveCurrent() > 2; });

  // 6. Wave 3: the lesson's enemy.
  if (GamePlay_UIControll* h = GamePlay_UIControll::Instance()) show(h->Settings.get(), false);
  if (DirectManager* markers = DirectManager::Instance()) markers->UpdateAllDirect(false);
  eng::log::info("Check join wave 2");
  // Waves that never bring the lesson's enemy lend it their first enemy.
  const bool named = TutorialManager::WavesBring(kLessonEnemy);
  if (!named) eng::log::warning("Stage-2 lesson: the waves bring no \"{}\"; the lesson takes the first enemy.", kLessonEnemy);
  // If the waves bring enemy31, only that enemy is accepted here and the last hint takes any
  // other. If they do not, both searches accept the first live enemy they meet.
  auto isLesson = [named](EnemyID id) { return !named || id == EnemyID::enemy31; };
  co_await eng::waitUntil([isLesson] { return GamePlay_Data::IsEndBattle || findEnemy(isLesson); });
  // The wait reports only that a match exists, so the search runs again to get it. The result is
  // null if the battle's end was what finished the wait.
  HeathObject* enemy = findEnemy(isLesson);
  // 7. Held alive until the player has fired at it.
  lessonEnemy_ = enemy;
  if (enemy) enemy->Immortal = true;
  // Game time: the battle runs on for 7.5 seconds with the enemy unable to die, so that it is
  // there for the freeze.
  co_await eng::waitSeconds(7.5);

  // 8. Frozen on the enemy, the cut-out around it.
  Freeze(true);
  // Kept for later steps: it is the target of the first skill hint and the place of the second
  // cut-out, when this enemy is no longer held.
  eng::Vec2 point = lessonEnemy_ ? screenOfWorld(lessonEnemy_->transform().position()) : eng::Vec2{0, 0};
  if (eng::RectTransform* cut = CutoutRect.get()) cut->setAnchoredPosition(TutorialManager::AnchoredAt(*cut, point));
  show(HighlightGroup.get(), true);
  co_await eng::waitRealSeconds(1.2);

  // 9-12. "Help Me!!!!!"
  co_await Speech(MoonFangBegin.get(), MoonFangBeginParent.get(), kHelpMeKey);

  // 13. The first skill hint, on the held enemy.
  show(HighlightGroup.get(), false);
  // Position and death animation length are read now because lessonEnemy_ is reset before they are
  // used, the first to place the lent hero and the second to time the pause after the death.
  eng::Vec3 enemyPos = lessonEnemy_ ? lessonEnemy_->transform().position() : eng::Vec3{};
  float dieLength = 0;
  if (HeathObject* e = lessonEnemy_.get())
    if (BaseObject* b = e->BaseObject.get()) dieLength = length(b->Animator.get(), "die");
  if (alive(lessonEnemy_.get())) {
    // Step 15 waits for this enemy to die, which the flag would prevent.
    lessonEnemy_->Immortal = false;
    show(HandObject.get(), true);
    PauseCamera(true);
    Freeze(true);
    auto buttons = eng::world().findObjectsOfType<HeroSkillUI_SkillManager>();
    HeroSkillUI_SkillManager* button = buttons.empty() ? nullptr : buttons.front();
    auto heroes = eng::world().findObjectsOfType<Setup_Hero>();
    Setup_Hero* hero = heroes.empty() ? nullptr : heroes.front();
    eng::Vec2 start = button ? screenCentreOf(button->transform()) : point;
    start.y -= 50 * canvasScale(UICanvasRect.get());
    StartHandSlide(start, point);
    eng::Handle<Setup_Hero> heroHandle(hero);
    TopUp(button, skillOf(hero), 1);
    // 14. Until the skill is fired.
    while (SkillActiveController* skill = skillOf(heroHandle.get())) {
      if (!skill->IsCanAction()) break;
      co_await eng::waitRealSeconds(0.01);
    }
    // Also restarts the clock, which the game-time waits below depend on.
    StopHandSlide();
    // 15.
    co_await eng::waitUntil([this] { return !alive(lessonEnemy_.get()); });
  }
  lessonEnemy_.reset();
  // 16.
  co_await eng::waitSeconds(dieLength);
  co_await eng::waitSeconds(0.2);

  // 17. MoonFang lent for the battle and unlocked for good.
  if (HeroManager* heroes = HeroManager::Instance())
    heroes->Setup({HeroID::MoonFangAds}, enemyPos + eng::Vec3{1, 0, 0}, false);
  // Two ids are in play: MoonFangAds is the hero put on the map, one unit along x from the enemy's
  // recorded position, while MoonFang is the one whose record is unlocked. The last hint looks its
  // hero up as MoonFangAds.
  if (auto record = ResourcesData::GetHeroDatabase(HeroID::MoonFang))
    record->Unlock();
  else
    eng::log::error("Stage-2 lesson: MoonFang has no hero record; it cannot be unlocked.");
  co_await eng::waitSeconds(0.2);
  co_await eng::waitSeconds(0.2);

  // 18-23. "Let Me Help You this battle"
  Freeze(true);
  if (eng::RectTransform* cut = CutoutRect.get()) cut->setAnchoredPosition(TutorialManager::AnchoredAt(*cut, point));
  show(HighlightGroup.get(), true);
  co_await eng::waitRealSeconds(1.2);
  co_await Speech(MoonFangEnd.get(), MoonFangEndParent.get(), kLetMeHelpKey);
  show(HighlightGroup.get(), false);
  co_await eng::waitRealSeconds(0.1);

  // 24-26. The lent hero's skill on another enemy.
  HeathObject* other = findEnemy([named](EnemyID id) { return named ? id != EnemyID::enemy31 : true; });
  // With no other live enemy the second hint is skipped and the lesson goes on to its end.
  if (other) {
    eng::Vec2 point2 = screenOfWorld(other->transform().position());
    show(HandObject.get(), true);
    PauseCamera(true);
    Freeze(true);
    // The lent hero's button may not exist yet, so the hint waits until its entry is there with a
    // live handle. Without a HeroManager it stops waiting and button stays null.
    co_await eng::waitUntil([] {
      HeroManager* heroes = HeroManager::Instance();
      if (!heroes) return true;
      auto it = heroes->HeroSkillUIs.find(HeroID::MoonFangAds);
      return it != heroes->HeroSkillUIs.end() && it->second;
    });
    HeroSkillUI_SkillManager* button = nullptr;
    if (HeroManager* heroes = HeroManager::Instance())
      if (auto it = heroes->HeroSkillUIs.find(HeroID::MoonFangAds); it != heroes->HeroSkillUIs.end())
        button = it->second.get();
    if (button) {
      eng::Vec2 start = screenCentreOf(button->transform());
      start.y -= 50 * canvasScale(UICanvasRect.get());
      StartHandSlide(start, point2);
      // Three ways to the hero, tried in order: the manager's lookup, the button's own link, then
      // the unit behind the button's portrait.
      Setup_Hero* hero = HeroManager::GetHero(HeroID::MoonFangAds);
      if (!hero) hero = button->_Setup_Hero.get();
      if (!hero)
        if (HeroUI* portrait = button->heroUI())
          if (BaseObject* unit = portrait->hero.get()) hero = unit->gameObject().getComponent<Setup_Hero>();
      eng::Handle<Setup_Hero> heroHandle(hero);
      // Unlike TopUp this sets the number outright: a stack of 0 or 1 becomes 2, on the button as
      // well, and 2 or more is left alone.
      if (SkillActiveController* skill = skillOf(hero); skill && skill->currentStack <= 1) {
        button->count(2);
        button->HighLight();
        skill->currentStack = 2;
        skill->OnChangeSkill.invoke(true);
      }
      while (SkillActiveController* skill = skillOf(heroHandle.get())) {
        if (!skill->IsCanAction()) break;
        co_await eng::waitRealSeconds(0.01);
      }
    }
    // Outside the button test, because the clock, the camera and the hand were taken before it was
    // known whether there is a button.
    StopHandSlide();
  }

  // 27-28. The game goes on; the lesson ends with wave 4.
  Freeze(false);
  if (DirectManager* markers = DirectManager::Instance()) markers->UpdateAllDirect(true);
  if (GamePlay_UIControll* h = GamePlay_UIControll::Instance()) show(h->Settings.get(), true);
  co_await eng::waitUntil([] { return GamePlay_Data::WaveCurrent() > 3 || GamePlay_Data::IsEndBattle; });
  show(UICanvas.get(), false);
  // From here lateUpdate skips its early-end cleanup and Done() reports true.
  done_ = true;
}
