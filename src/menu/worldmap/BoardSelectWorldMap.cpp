/*
 * Drives the world selection: a snapping list of world items, the stage maps behind them and the
 * service that opens a stage. The board views the world of the current stage after its first
 * frame, and from then on the snap's centre callback switches items on and off. An item that
 * becomes active tints the board's camera and glow with its own colours. LevelSelectManager passes
 * stage taps to the popup and unlock requests to the board, which hands them to the current
 * world's map.
 */
#include "menu/worldmap/BoardSelectWorldMap.h"

#include <any>
#include <fmt/format.h>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"
#include "menu/stage/PopupSelectStage.h"
#include "menu/worldmap/WorldMap.h"

namespace {

// Scene references may be left empty; an empty one is skipped.
void setActive(const eng::Handle<eng::SceneObject>& h, bool active) {
  if (eng::SceneObject* o = h.get()) o->setActive(active);
}

}  // namespace

// ---------------------------------------------------------------- world item

bool SelectWorldItem::open() const { return GameDatas::StageCurrent() >= stageRequire; }

void SelectWorldItem::awake() {
  if (!anim) anim = getComponent<eng::Animator>();
}

void SelectWorldItem::start() {
  // A world whose stage is not reached yet gets the full effect amount, the one
  // ImageSmooth::SetGray uses for grey.
  if (ImageMaterial* m = Preview.get()) m->SetFloat(eng::Image::kEffectAmount, open() ? 0.0f : 1.0f);
  const int stars = GameDatas::GetStars();
  if (eng::Text* t = starRequireText.get()) t->setText(fmt::format("{0}/{1} {2}", stars, starRequire, TextIcon::star));
  // The stars only change what the world shows; stages open by stage alone.
  setActive(Lock, stars < starRequire);
  setActive(State, stars >= starRequire);
}

// Stores the choice only for an open world; a closed one leaves the saved index as it was.
void SelectWorldItem::Select() {
  if (open()) GameDatas::WorldMapIndex(worldIndex);
}

// Called with true for the item in the centre and false for one leaving it; the sound, the colours
// and the lock's own animation belong to the first case.
void SelectWorldItem::Active(bool active) {
  if (eng::Animator* a = anim.get()) a->play(active ? kShowState : kHideState);
  LockSkeleton* lock = LockAnim.get();
  if (active) {
    AudioManager::PlaySoundStatic(kShowSound);
    if (BoardSelectWorldMap* board = boardSelectWorldMap.get()) board->SetBackGroudColor(ColorBg, ColorCam);
    if (lock) lock->PlayLock();
  } else if (lock) {
    lock->PlayIdle();
  }
}

void SelectWorldItem::Unlock() { startRoutine(PlayUnlock()); }

// Shows the lock, waits 0.5 s, plays its opening and hides it 1.1 s later, about 1.6 s in all. The
// lock is looked up again after the wait because it may have gone meanwhile.
eng::Routine SelectWorldItem::PlayUnlock() {
  co_await eng::endOfFrame();
  if (LockSkeleton* lock = LockAnim.get()) lock->PlayLock();
  setActive(Lock, true);
  co_await eng::waitSeconds(0.5);
  if (LockSkeleton* lock = LockAnim.get()) lock->PlayUnlock();
  co_await eng::waitSeconds(1.1);
  setActive(Lock, false);
}

// ---------------------------------------------------------------- world list

void BoardSelectWorldMap::awake() {
  // A snap set beforehand is kept; the search is only the fallback.
  if (!snap) snap = gameObject().getComponentInChildren<ScrollRectSnap>(true);
  if (ScrollRectSnap* s = snap.get()) s->onCenter.add(this, &BoardSelectWorldMap::OnSnapCenter);
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &BoardSelectWorldMap::OnLoadinDone);
    // Remembers that there is something to remove, as the loader may be missing here.
    listening_ = true;
  }
}

void BoardSelectWorldMap::onDisable() {
  if (!listening_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &BoardSelectWorldMap::OnLoadinDone);
  listening_ = false;
}

// Takes the same way out as disabling; the flag turns the second call into nothing.
void BoardSelectWorldMap::onDestroy() { onDisable(); }

void BoardSelectWorldMap::start() {
  if (!cameraColor) cameraColor = eng::Camera::main();
  for (const auto& h : selectWorldItems)
    if (SelectWorldItem* i = h.get()) i->SetUp(*this);
  startRoutine(ViewCurrent());
}

// The first view waits for the end of the frame in which the board starts.
eng::Routine BoardSelectWorldMap::ViewCurrent() {
  co_await eng::endOfFrame();
  View(GetCurrentWorldIndex());
}

void BoardSelectWorldMap::Setup() {
  const ShowStageType type = _curentShowType();
  for (const auto& h : StageWorlds)
    if (WorldMap* w = h.get()) w->Setup(type);
}

