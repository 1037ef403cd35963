/*
 * Sends showers of icons flying from a place in the battle to a counter on the HUD and pays the
 * reward through a callback. The key, coin and soul methods choose icon, target and callback, then
 * go through Get, which starts a routine that spawns the icons. Whatever the number of icons, the
 * reward runs once, carried by the first.
 */
#include "battle/GameMotionItem.h"

#include <fmt/format.h>

#include <utility>

#include "battle/GamePlay_Data.h"
#include "battle/ItemGameMove.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/SceneObjectExtension.h"

void GameMotionItem::awake() {
  instance_ = this;
  maxKey = 3;
  KeyFull = foundationPrefs().getInt(kCurrentKeyTailent, 0) >= 3;
}

void GameMotionItem::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void GameMotionItem::Get(const eng::Template* item, eng::Transform* start, eng::Transform* target,
                         const std::string& /*icon*/, int TotalValue, std::function<void()> callBack) {
  onEnd = std::move(callBack);
  // Each flight keeps its own reward, so flights started together each pay.
  std::function<void()> reward = onEnd;
  // Without a start, an icon or a positive count nothing can fly, but the reward is still owed and
  // is paid here.
  if (!start || !item || TotalValue <= 0) {
    if (!item) eng::log::error("GameMotionItem: no icon template; the reward is paid without a flight");
    if (reward) reward();
    return;
  }
  // The position is copied and the target becomes a handle, because either object may be destroyed
  // while the routine is waiting.
  const eng::Vec3 p = start->position();
  startRoutine(GetItem(item, {p.x, p.y}, target, TotalValue, std::move(reward)));
}

eng::Routine GameMotionItem::GetItem(const eng::Template* item, eng::Vec2 p, eng::Handle<eng::Transform> target,
                                     int TotalValue, std::function<void()> reward) {
  eng::Random& rng = ItemGameMove::FlightRandom();
  // Icons leave kIconInterval apart in game time; a long frame lets out every
  // icon that is due, so the shower lasts the same at any frame rate.
  const double begun = eng::world().time().time;
  for (int i = 0; i < TotalValue; ++i) {
    // Due times count from the start of the shower, not from the previous icon, so late frames do
    // not add up.
    const double due = begun + i * static_cast<double>(kIconInterval);
    const double now = eng::world().time().time;
    if (due > now + 1e-6) co_await eng::waitSeconds(due - now);
    eng::SceneObject* o = SceneObjectExtension::Spawn(item, {p.x, p.y, 0}, &transform());
    ItemGameMove* icon = o ? o->getComponent<ItemGameMove>() : nullptr;
    if (reward) {
      if (icon) {
        icon->onEnd = std::move(reward);
      } else {
        eng::log::error("GameMotionItem: icon \"{}\" cannot fly; the reward is paid at once", item->name);
        reward();
      }
      // A moved-from function has no guaranteed state; emptying it makes sure that later icons
      // carry no reward.
      reward = nullptr;
    }
    if (icon) {
      const float a = rng.range(-range, range);
      const float b = rng.range(-range, range);
      icon->Move({p.x + a, p.y + b}, target.get(), 0);
    }
  }
}

void GameMotionItem::GetKey(eng::Transform* from, int TotalValue) {
  const int stage = GameSetup::stageSelect();
  // A stage gives its key once, while the wave counter stands at 3 and the set is not full.
  if (KeyFull || GamePlay_Data::WaveCurrent() != 3 || GameDatas::GetKeyLevel(stage)) return;
  GameDatas::setKeyLevel(stage, true);
  const int k = foundationPrefs().getInt(kCurrentKeyTailent, 0) + 1;
  // Saved before the flight, so a flight cut short does not lose the key. Landing only refreshes
  // the display and KeyFull, which turns true when k reaches 3.
  foundationPrefs().setInt(kCurrentKeyTailent, k);
  eng::Handle<GameMotionItem> self(this);
  Get(itemKey, from, keyRecTrans.get(), IconKey, TotalValue, [self, k] {
    if (GameMotionItemHooks::TailentUpdateKey) GameMotionItemHooks::TailentUpdateKey();
    if (GameMotionItem* me = self.get()) me->KeyFull = k >= me->maxKey;
  });
}

void GameMotionItem::GetCoin(eng::Transform* from, int TotalValue, int moneyValue) {
  Get(itemCoin, from, coinRecTrans.get(), IconCoin, TotalValue, [moneyValue] {
    // The battle data may be gone when the icon lands. The amount is paid whole: 5 icons worth 30
    // add 30, not 150.
    if (GamePlay_Data::Instance()) GamePlay_Data::ChangeMoney(moneyValue);
    if (GameMotionItemHooks::ShowEFXCoinGEt) GameMotionItemHooks::ShowEFXCoinGEt();
  });
}

void GameMotionItem::GetEFXCoin(eng::Transform* from, int TotalValue) {
  Get(itemCoin, from, coinRecTrans.get(), IconCoin, TotalValue, [] {
    if (GameMotionItemHooks::ShowEFXCoinGEt) GameMotionItemHooks::ShowEFXCoinGEt();
  });
}

void GameMotionItem::GetSoul(eng::Transform* from, int value) {
  // Souls are credited only once the key set is full.
  if (!KeyFull) return;
  auto credit = [value] {
    if (GameMotionItemHooks::SoulTailent) GameMotionItemHooks::SoulTailent(value);
  };
  // Past stage 5 the credit is immediate; up to 5 it waits for a single icon, whatever the value.
  if (GameSetup::stageSelect() > 5) {
    credit();
    return;
  }
  Get(itemSoul, from, keyRecTrans.get(), IconSoul, 1, credit);
}

void CoinPop::SetValue(int value) {
  if (eng::Text* t = countText.get()) t->setText(fmt::format("+{}", value));
}

#ifdef VARDEL_DEV
void BuffCoin::OnBuffCoin() { GamePlay_Data::ChangeMoney(1000); }
#endif
