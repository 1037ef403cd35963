/*
 * Plays the first stage's scripted tutorial as a chain of nine coroutine steps. StartTutorial
 * starts the first; each step up to the eighth ends by passing its own number to NextTus, which
 * starts the next one on a TutorialStepsHost object. The steps share handles to the hero, the
 * map's cast and the pointing hand, and two flags record when they have frozen the clock or paused
 * the camera. Waits made with until also end when the battle does. A win lets the chain run on to
 * Victory, while a defeat is noticed by the host, which stops the steps.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BuildTower.h"
#include "battle/DirectManager.h"
#include "battle/EndBattleAction.h"
#include "battle/GamePlayMusicController.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_View.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"
#include "services/Analytics.h"
#include "tutorial/TutorialScreen.h"
#include "tutorial/boards/BoardBattleRapBegin.h"
#include "tutorial/boards/BoardMove_Tus.h"
#include "tutorial/opening/MapBeginTutorial.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BattleManager.h"
#include "units/towers/BaseTower.h"
#include "units/skills/SkillActiveController.h"

namespace {

using tutorial_screen::length;
using tutorial_screen::play;
using tutorial_screen::screenCentreOf;
using tutorial_screen::screenOfWorld;
using tutorial_screen::show;




double gameNow() { return eng::world().time().time; }



BaseObject* unitOf(const Setup_Hero* hero) { return hero ? hero->BaseObject.get() : nullptr; }

// Prefers the controller the hero already refers to and searches its children only when that
// handle is empty. Null means there is no skill to teach, and the skill lesson then ends at once.
SkillActiveController* skillOf(const Setup_Hero* hero) {
  if (!hero) return nullptr;
  if (SkillActiveController* s = hero->skillActive.get()) return s;
  return hero->gameObject().getComponentInChildren<SkillActiveController>(true);
}

void orderTo(BaseObject* unit, const eng::Transform* point) {
  if (!unit || !point) return;
  if (MoveObject* move = unit->Movement.get()) {
    eng::Vec3 p = point->position();
    move->ForceMoveToPosition({p.x, p.y}, false, false);
  }
}

// A unit that is missing or can't move counts as arrived, so a wait on it ends and does not hold
// up the story.
bool arrived(BaseObject* unit) {
  MoveObject* move = unit ? unit->Movement.get() : nullptr;
  return !move || move->isGotTarget;
}

void setBodyCollider(BaseObject* unit, bool on) {
  if (!unit) return;
  if (eng::Collider2D* c = unit->gameObject().getComponent<eng::Collider2D>()) c->setEnabled(on);
}

// Gone, dead and switched off all count as not live.
bool liveUnit(const eng::Handle<HeathObject>& h) {
  const HeathObject* unit = h.get();
  return unit && !unit->isDeath && unit->gameObject().activeInHierarchy();
}

}  // namespace

// ---------------------------------------------------------------- instance

TutorialManager* TutorialManager::Instance() {
  // Never returns null: a manager that is being destroyed is passed over and a new one is made,
  // from the template if possible and otherwise as a bare component.
  if (TutorialManager* m = instance_.get(); m && !m->isDestroying()) return m;
  eng::World& world = eng::world();
  eng::SceneObject* object = world.templates().find(kTemplateName) ? world.instantiate(kTemplateName) : nullptr;
  TutorialManager* manager = object ? object->getComponent<TutorialManager>() : nullptr;
  if (!manager) {
    eng::log::error("The packaged object \"{}\" is missing or has no tutorial manager; a bare one is used.",
                    kTemplateName);
    // An object that came from the template but lacks the manager is kept and given one; a new
    // object is made only when there was none.
    if (!object) object = &world.createObject(kTemplateName);
    manager = &object->addComponent<TutorialManager>();
  }
  instance_ = manager;
  // The manager outlives scene changes, so it has to be removed explicitly through
  // DestroyInstance.
  world.dontDestroyOnLoad(manager->gameObject());
  return manager;
}

void TutorialManager::DestroyInstance() {
  TutorialManager* m = instance_.get();
  // Both the victory callback and the battle hook can lead here, so a second call while the object
  // is on its way out does nothing.
  if (!m || m->isDestroying()) return;
  eng::world().destroy(&m->gameObject());
}

void TutorialManager::awake() {
  // A living instance keeps its place; a second manager that wakes up does not replace it.
  if (!instance_.get() || instance_.get()->isDestroying()) instance_ = this;
  // The hook is a static function and holds no pointer to this object, so it can still be called
  // after the manager is gone.
  BattleHooks::endTutorial = &TutorialManager::DestroyInstance;
}

void TutorialManager::onDestroy() {
  // Comes first because stopping the routines needs the host, which is destroyed on the next line.
  StopSteps();
  if (TutorialStepsHost* host = host_.get()) eng::world().destroy(&host->gameObject());
  if (instance_.get() == this) instance_.reset();
}

// ---------------------------------------------------------------- steps

void TutorialManager::StartTutorial() {
  if (!GameSetup::IsTutorialBegin()) return;
  StopSteps();
  StepTus = 0;
  // Must be cleared before the first step: BattleOver reads it, and a true left over from an
  // earlier run would end each until wait at once.
  EndLevelOne = false;
  NextTus(0);
}

// The argument is the step that has just finished, not the one to start. NextTus(3) with StepTus
// at 3 raises it to 4 and starts step 4; a late NextTus(2) at that point is below 4 and is
// ignored.
void TutorialManager::NextTus(int step) {
  if (step < StepTus) return;
  ++StepTus;
  if (StepTus <= MaxStepTus) StartStep(StepTus);
}

void TutorialManager::StartStep(int step) {
  TutorialStepsHost* host = Host();
  if (!host) return;
  eng::log::info("Tutorial step {}", step);
  // The step before ends with this call, so it is not stopped here.
  stepRoutine_ = host->startRoutine(OnStep(step));
}

TutorialStepsHost* TutorialManager::Host() {
  if (TutorialStepsHost* h = host_.get(); h && !h->isDestroying()) return h;
  // On the battle's director, so the steps end with the battle scene.
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  // The manager outlives the battle scene but the host does not, so a later battle gets a new host
  // here. Without a spawner the host has no parent.
  eng::SceneObject& object = eng::world().createObject("TutorialSteps", spawner ? &spawner->transform() : nullptr);
  TutorialStepsHost& host = object.addComponent<TutorialStepsHost>();
  host.manager = this;
  host_ = &host;
  return &host;
}

HeathObject* TutorialManager::SkillLessonEnemy() const { return unit9_.get(); }

bool TutorialManager::WavesBring(const std::string& enemy) {
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  // Missing wave data gives the same answer as waves without that enemy, and step 9 then takes the
  // first enemy it finds.
  if (!spawner || !spawner->dataSpawn) return false;
  for (const auto& wave : spawner->dataSpawn->listEnemyIDs)
    for (EnemyID id : wave.enemyIDs)
      if (ExtensionMethods::ToStringCached(id) == enemy) return true;
  return false;
}

bool TutorialManager::BattleOver() const { return EndLevelOne || GamePlay_Data::IsEndBattle; }

// The flag alone is not enough: once the host is gone its routines are gone too.
bool TutorialManager::StepRunning() const { return stepRunning_ && host_.get(); }

eng::detail::WaitAwaiter TutorialManager::until(std::function<bool()> condition) {
  // The condition is moved into the awaiter so that it lives as long as the wait. BattleOver is
  // asked first, so a finished battle ends the wait with the condition possibly still false;
  // callers must test again whatever they rely on.
  return eng::waitUntil([this, c = std::move(condition)] { return BattleOver() || c(); });
}

eng::Routine TutorialManager::OnStep(int step) {
  stepRunning_ = true;
  switch (step) {
    case 1: co_await OnStep1(); break;
    case 2: co_await OnStep2(); break;
    case 3: co_await OnStep3(); break;
    case 4: co_await OnStep4(); break;
    case 5: co_await OnStep5(); break;
    case 6: co_await OnStep6(); break;
    case 7: co_await OnStep7(); break;
    case 8: co_await OnStep8(); break;
    case 9: co_await OnStep9(); break;
    default: break;
  }
  // By now NextTus has usually moved StepTus on, and the flag belongs to the new step. After step
  // 3 StepTus is 4 and the flag stays up; step 9 starts nothing after itself, so 9 equals 9 and it
  // is lowered.
  if (StepTus == step) stepRunning_ = false;
}

void TutorialManager::StopSteps() {
  if (TutorialStepsHost* host = host_.get()) {
    host->stopRoutine(stepRoutine_);
    host->stopRoutine(handDrag_);
    host->stopRoutine(handSlide_);
  }
  stepRoutine_ = handDrag_ = handSlide_ = {};
  stepRunning_ = false;
  // The tweens are killed separately, since stopping the routine that started them does not stop
  // them.
  tweenHand.kill();
  tweenHandVect.kill();
  // The clock is set back only if a step froze it; otherwise a pause made elsewhere would be
  // lifted by mistake. The camera below follows the same rule.
  if (frozeClock_) eng::world().setTimeScale(1);
  frozeClock_ = false;
  if (pausedCamera_)
    if (Camera_Movement* cam = Camera_Movement::Instance()) cam->isPause = false;
  pausedCamera_ = false;
  ShowUIHand(false);
}

void TutorialManager::ShowUIHand(bool on) {
  if (AnimatorUIForSkeleton* hand = Hand.get()) show(hand, on);
  else if (eng::RectTransform* rect = HandRect.get()) show(rect, on);
}

// The pivot is a fraction of the rectangle: with x at 100, a width of 200 and a pivot of 0.5 the
// result is 200.
eng::Vec2 TutorialManager::PivotOnScreen(const eng::RectTransform& rect) {
  const eng::Rect w = rect.worldRect();
  return {w.x + rect.pivot().x * w.width, w.y + rect.pivot().y * w.height};
}

// Gives the anchored position that would put the rectangle's pivot on a screen point. The distance
// still to go is divided by the scale between local and drawn size: a rectangle 100 wide drawn 200
// wide has a scale of 2, so a point 60 to the right moves the anchored x by 30. A zero size uses a
// scale of 1 to avoid dividing by zero.
eng::Vec2 TutorialManager::AnchoredAt(const eng::RectTransform& rect, eng::Vec2 screen) {
  const eng::Rect w = rect.worldRect();
  const eng::Rect l = rect.rect();
  const float sx = l.width > 0 && w.width > 0 ? w.width / l.width : 1;
  const float sy = l.height > 0 && w.height > 0 ? w.height / l.height : 1;
  const eng::Vec2 at = PivotOnScreen(rect);
  const eng::Vec2 a = rect.anchoredPosition();
  return {a.x + (screen.x - at.x) / sx, a.y + (screen.y - at.y) / sy};
}

void TutorialManager::SetHandToPos(eng::Vec3 worldPos) {
  eng::RectTransform* rect = HandRect.get();
  if (!rect) return;
  rect->setAnchoredPosition(AnchoredAt(*rect, screenOfWorld(worldPos)));
}

eng::Vec2 TutorialManager::GetWorldPositionOfUIElement(const eng::Transform& uiElement) {
  eng::Camera* camera = ExtensionSpace::GetCamera("main");
  eng::Vec2 screen = screenCentreOf(uiElement);
  // Without a main camera the screen point is returned as it is, in screen units and not world
  // units.
  if (!camera) return screen;
  eng::Vec3 w = camera->screenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

// Step 1: the camera intro ends, the cast is found, the hero walks in.
eng::Routine TutorialManager::OnStep1() {
  co_await eng::endOfFrame();
  co_await until([] {
    Camera_ViewStart* intro = Camera_ViewStart::Instance();
    return !intro || intro->complete;
  });
  Map* map = Map::Instance();
  mapTus = map ? map->gameObject().getComponentInChildren<MapBeginTutorial>(true) : nullptr;
  if (!mapTus) eng::log::error("Tutorial: the stage-1 map has no opening cast; the story parts are skipped.");
  if (MapBeginTutorial* cast = mapTus.get()) {
    show(cast->Hand.get(), false);
    show(cast->AnimatorForSkeleton_BlackHand.get(), false);
  }
  ShowUIHand(false);
  // The heroes are set up by the wave spawner; the hero's own set-up may take a frame.
  const double giveUp = gameNow() + 3;
  // The test itself fills MainHero, trying again at each poll. After three seconds the story goes
  // on without a hero, and the helpers above accept the null that results.
  co_await until([&] {
    MainHero = HeroManager::GetHero(HeroID::Arden);
    return MainHero || gameNow() >= giveUp;
  });
  if (!MainHero) eng::log::error("Tutorial: the hero Arden is not in the stage-1 battle.");
  co_await until([this] { return arrived(unitOf(MainHero.get())); });
  co_await eng::waitSeconds(0.5);
  NextTus(1);
}

// Step 2: the hero's love scene, then the boss bursts out.
eng::Routine TutorialManager::OnStep2() {
  co_await eng::endOfFrame();
  BaseObject* hero = unitOf(MainHero.get());
  AnimatorForSkeleton* heroAnim = hero ? hero->Animator.get() : nullptr;
  SpriteOrderWithYAxis* order = hero ? hero->gameObject().getComponentInChildren<SpriteOrderWithYAxis>(true) : nullptr;
  if (order) {
    if (eng::SortingGroup* g = order->group.get()) g->setSortingLayerName("VXF");
    order->isPause = true;
  }
  MapBeginTutorial* cast = mapTus.get();
  if (hero) hero->ForceCallAnim("tha", 1, false);
  if (cast) play(cast->AnimatorForSkeleton_QueenTower.get(), "my love");
  co_await eng::waitSeconds(length(heroAnim, "tha"));
  AudioManager::PauseMusic();
  // Fetched again after the wait, because the hero may have gone meanwhile. The steps do the same
  // with the cast after their pauses.
  hero = unitOf(MainHero.get());
  if (hero) hero->ForceCallAnim("buon", 1, false);
  co_await eng::waitSeconds(length(heroAnim, "buon") + 0.25);
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->isPlayerAnimTutorial = false;
  hero = unitOf(MainHero.get());
  if (hero) hero->EndForceAnim();
  if (order && order->isActiveAndEnabled()) {
    if (eng::SortingGroup* g = order->group.get()) g->setSortingLayerName("Object");
    order->isPause = false;
  }
  // The hero's animations start the boss's entrance; should no event have
  // started it, it is started here so the story goes on.
  const double started = gameNow();
  co_await until([&] { return !mapTus || mapTus->SpawnBossDone || gameNow() >= started + 6; });
  // BattleOver is tested again because it may be what ended the wait, and a finished battle must
  // not bring out the boss.
  if (MapBeginTutorial* c = mapTus.get(); c && !c->SpawnBossDone && !BattleOver()) {
    eng::log::warning("Tutorial: the boss did not come out with the hero's animations; it is called now.");
    c->BossXuatHien();
    co_await until([this] { return !mapTus || mapTus->SpawnBossDone; });
  }
  // Runs beside the steps under its own handle, so step 3 starts without waiting for the track to
  // end.
  bossMusic_ = Host()->startRoutine(PlayMusicBossAwake());
  NextTus(2);
}

eng::Routine TutorialManager::PlayMusicBossAwake() {
  AudioManager::PlayMusicStatic("Tus_BG_BossBattle");
  // Real seconds, because the track plays on while the game clock is slowed or frozen.
  co_await eng::waitRealSeconds(AudioManager::GetTrackLengthStatic("Tus_BG_BossBattle"));
  if (GamePlayMusicController* music = GamePlayMusicController::Instance()) music->PlayManualMusicBackground();
}

// Step 3: the camera looks at the boss, the hero takes its place.
eng::Routine TutorialManager::OnStep3() {
  co_await eng::endOfFrame();
  MapBeginTutorial* cast = mapTus.get();
  if (cast) {
    play(cast->AnimatorForSkeleton_Boss.get(), "idle");
    if (eng::Transform* p = cast->PointSpawnBoss.get()) Camera_View::ViewOut(p->position(), 0.6f);
    orderTo(unitOf(MainHero.get()), cast->PointChampionReadyBattle.get());
  }
  // Gives the new order a frame to take hold before arrived is asked about it.
  co_await eng::nextFrame();
  co_await until([this] { return arrived(unitOf(MainHero.get())); });
  NextTus(3);
}

// Step 4: the talk board.
eng::Routine TutorialManager::OnStep4() {
  co_await eng::endOfFrame();
  if (BoardBattleRapBegin* board = DialogBattleRap.get()) {
    // Cleared before the board is shown, so a true left from an earlier talk can't end the wait
    // below at once. The wait also ends if the board disappears.
    board->isDoneRapBattle = false;
    board->gameObject().setActive(true);
    co_await until([this] { return !DialogBattleRap || DialogBattleRap->isDoneRapBattle; });
  } else {
    eng::log::error("Tutorial: no talk board on the packaged object; the talk is skipped.");
  }
  // The next step's pauses are in game time and need a running clock, whatever state the talk
  // ended in.
  eng::world().setTimeScale(1);
  NextTus(4);
}

// Step 5: the boss strikes, the queen's tower runs off and the hero follows.
eng::Routine TutorialManager::OnStep5() {
  co_await eng::endOfFrame();
  MapBeginTutorial* cast = mapTus.get();
  AnimatorForSkeleton* boss = cast ? cast->AnimatorForSkeleton_Boss.get() : nullptr;
  AnimatorForSkeleton* queen = cast ? cast->AnimatorForSkeleton_QueenTower.get() : nullptr;
  play(boss, "tut_phep");
  AudioManager::PlaySoundStatic("Tus_BossAttack");
  co_await eng::waitSeconds(0.2);
  cast = mapTus.get();
  queen = cast ? cast->AnimatorForSkeleton_QueenTower.get() : nullptr;
  play(queen, "lau_dai_dung_len");
  if (BaseObject* hero = unitOf(MainHero.get())) hero->DisSelected();
  co_await eng::waitSeconds(length(queen, "lau_dai_dung_len") + 0.25);
  cast = mapTus.get();
  if (cast) {
    play(cast->AnimatorForSkeleton_Boss.get(), "idle");
    play(cast->AnimatorForSkeleton_QueenTower.get(), "lau_dai_run2");
  }
  AudioManager::PlaySoundStatic("Tus_QueenLookBoss");
  co_await eng::waitSeconds(0.1);
  // The flag stays up until the tower's x passes kTowerEndX and is lowered after the wait below; a
  // tower that has gone ends that wait too.
  if (MapBeginTutorial* c = mapTus.get()) c->RunTower = true;
  co_await eng::waitSeconds(0.4);
  if (MapBeginTutorial* c = mapTus.get()) orderTo(unitOf(MainHero.get()), c->PivotMoveFollowTower.get());
  co_await until([this] {
    MapBeginTutorial* c = mapTus.get();
    AnimatorForSkeleton* q = c ? c->AnimatorForSkeleton_QueenTower.get() : nullptr;
    return !q || q->transform().position().x > kTowerEndX;
  });
  if (MapBeginTutorial* c = mapTus.get()) {
    play(c->AnimatorForSkeleton_QueenTower.get(), "idle vui ve");
    c->RunTower = false;
  }
  if (BaseObject* hero = unitOf(MainHero.get())) hero->OnSelected();
  NextTus(5);
}

// Step 6: the player drags the hero; the boss walks off and the first wave comes.
eng::Routine TutorialManager::OnStep6() {
  co_await eng::endOfFrame();
  if (GamePlay_UIControll* hud = GamePlay_UIControll::Instance()) hud->UnlockMove();
  AudioManager::PlaySoundStatic("Tus_TalkNgua");
  if (BoardMove_Tus* board = BoardMoveTus.get()) board->gameObject().setActive(true);
  if (MapBeginTutorial* cast = mapTus.get()) show(cast->Hand.get(), true);
  // The hint is a routine of its own, so it can repeat while this step waits for the player.
  handDrag_ = Host()->startRoutine(AnimationHandDrag());

  // The player's drag is recognised by the hero's forced move; a missing hero ends the wait as
  // well.
  co_await until([this] {
    BaseObject* hero = unitOf(MainHero.get());
    return !hero || hero->isForceMove;
  });
  Host()->stopRoutine(handDrag_);
  handDrag_ = {};
  // The tween would otherwise go on moving the hand and redrawing the line after its routine has
  // stopped.
  tweenHand.kill();
  if (eng::LineRenderer* line = tusDragLine.get()) show(line, false);  // the line goes with the hint
  if (MapBeginTutorial* cast = mapTus.get()) show(cast->Hand.get(), false);
  if (BoardMove_Tus* board = BoardMoveTus.get(); board && board->gameObject().activeInHierarchy())
    board->startRoutine(board->CloseDone());
  // Taken before the waves are loaded, so the loading time counts towards the limit.
  const double deadline = gameNow() + kBossWalkDeadline;
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  if (spawner) spawner->StartIESpawn();
  if (MapBeginTutorial* cast = mapTus.get()) {
    cast->CallPeopleScare();
    cast->CallPeopleScareEnemy(true);
  }
  co_await until([] {
    GamePlay_SpawnEnemies* s = GamePlay_SpawnEnemies::Instance();
    return !s || s->isLoadEnemyDone;
  });
  // The boss leaves when the hero comes within kBossNearDistance, when the time is up, or when
  // either of them is missing, so a hero dragged elsewhere can't stall the lesson.
  co_await until([this, deadline] {
    if (gameNow() >= deadline) return true;
    BaseObject* hero = unitOf(MainHero.get());
    MapBeginTutorial* cast = mapTus.get();
    AnimatorForSkeleton* boss = cast ? cast->AnimatorForSkeleton_Boss.get() : nullptr;
    if (!hero || !boss) return true;
    eng::Vec3 a = hero->transform().position(), b = boss->transform().position();
    return std::hypot(a.x - b.x, a.y - b.y) <= kBossNearDistance;
  });
  if (MapBeginTutorial* cast = mapTus.get()) {
    if (AnimatorForSkeleton* boss = cast->AnimatorForSkeleton_Boss.get()) {
      boss->CallAnime("talk");
      // A negative x scale mirrors the boss, which turns it round for the walk away.
      boss->transform().setLocalScale({-1, 1, 1});
    }
    cast->RunBoss = true;
  }
  if (GamePlay_UIControll* hud = GamePlay_UIControll::Instance()) hud->UnlockSkill();
  if (HeroManager* heroes = HeroManager::Instance()) {
    auto it = heroes->portraits.find(HeroID::Arden);
    if (it != heroes->portraits.end() && it->second) it->second->SetUpSkill();
  }
  spawner = GamePlay_SpawnEnemies::Instance();
  if (spawner) {
    spawner->CallNextWave();
    // Step 8 allows the calls again when its build part is over.
    spawner->canCallWave = false;  // no early calls before the build lesson
  }
  co_await eng::waitSeconds(3);
  NextTus(6);
}

// The drag hint: the map hand slides from the hero toward the boss, drawing a line.
eng::Routine TutorialManager::AnimationHandDrag() {
  // Repeats until it is stopped from outside or the hand, the hero or the goal is missing.
  while (true) {
    MapBeginTutorial* cast = mapTus.get();
    AnimatorForSkeleton* hand = cast ? cast->Hand.get() : nullptr;
    BaseObject* hero = unitOf(MainHero.get());
    if (!hand || !hero) co_return;
    hand->transform().setPosition(hero->transform().position());
    // Both ends are parked at a far point, so the line shows no stretch from the previous round
    // before the tween gives it real ends.
    if (eng::LineRenderer* line = tusDragLine.get()) line->setPositions({{1000, 1000, 0}, {1000, 1000, 0}});
    hand->CallAnime("click");
    co_await eng::waitSeconds(length(hand, "click"));
    cast = mapTus.get();
    hand = cast ? cast->Hand.get() : nullptr;
    eng::Transform* goal = cast ? cast->PointSpawnBoss.get() : nullptr;
    if (!hand || !goal) co_return;
    hand->CallAnime("slide");
    if (eng::LineRenderer* line = tusDragLine.get()) show(line, true);
    // The tween's callbacks can run after the hand has been destroyed; a handle then tests false
    // where a plain pointer would dangle.
    eng::Handle<AnimatorForSkeleton> handle(*hand);
    auto& tween = eng::tween::to<eng::Vec3>(
        [handle] { return handle ? handle->transform().position() : eng::Vec3{}; },
        [this, handle](eng::Vec3 p) {
          if (!handle) return;
          handle->transform().setPosition(p);
          eng::LineRenderer* line = tusDragLine.get();
          BaseObject* h = unitOf(MainHero.get());
          if (line && h) line->setPositions({h->transform().position(), p});
        },
        goal->position(), TimeHandDragMove);
    tween.setEase(TweenHandDragMove).setUnscaled().setTarget(*hand);
    tweenHand = tween;
    // Not until, which returns at once when the battle is over: the loop would then begin another
    // round with this tween still running.
    co_await eng::waitUntil([this] { return !tweenHand.isActive(); });
    if (eng::LineRenderer* line = tusDragLine.get()) show(line, false);
  }
}

// Step 7: the first wave is fought out.
eng::Routine TutorialManager::OnStep7() {
  co_await eng::endOfFrame();
  // An empty map passes the enemy count below at once, so the wave first gets time to arrive.
  co_await eng::waitSeconds(3);
  co_await until([] { return GamePlay_Data::CountEnemies() <= 0; });
  NextTus(7);
}

// Step 8: a tower built on the first slot, then the next wave called early.
eng::Routine TutorialManager::OnStep8() {
  co_await eng::endOfFrame();
  Map* map = Map::Instance();
  eng::Handle<eng::SceneObject> target;
  if (map && !map->buildObjects.empty()) target = map->buildObjects.front();
  if (!target) eng::log::error("Tutorial: the stage-1 map has no build slot; the build lesson is skipped.");
  if (eng::SceneObject* slot = target.get()) Camera_View::ViewOut(slot->transform().position(), 1);
  co_await eng::waitSeconds(3);

  if (Camera_Movement* cam = Camera_Movement::Instance()) {
    cam->isPause = true;
    // Noted so that StopSteps releases the camera if the step is cut short before its end.
    pausedCamera_ = true;
  }
  BaseObject* hero = unitOf(MainHero.get());
  if (MapBeginTutorial* cast = mapTus.get()) orderTo(hero, cast->PivotMoveFollowTower.get());
  // Switched off for the build lesson and on again after it, whether or not the map has a slot.
  setBodyCollider(hero, false);
  if (Map* m = Map::Instance()) m->ShowTusBuildObjects();
  if (eng::SceneObject* slot = target.get()) {
    SetHandToPos(slot->transform().position());
    ShowUIHand(true);
    play(Hand.get(), "upp");

    // The panel opening is the sign that the player has pressed the slot.
    co_await until([] {
      UIUpgradeTower* panel = UIUpgradeTower::Instance();
      return panel && panel->gameObject().activeInHierarchy();
    });
    if (UIUpgradeTower* panel = UIUpgradeTower::Instance()) panel->isLockUpgrade = true;
    ShowUIHand(false);
    co_await eng::endOfFrame();
    // The hand on the panel's first build button, following it while the
    // panel opens, until the slot holds a tower.
    while (!BattleOver()) {
      eng::SceneObject* slotObject = target.get();
      BuildTower* build = slotObject ? slotObject->getComponentInChildren<BuildTower>(true) : nullptr;
      // A tower in the slot ends the lesson; so does a slot that is gone or has no BuildTower.
      if (!build || !build->Towers.empty()) break;
      eng::Button* first = nullptr;
      if (UIUpgradeTower* panel = UIUpgradeTower::Instance()) {
        eng::SceneObject* view = panel->FirstBuild.get();
        // Searches the build view when it is showing and the whole panel otherwise, then takes the
        // first button that is active.
        std::vector<eng::Button*> buttons;
        (view && view->activeInHierarchy() ? *view : panel->gameObject()).getComponentsInChildren(buttons);
        for (eng::Button* b : buttons)
          if (b->gameObject().activeInHierarchy()) {
            first = b;
            break;
          }
      }
      if (eng::RectTransform* rect = HandRect.get(); rect && first)
        rect->setAnchoredPosition(AnchoredAt(*rect, screenCentreOf(first->transform())));
      // Hidden while the panel offers no active button, so the hand never points at an old place.
      ShowUIHand(first != nullptr);
      co_await eng::nextFrame();
    }
    if (UIUpgradeTower* panel = UIUpgradeTower::Instance()) {
      panel->isLockUpgrade = false;
      panel->OffShow();
    }
  }
  ShowUIHand(false);
  // Outside the slot's branch on purpose of order: the calls blocked in step 6 are allowed again
  // even when the build lesson was skipped.
  if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance()) spawner->canCallWave = true;
  setBodyCollider(unitOf(MainHero.get()), true);

  co_await until([] { return GamePlay_Data::CountEnemies() < 2; });
  if (GamePlay_UIControll* hud = GamePlay_UIControll::Instance()) hud->LockUI(false);
  if (Map* m = Map::Instance()) m->HidenBuildObjects(true);
  co_await eng::waitSeconds(0.25);
  // The hand on the first next-wave marker, once the next wave is announced.
  co_await until([] {
    // The wait also ends if the wave has already been called or the spawner is gone, so a marker
    // that never appears can't block the step.
    DirectManager* markers = DirectManager::Instance();
    GamePlay_SpawnEnemies* s = GamePlay_SpawnEnemies::Instance();
    return (markers && markers->GetFirstDirectObj()) || !s || s->canCallEnemies;
  });
  if (DirectManager* markers = DirectManager::Instance())
    if (eng::RectTransform* marker = markers->GetFirstDirectObj())
      if (eng::RectTransform* rect = HandRect.get()) {
        rect->setAnchoredPosition(AnchoredAt(*rect, screenCentreOf(marker->transform())));
        ShowUIHand(true);
        play(Hand.get(), "upp");
      }
  co_await until([] {
    GamePlay_SpawnEnemies* s = GamePlay_SpawnEnemies::Instance();
    return !s || s->canCallEnemies;
  });
  ShowUIHand(false);
  if (Camera_Movement* cam = Camera_Movement::Instance()) cam->isPause = false;
  pausedCamera_ = false;
  NextTus(8);
}

// Gives one charge, and only to a skill that has none: a stack of 0 becomes 1, and a stack of 1 or
// more is left alone. The button's count is raised together with the stack so that the two agree.
// Step 9 calls this before the lesson, so there is a charge to use, and again afterwards to give
// back the one that was spent.
void TutorialManager::TopUpSkill(HeroSkillUI_SkillManager* button) {
  SkillActiveController* skill = skillOf(MainHero.get());
  if (!skill || skill->currentStack > 0) return;
  if (button) {
    button->count(button->count() + 1);
    button->HighLight();
  }
  skill->currentStack += 1;
  skill->OnChangeSkill.invoke(skill->currentStack > 0);
}

// Undoes the whole set-up of the skill lesson in one place: clock, sliding hand, its tween and the
// camera pause, each with its flag.
void TutorialManager::StopHandSlide() {
  eng::world().setTimeScale(1);
  frozeClock_ = false;
  if (TutorialStepsHost* host = host_.get()) host->stopRoutine(handSlide_);
  handSlide_ = {};
  tweenHandVect.kill();
  ShowUIHand(false);
  if (Camera_Movement* cam = Camera_Movement::Instance()) cam->isPause = false;
  pausedCamera_ = false;
}

eng::Routine TutorialManager::AnimationHandTut2(eng::Vec2 start, eng::Vec2 target) {
  while (true) {
    eng::RectTransform* rect = HandRect.get();
    if (!rect) co_return;
    const eng::Vec2 to = AnchoredAt(*rect, target);
    rect->setAnchoredPosition(AnchoredAt(*rect, start));
    // The lesson runs with the clock at zero, so this pause and the tween below use real time; in
    // game time neither would ever finish.
    co_await eng::waitRealSeconds(0.2);
    play(Hand.get(), "slide");
    rect = HandRect.get();
    if (!rect) co_return;
    auto& tween = eng::tween::anchorMove(*rect, to, 2);
    tween.setEase(eng::Ease::Linear).setUnscaled();
    tweenHandVect = tween;
    co_await eng::waitUntil([this] { return !tweenHandVect.isActive(); });
  }
}

// Step 9: the skill lesson on the first "enemy9", then the scripted victory.
eng::Routine TutorialManager::OnStep9() {
  co_await eng::endOfFrame();
  co_await until([] { return GamePlay_Data::WaveCurrent() > 3; });
  if (MapBeginTutorial* cast = mapTus.get()) orderTo(unitOf(MainHero.get()), cast->PointChampionEnd.get());
  co_await eng::nextFrame();
  MapBeginTutorial* cast = mapTus.get();
  AnimatorForSkeleton* blackHand = cast ? cast->AnimatorForSkeleton_BlackHand.get() : nullptr;
  show(blackHand, true);
  play(blackHand, "xuat hien");
  if (cast) show(cast->BlackHandTalk.get(), true);
  co_await eng::waitSeconds(length(blackHand, "xuat hien") + 0.25);
  cast = mapTus.get();
  blackHand = cast ? cast->AnimatorForSkeleton_BlackHand.get() : nullptr;
  play(blackHand, "idle");

  // The lesson's enemy; waves that never bring one lend the lesson their
  // first enemy on the map instead, so the skill is still taught.
  const bool named = WavesBring(kEnemySkillLesson);
  if (!named) eng::log::warning("Tutorial: stage 1's waves bring no \"{}\"; the skill lesson takes the first enemy.",
                                kEnemySkillLesson);
  // A reference to the member and not a local copy, so SkillLessonEnemy returns the same enemy for
  // as long as the lesson lasts.
  eng::Handle<HeathObject>& unit9 = unit9_;
  unit9.reset();
  co_await until([&unit9, named] {
    BattleManager* units = BattleManager::Instance();
    if (!units) return false;
    for (const auto& h : units->heathObjectsInMap) {
      const HeathObject* u = h.get();
      BaseObject* b = u ? u->BaseObject.get() : nullptr;
      if (b && b->IsEnemy && (!named || b->ConfigName == kEnemySkillLesson) && liveUnit(h)) {
        unit9 = h;
        return true;
      }
    }
    return false;
  });
  // Lets the enemy walk for six seconds. It may die in that time or the battle may end, which is
  // why both are tested again below.
  if (unit9) co_await eng::waitSeconds(6);
  if (!BattleOver() && liveUnit(unit9)) {
    ShowUIHand(true);
    if (Camera_Movement* cam = Camera_Movement::Instance()) {
      cam->isPause = true;
      pausedCamera_ = true;
    }
    eng::world().setTimeScale(0);
    // Raised with the freeze so that StopSteps and the host's onDestroy know to set the clock
    // going again.
    frozeClock_ = true;
    HeroSkillUI_SkillManager* button = nullptr;
    if (HeroManager* heroes = HeroManager::Instance())
      if (auto it = heroes->HeroSkillUIs.find(MainHero ? MainHero->heroID : HeroID::Arden);
          it != heroes->HeroSkillUIs.end())
        button = it->second.get();
    // Falls back to the first skill button in the world when the hero has none on record; with no
    // button at all the hand starts from the enemy itself.
    if (!button) {
      auto all = eng::world().findObjectsOfType<HeroSkillUI_SkillManager>();
      if (!all.empty()) button = all.front();
    }
    eng::Vec2 target = screenOfWorld(unit9->transform().position());
    eng::Vec2 start = button ? screenCentreOf(button->transform()) : target;
    // The offset of 50 is in canvas units, so it follows the canvas scale: at a scale of 0.5 the
    // start moves by 25.
    start.y -= 50 * (Canvas ? Canvas->transform().lossyScale().y : 1.0f);
    handSlide_ = Host()->startRoutine(AnimationHandTut2(start, target));
    // The player may take a while and the button may be destroyed in that time, so the second
    // top-up goes through a handle.
    eng::Handle<HeroSkillUI_SkillManager> buttonHandle = button ? eng::Handle<HeroSkillUI_SkillManager>(*button)
                                                                : eng::Handle<HeroSkillUI_SkillManager>{};
    TopUpSkill(button);
    // Ends when the skill can no longer be used, which is how a cast shows here. The polling uses
    // real time because the game clock stands still.
    while (!BattleOver()) {
      SkillActiveController* skill = skillOf(MainHero.get());
      if (!skill || !skill->IsCanAction()) break;
      co_await eng::waitRealSeconds(0.01);
    }
    StopHandSlide();
    TopUpSkill(buttonHandle.get());
  }
  // The lesson is over, so SkillLessonEnemy returns null from here on.
  unit9.reset();
  co_await eng::waitSeconds(0.2);

  // Only a win may pass this point. The until helper would also return after a defeat and lead on
  // to the victory below.
  co_await eng::waitUntil([this] { return EndLevelOne; });
  AudioManager::PlaySoundStatic("Tus_QueenEndGame");
  cast = mapTus.get();
  blackHand = cast ? cast->AnimatorForSkeleton_BlackHand.get() : nullptr;
  play(blackHand, "bien mat");
  if (cast) show(cast->BlackHandTalk.get(), false);
  co_await eng::waitSeconds(length(blackHand, "bien mat"));
  co_await eng::waitSeconds(3);
  co_await Victory();
}

void TutorialManager::OnWavesWon() {
  // Raising this ends each until wait in the running step, so the remaining steps hurry through to
  // step 9, which shows the victory. With no step running it is shown from here.
  EndLevelOne = true;
  if (StepRunning()) return;
  // No step is left to finish the battle: the win is shown at once.
  eng::log::warning("Tutorial: stage 1 was won with no step running; the victory is shown.");
  if (TutorialStepsHost* host = Host()) stepRoutine_ = host->startRoutine(Victory());
}

eng::Routine TutorialManager::Victory() {
  EndBattleAction action;
  action.Description = "win";
  // Captures nothing and goes through the static method, so the board can call it even after this
  // manager has gone.
  action.Callback = [] { TutorialManager::DestroyInstance(); };
  int stars = 0;
  GamePlay_Data::StartInCompleteStage(stars);
  const int current = GameDatas::StageCurrent();
  // Progress moves only when the stage played is the latest one reached: selecting 1 with the
  // current stage at 1 makes it 2, while replaying an older stage records nothing. The number is
  // read before it is raised, so tracking gets the stage that was won.
  if (GameSetup::stageSelect() == current) {
    Analytics::LevelPassed(current, 0, stars);
    if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.TrackingEnd(StateEndLevel::Win);
    GameDatas::StageCurrent(current + 1);
  }
  // The cast chooses the overload that takes a clip, as a null pointer could also match one that
  // takes a name.
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  if (BattleHooks::showVictoryBoard)
    BattleHooks::showVictoryBoard(std::any(std::move(action)));
  else
    eng::log::error("Tutorial: stage 1 is won but no victory board is installed.");
  // Nothing else in this body awaits, so this statement is what makes it a coroutine.
  co_return;
}

// ---------------------------------------------------------------- host

void TutorialStepsHost::lateUpdate() {
  TutorialManager* m = manager.get();
  // A defeat: the steps end here, the scripted victory never comes.
  if (m && GamePlay_Data::IsEndBattle && !m->EndLevelOne && m->stepRunning_) {
    eng::log::info("Tutorial: the battle is lost; the steps stop.");
    m->frozeClock_ = false;  // the defeat board owns the clock now
    m->StopSteps();
  }
}

// The routines end with this object, so their handles are only cleared. The tweens and the frozen
// clock exist outside it and have to be undone here, or the game would stay frozen after the scene
// is gone.
void TutorialStepsHost::onDestroy() {
  TutorialManager* m = manager.get();
  if (!m) return;
  m->tweenHand.kill();
  m->tweenHandVect.kill();
  if (m->frozeClock_) eng::world().setTimeScale(1);
  m->frozeClock_ = false;
  m->pausedCamera_ = false;
  m->stepRoutine_ = m->handDrag_ = m->handSlide_ = {};
  m->stepRunning_ = false;
}