void BoardSelectWorldMap::View(int worldIndex) {
  for (size_t i = 0; i < selectWorldItems.size(); ++i) {
    SelectWorldItem* it = selectWorldItems[i].get();
    if (!it) continue;
    // World numbers count from 1 and the list from 0: world 2 is the entry at i = 1. A number
    // beyond the list switches every item off and leaves the snap where it is.
    const bool centred = worldIndex == static_cast<int>(i) + 1;
    it->Active(centred);
    if (centred)
      if (ScrollRectSnap* s = snap.get()) s->SetItem(it->transform());
  }
}

void BoardSelectWorldMap::Select(int index) { View(index); }

// Switches the old item off before the new one on. A null or an object without a SelectWorldItem
// leaves no item current.
void BoardSelectWorldMap::OnSnapCenter(eng::SceneObject* centred) {
  SelectWorldItem* next = centred ? centred->getComponent<SelectWorldItem>() : nullptr;
  // The same item reported again must not replay its sound and animation.
  if (next == item.get()) return;
  if (SelectWorldItem* previous = item.get()) previous->Active(false);
  if (next) next->Active(true);
  item = next;
}

void BoardSelectWorldMap::SetBackGroudColor(eng::Color bgColor, eng::Color camColor) {
  if (eng::Camera* cam = cameraColor.get()) {
    // A quick change of worlds would otherwise leave two tweens writing the same colour; setTarget
    // below is what lets this call find the earlier one.
    eng::tween::killOf(*cam);
    // The tween can outlive the camera, so its callbacks hold a handle and do nothing once it is
    // gone.
    eng::Handle<eng::Camera> h(cam);
    eng::tween::to<eng::Color>(
        [h] { return h ? h->backgroundColor : eng::Color{}; },
        [h](eng::Color c) {
          if (eng::Camera* c2 = h.get()) c2->backgroundColor = c;
        },
        camColor, kColorSeconds)
        .setEase(eng::Ease::Linear)
        .setTarget(*cam);
  }
  // The glow fades by the same rules, independently of the camera; either may be missing.
  if (eng::Image* glow = GlowColor.get()) {
    eng::tween::killOf(*glow);
    eng::Handle<eng::Image> h(glow);
    eng::tween::to<eng::Color>(
        [h] { return h ? h->color : eng::Color{}; },
        [h](eng::Color c) {
          if (eng::Image* g = h.get()) g->color = c;
        },
        bgColor, kColorSeconds)
        .setEase(eng::Ease::Linear)
        .setTarget(*glow);
  }
}

int BoardSelectWorldMap::GetCurrentWorldIndex() const { return WorldOfStage(GameDatas::StageCurrent()); }

void BoardSelectWorldMap::ShowUnlockNextStage(int stageLevel) {
  // Past the last world there is no path to grow.
  if (WorldMap* w = GetWorldMap(GetCurrentWorldIndex())) w->SetupUnlockNextStage(stageLevel);
}

// Takes a world number from 1. With three worlds, 3 gives the last entry, while 0 and 4 give null,
// as does an empty slot.
WorldMap* BoardSelectWorldMap::GetWorldMap(int worldIndex) const {
  if (worldIndex < 1 || worldIndex > static_cast<int>(StageWorlds.size())) return nullptr;
  return StageWorlds[static_cast<size_t>(worldIndex - 1)].get();
}

// 0 stands for no answer, whether the world or its last stage is missing.
int BoardSelectWorldMap::GetLastStageSelect(int worldIndex) const {
  const WorldMap* w = GetWorldMap(worldIndex);
  const StageTarget* last = w ? w->GetLastStage() : nullptr;
  return last ? last->stage : 0;
}

// ---------------------------------------------------------------- stage service

void LevelSelectManager::awake() {
  instance = this;
  if (!boardSelectWorldMap) boardSelectWorldMap = getComponent<BoardSelectWorldMap>();
}

void LevelSelectManager::onDestroy() {
  // If a newer manager has already taken over, its pointer must survive the old one's destruction.
  if (instance == this) instance = nullptr;
}

// A stage without map data ends in a notice, so the popup is not opened for it.
void LevelSelectManager::SelectStage(StageTarget& target) {
  if (!ResourcesData::GetMapDatabases(target.stage)) {
    NotificationManager::PushNotice(kComingSoon);
    return;
  }
  // The cast makes the std::any hold exactly an int; reading it back as another type would fail.
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupSelectStage>(std::any(int(target.stage)));
}

void LevelSelectManager::SetupUnlockNextStage(int stageLevel) {
#ifdef VARDEL_DEV
  eng::log::info("LevelSelectManager");
#endif
  if (BoardSelectWorldMap* board = boardSelectWorldMap.get()) board->ShowUnlockNextStage(stageLevel);
}

// Searches the current world map alone, so a stage of another world gives null even though it
// exists.
StageTarget* LevelSelectManager::GetStageTarget(int stage) const {
  const WorldMap* w = _curentWorldMap.get();
  if (!w) return nullptr;
  for (StageTarget* t : w->GetStages())
    if (t->stage == stage) return t;
  return nullptr;
}
