/*
 * Turns a granted reward into a stream of icons flying across the screen. The static pops find the
 * one registered effect and hand source, target, sprite and landing callback to Show, which starts
 * Volley; Volley then spawns IconMove icons over successive frames and gives them the stored
 * callback. UseAndFly sits on top: it pays gifts and picks a pop by gift type. Source and target
 * travel as handles, because either may be destroyed while a volley is still running.
 */
#include "menu/rewards/BonusIconEffect.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "data/Gift.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneObjectExtension.h"
#include "menu/rewards/IconMove.h"

namespace BE {

void BonusIconEffect::awake() {
  if (instance_.get() && instance_.get() != this) {
    // The first effect stays registered. The copy returns before it touches instance_ or marks
    // itself to survive scene loads.
    eng::world().destroy(&gameObject());
    return;
  }
  instance_ = this;
  eng::world().dontDestroyOnLoad(gameObject());
}

void BonusIconEffect::onDestroy() {
  // A destroyed copy was never registered, so this test keeps its end from clearing the effect
  // that is still in use.
  if (instance_.get() == this) instance_.reset();
}

float BonusIconEffect::unitPixels() const {
  const eng::Canvas* canvas = eng::canvasOf(transform());
  // With a canvas scale of 1.5 one flight unit is 150 pixels; without a canvas it is 100.
  return kUnitPixels * (canvas ? canvas->scaleFactor() : 1.0f);
}

void BonusIconEffect::Show(eng::Transform* start, eng::Transform* target, const std::string& icon,
                           std::function<void()> callBack) {
  onEnd = std::move(callBack);
  if (!start) {
    // Nowhere to fly from: the pop's end still runs once.
    eng::log::error("BonusIconEffect: a pop of \"{}\" has no source; nothing flies", icon);
    // The callback is copied to a local before it runs: it may start another pop, which assigns
    // onEnd and would otherwise replace the function while it executes.
    if (std::function<void()> end = onEnd) end();
    return;
  }
  // The start position is read now as well, so the volley has a place to fly from even if the
  // source goes before the first icon.
  startRoutine(Volley(start, start->position(), target, icon));
}

eng::Routine BonusIconEffect::Volley(eng::Handle<eng::Transform> source, eng::Vec3 start,
                                     eng::Handle<eng::Transform> target, std::string icon) {
  if (!iconMove) {
    eng::log::error("BonusIconEffect: no icon template; the pop of \"{}\" flies nothing", icon);
    if (std::function<void()> end = onEnd) end();
    co_return;
  }
  eng::Random& rng = FlightRandom();
  const float unit = unitPixels();
  for (int i = 0; i < countSeed; ++i) {
    // From where the source is now; from where it was if it has gone.
    if (eng::Transform* t = source.get()) start = t->position();
    // The scatter reaches half a unit either way on both axes: at 100 pixels per unit, up to 50
    // pixels from the source.
    const eng::Vec3 at{start.x + rng.range(-0.5f, 0.5f) * unit, start.y + rng.range(-0.5f, 0.5f) * unit, 0};
    eng::SceneObject* o = SceneObjectExtension::Spawn(iconMove, at, &transform());
    IconMove* move = o ? o->getComponent<IconMove>() : nullptr;
    if (!move) {
      eng::log::error("BonusIconEffect: template \"{}\" is not a flying icon", iconMove->name);
      if (o) SceneObjectExtension::Despawn(o);
      if (std::function<void()> end = onEnd) end();
      co_return;
    }
    // Callback, sprite, scale and unit size are set on every spawn, since a pooled icon can still
    // carry those of an earlier flight.
    move->onEnd = onEnd;
    move->SetIcon(icon);
    const float s = size.Draw(rng);
    o->transform().setLocalScale({s, s, s});
    const float a = static_cast<float>(rng.range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    // The curve's middle point lies on a circle around the spawn point. With radius 1, a unit of
    // 100 and an angle of 90 degrees it is 100 pixels along y.
    const eng::Vec2 mid{at.x + radius * unit * std::cos(a), at.y + radius * unit * std::sin(a)};
    move->unitSize = unit;
    // Started last, when the icon is fully set up. The target is looked up again for each icon,
    // and if it has gone the icon ends its flight at the middle point.
    move->Move(mid, target.get(), speedSeed.Draw(rng));
    co_await eng::nextFrame();
  }
}

void BonusIconEffect::show(const eng::Handle<eng::Transform>& t, bool on) {
  if (eng::Transform* tr = t.get()) tr->gameObject().setActive(on);
}

void BonusIconEffect::GemPop(eng::Transform* from) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  // The plate is hidden between pops, so it is switched on before the flight; the landing callback
  // of the two-argument form switches it off.
  show(e->gemTrans, true);
  GemPop(from, e->gemTrans.get());
}

void BonusIconEffect::GemPop(eng::Transform* from, eng::Transform* to) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  // Icons land many frames later, when the effect may be gone, so the callback keeps a handle and
  // checks it.
  eng::Handle<BonusIconEffect> self(e);
  e->Show(from, to, e->gemIcon, [self] {
    if (BonusIconEffect* me = self.get()) show(me->gemTrans, false);
    AudioManager::PlaySoundStatic("gem");
  });
}

void BonusIconEffect::CrystalPop(eng::Transform* from) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  show(e->crystalTrans, true);
  CrystalPop(from, e->crystalTrans.get());
}

void BonusIconEffect::CrystalPop(eng::Transform* from, eng::Transform* to) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  eng::Handle<BonusIconEffect> self(e);
  e->Show(from, to, e->crystalIcon, [self] {
    if (BonusIconEffect* me = self.get()) show(me->crystalTrans, false);
    AudioManager::PlaySoundStatic("crystal");
  });
}

void BonusIconEffect::VipPointPop(eng::Transform* from) {
  if (BonusIconEffect* e = Instance()) VipPointPop(from, e->vipPointTrans.get());
}

void BonusIconEffect::VipPointPop(eng::Transform* from, eng::Transform* to) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  e->Show(from, to, e->vipPointIcon, [] { AudioManager::PlaySoundStatic("battlePassPoint"); });
}

void BonusIconEffect::CoinPop(eng::Transform* from) {
  if (BonusIconEffect* e = Instance()) CoinPointPop(from, e->coinTrans.get());
}

void BonusIconEffect::CoinPointPop(eng::Transform* from, eng::Transform* to) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  e->Show(from, to, e->coinIcon, [] { AudioManager::PlaySoundStatic("collect_coin"); });
}

void BonusIconEffect::BattlePassPointPop(eng::Transform* /*from*/) {}

void BonusIconEffect::BattlePassPointPop(eng::Transform* from, eng::Transform* to) {
  BonusIconEffect* e = Instance();
  if (!e) return;
  e->Show(from, to, e->battlePassPointIcon, [] { AudioManager::PlaySoundStatic("battlePassPoint"); });
}

void BonusIconEffect::GiftPop(const Gift& /*gift*/) { eng::log::info("gift pop..."); }

void BonusIconEffect::UseAndFly(const std::vector<std::shared_ptr<Gift>>& gifts, eng::Transform* from) {
  for (const auto& gift : gifts) {
    if (!gift) continue;
    // Payment does not hang on the flight: with no effect object the gift is still used and the
    // pop simply returns.
    gift->Use();
    if (dynamic_cast<const GemGift*>(gift.get())) GemPop(from);
    else if (dynamic_cast<const CrystalGift*>(gift.get())) CrystalPop(from);
    else if (dynamic_cast<const BattlePassPointGift*>(gift.get())) BattlePassPointPop(from);
    else GiftPop(*gift);
  }
}

}  // namespace BE
