/*
 * Runs the stage side of the stage popup, from the stars saved for a stage to the rewards on show.
 * Setup first lets each difficulty item work out whether it is open, then selects one; SelectLevel
 * is the single path for both that choice and the player's clicks. It stores the level in
 * GameSetup, hands the gifts to RewardTable and moves the highlight. RewardTable adds its cells
 * over several frames under a full cover, and FillMask then sweeps the cover away.
 */
#include "menu/stage/MapInfomation.h"

#include <algorithm>

#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "menu/stage/PopupSelectStage.h"

using language::LanguageManager;

namespace {

// An empty handle is skipped, so optional parts need no check at the call. A scene object is
// switched directly, a component through the object it sits on.
template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if constexpr (std::is_same_v<T, eng::SceneObject>) {
    if (T* o = h.get()) o->setActive(shown);
  } else {
    if (T* c = h.get()) c->gameObject().setActive(shown);
  }
}

// The difficulty whose three stars open `level`; normal needs none.
bool levelBelow(GameLevel level, GameLevel& below) {
  // When this returns false for normal, `below` is left untouched, so the caller has to give it a
  // value first.
  switch (level) {
    case GameLevel::normal: return false;
    case GameLevel::hard: below = GameLevel::normal; return true;
    case GameLevel::veryHard: below = GameLevel::hard; return true;
  }
  return false;
}

constexpr float kSelectedRise = 40;
constexpr float kSelectSeconds = 0.2f;
constexpr double kCellDelay = 0.02;
// Measured before speed is applied: at the default speed of 2 the sweep takes 0.25 seconds.
constexpr float kSweepLength = 0.5f;

}  // namespace

// ---- fill mask

void FillMask::ResetFill() {
  if (eng::Image* m = Mask.get()) m->setFillAmount(1);
}

void FillMask::Show() {
  // Done before the active check, so a mask that cannot run its routine is left covering instead
  // of half open.
  ResetFill();
  if (sweep_) stopRoutine(sweep_);
  sweep_ = {};
  if (!gameObject().activeInHierarchy()) return;
  sweep_ = startRoutine(Sweep());
}

eng::Routine FillMask::Sweep() {
  float elapsed = 0;
  while (elapsed < kSweepLength) {
    co_await eng::nextFrame();
    elapsed += eng::time().unscaledDeltaTime * speed;
    // The clamp catches the overshoot of the last frame. With 0.1 second frames at speed 2,
    // elapsed goes 0.2, 0.4, 0.6 and the fill 0.6, 0.2, 0.
    if (eng::Image* m = Mask.get()) m->setFillAmount(1 - std::clamp(elapsed / kSweepLength, 0.0f, 1.0f));
  }
  // Cleared at the end so that Sweeping() turns false and Show has no finished routine to stop.
  sweep_ = {};
}

// ---- rewards

void RewardTable::Setup(std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star) {
  // Old cells go back and a running fill is stopped first, so a quick change of difficulty cannot
  // mix two sets of gifts. An inactive table ends up empty and covered.
  for (auto& cell : pools) SceneObjectExtension::Despawn(cell);
  pools.clear();
  if (fill_) stopRoutine(fill_);
  fill_ = {};
  if (FillMask* m = Mask.get()) m->ResetFill();
  if (!gameObject().activeInHierarchy()) return;
  fill_ = startRoutine(Fill(std::move(gifts), std::move(gift3Star)));
}

eng::Routine RewardTable::Fill(std::vector<std::shared_ptr<Gift>> gifts, std::vector<std::shared_ptr<Gift>> gift3Star) {
  for (const auto& gift : gifts) {
    eng::SceneObject* parent = rewardItemParent.get();
    eng::SceneObject* cell =
        SceneObjectExtension::Spawn(rewardItemSource, eng::Vec3{}, parent ? &parent->transform() : nullptr);
    if (!cell) {
      eng::log::error("RewardTable: no reward cell to show the gift \"{}\" in", gift ? gift->name : std::string());
      // Breaks instead of returning, so the cover still opens over the cells made so far and
      // Filling() turns false.
      break;
    }
    pools.push_back(cell);
    // The very gift object, not an equal one, carries the mark.
    const bool oneTime = std::find(gift3Star.begin(), gift3Star.end(), gift) != gift3Star.end();
    if (auto* preview = cell->getComponent<GiftPreviewNormal>()) preview->Setup(gift, oneTime);
    // A centred row, spread as cells come.
    const float n = static_cast<float>(pools.size());
    // Each new cell shifts the earlier ones to keep the row centred: at a spacing of 140, two
    // cells stand at -70 and 70, three at -140, 0 and 140.
    for (size_t i = 0; i < pools.size(); ++i)
      if (eng::SceneObject* c = pools[i].get())
        eng::rectTransformOf(*c).setAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * cellSpacing, 0});
    co_await eng::waitRealSeconds(kCellDelay);
  }
  if (FillMask* m = Mask.get()) m->Show();
  fill_ = {};
}

// ---- difficulty item

void MapLevelItem::awake() { anim = getComponent<eng::Animator>(); }

void MapLevelItem::Setup(int stage) {
  GameLevel below = GameLevel::normal;
  const bool needsBelow = levelBelow(gameLevel, below);
  // Stars are read per difficulty. Two stars on normal keep hard locked, three open it, and the
  // notice then stays on hard until it has three of its own.
  const int prev = needsBelow ? GameDatas::GetStarsStage(stage, below) : 0;
  const int cur = GameDatas::GetStarsStage(stage, gameLevel);
  open = !needsBelow || prev >= 3;
  show(lockObj, !open);
  show(noticeObj, open && cur < 3);
  show(Icon, open);
  show(IconLock, !open);
}

void MapLevelItem::Select(bool value) {
  show(selectObj, value);
  show(text, value);
  // Setup must have run before, since `open` decides which of the two icons is visible and should
  // rise.
  eng::RectTransform* rising = open ? Icon.get() : IconLock.get();
  // Ends the earlier move, so that a fast change of selection does not leave two tweens pulling
  // the icon up and down.
  move_.kill();
  if (!rising) return;
  move_ = eng::tween::anchorMoveY(*rising, value ? kSelectedRise : 0.0f, kSelectSeconds)
              .setEase(eng::Ease::Linear)
              .setUnscaled();
}

void MapLevelItem::Ping() {
  if (eng::Animator* a = anim.get()) a->play("action");
}

void MapLevelItem::PingNotice() {
  if (eng::Animator* a = animNotice.get()) a->play("ping");
}

void MapLevelItem::OnClick() {
  if (MapInfomation* info = getComponentInParent<MapInfomation>()) info->SelectLevel(this);
}

// ---- stage side

void MapInfomation::awake() {
  boardSelectStage = getComponentInParent<PopupSelectStage>();
  std::vector<MapLevelItem*> items;
  // Inactive items are included, and child order is kept because GetLevelHighest depends on it.
  gameObject().getComponentsInChildren(items, true);
  levelItems.assign(items.begin(), items.end());
}

void MapInfomation::Setup(int value) {
  stage = value;
  mapDatabase = ResourcesData::GetMapDatabases(stage);
  for (auto& h : levelItems)
    if (MapLevelItem* item = h.get()) item->Setup(stage);
  // Must follow the loop above: the choice relies on the `open` flags just set for this stage.
  SelectLevelHighest();
  if (eng::Text* t = mapNameText.get())
    t->setText(mapDatabase ? mapDatabase->mapName() : FormatText(LanguageManager::GetText("stage"), stage));
}

MapLevelItem* MapInfomation::GetLevelHighest() const {
  // Returns the first open item, which is the highest only when the children are ordered from the
  // hardest down.
  for (const auto& h : levelItems)
    if (MapLevelItem* item = h.get(); item && item->open) return item;
  return nullptr;
}

void MapInfomation::SelectLevelHighest() {
  MapLevelItem* item = GetLevelHighest();
  if (!item) return;
  item->Ping();
  SelectLevel(item);
}

void MapInfomation::SelectLevel(MapLevelItem* item) {
  if (!item) return;
  // A locked difficulty is still selected and its rewards shown. It only sounds different and
  // pings the notice of the first open one; PopupSelectStage::Launch is what refuses to start it.
  if (item->open) {
    AudioManager::PlaySoundStatic("click_ui");
  } else {
    AudioManager::PlaySoundStatic("click_lock");
    if (MapLevelItem* first = GetLevelHighest()) first->PingNotice();
  }
  const GameLevel level = item->gameLevel;
  GameSetup::gameLevel = level;

  const int lives = GameSetup::GetHealthy(level) - GameSetup::GetHealthyFor2Star(level);
  if (eng::Text* t = mapDescribeText.get())
    t->setText(FormatText(LanguageManager::GetText("rules_normal_star"), TextIcon::star, lives));

  // A stage past the last one has no rewards to show (and no map).
  std::vector<std::shared_ptr<Gift>> gifts, gift3Star;
  if (mapDatabase) {
    if (auto rewards = ResourcesData::GetRewardsVictory(stage)) {
      gifts = rewards->GetGifts(level, 3, false);
      gift3Star = rewards->GetGiftsVictoriesOneTime(level);
      // One-time gifts are listed until the level has three stars. The same gift objects are
      // copied in, which lets RewardTable find and mark them by pointer.
      if (GameDatas::GetStarsStage(stage, level) <= 2) gifts.insert(gifts.end(), gift3Star.begin(), gift3Star.end());
    }
  }
  if (RewardTable* table = rewardTable.get()) table->Setup(std::move(gifts), std::move(gift3Star));

  // The old item is released before the new one is raised. When the same item is chosen twice,
  // this order leaves it selected.
  if (MapLevelItem* before = levelItem.get()) before->Select(false);
  item->Select(true);
  levelItem = item;
  if (FillMask* m = fillMask.get()) {
    m->ResetFill();
    m->Show();
  }
}
