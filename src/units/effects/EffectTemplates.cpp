/*
 * Builds the object of each effect kind from three lookups keyed by the kind: its component class,
 * its starting numbers and its look. RegisterEffectTemplates stores one builder per kind under the
 * kind's name; the builder adds the component, copies the numbers in and hangs hidden sprites
 * below the object. Extra parts, such as the shield's animator or the one-shot bursts, are then
 * wired up according to the component's class. AddEffectDefinition shares the first two steps
 * only, so a definition has class and numbers but no visuals.
 */
#include "units/effects/EffectTemplates.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "foundation/ExtensionMethods.h"
#include "units/effects/BuffEffects.h"
#include "units/effects/ControlEffects.h"
#include "units/effects/HitEffects.h"

namespace {

constexpr int kEffectOrder = 7000;  // over the bodies, under the health bars
constexpr const char* kHealOneShot = "Healing_OneShot";
constexpr const char* kCritBurst = "CritHit_Burst";

// Our numbers for each kind: what a definition made by AddEffectDefinition
// carries, and the template's own until a definition overrides them.
struct Authored {
  // What it measures depends on the kind's class: Slow's 0.3 is a share of the configured speed,
  // while BuffArmor's 30 is added to the armour as it stands.
  float value = 0;
  float life = 0;  // seconds; 0 instant
  float gap = 1;   // seconds between ticks
  float chance = 1;
};

Authored authored(EffectType kind) {
  switch (kind) {
    case EffectType::Healing: return {25, 0, 1, 1};
    case EffectType::Burning: return {-6, 3, 1, 1};
    case EffectType::Freeze: return {0, 2, 1, 1};
    case EffectType::Slow: return {0.3f, 3, 1, 1};
    case EffectType::Glamour: return {0.25f, 5, 1, 1};
    case EffectType::Stun: return {0, 1.5f, 1, 1};
    case EffectType::Bind: return {0, 2, 1, 1};
    case EffectType::UnBind: return {0, 2, 1, 1};
    case EffectType::CritHit: return {0.5f, 0, 1, 0.2f};
    case EffectType::BuffArmor: return {30, 5, 1, 1};
    case EffectType::Chaos: return {0, 3, 0, 1};  // its idle handling runs every frame
    case EffectType::WindShield: return {0.3f, 6, 1, 1};
    case EffectType::CritNormal: return {0.5f, 0, 1, 0.2f};
    case EffectType::SpeedAtk: return {0.2f, 5, 1, 1};
    case EffectType::None: break;
  }
  // Reached for None, which gets value and life 0, gap and chance 1.
  return {};
}

BaseEffect* addKind(eng::SceneObject& o, EffectType kind) {
  switch (kind) {
    case EffectType::Healing: return &o.addComponent<HealingEffect>();
    case EffectType::Burning: return &o.addComponent<BurningEffect>();
    case EffectType::Freeze: return &o.addComponent<FreezeEffect>();
    case EffectType::Slow: return &o.addComponent<SlowEffect>();
    case EffectType::Glamour: return &o.addComponent<BuffAtk>();
    case EffectType::Stun: return &o.addComponent<StunEffect>();
    case EffectType::Bind:
    // Bind and UnBind share a class, as do the two critical hits; ConfigEffectName, set in
    // applyAuthored, is what tells them apart.
    case EffectType::UnBind: return &o.addComponent<DisableEffect>();
    case EffectType::CritHit:
    case EffectType::CritNormal: return &o.addComponent<CritHit>();
    case EffectType::BuffArmor: return &o.addComponent<BuffArmor>();
    case EffectType::Chaos: return &o.addComponent<ChaosEffect>();
    case EffectType::WindShield: return &o.addComponent<WindShield>();
    case EffectType::SpeedAtk: return &o.addComponent<BuffSpeedAtk>();
    case EffectType::None: break;
  }
  return nullptr;
}

// The look of a kind: a sprite, its size and where it sits on the body.
struct Look {
  // Null means that buildEffect adds no sprite child from this look.
  const char* sprite = nullptr;
  float scale = 1;
  eng::Vec3 offset;
  eng::Color color = eng::Color::white();
};

Look lookOf(EffectType kind) {
  switch (kind) {
    case EffectType::Healing: return {"effect_heal", 0.7f, {0, 0.2f, 0}};
    case EffectType::Burning: return {"effect_burn", 0.55f, {0, 0, 0}};
    case EffectType::Freeze: return {"effect_ice", 0.8f, {0, 0.05f, 0}};
    case EffectType::Slow: return {"effect_slow", 0.7f, {0, -0.2f, 0}};
    case EffectType::Glamour: return {"effect_buff_atk", 0.8f, {0, 0, 0}};
    case EffectType::Stun: return {"effect_stun", 0.6f, {0, 0.55f, 0}};
    case EffectType::Bind:
    case EffectType::UnBind: return {"effect_bind", 0.7f, {0, -0.1f, 0}};
    case EffectType::CritHit:
    case EffectType::CritNormal: return {};  // the burst shows instead
    case EffectType::BuffArmor: return {"effect_buff_armor", 0.8f, {0, 0, 0}};
    case EffectType::Chaos: return {"effect_chaos", 0.6f, {0, 0.55f, 0}};
    case EffectType::WindShield: return {};  // the shield is its look
    case EffectType::SpeedAtk: return {"effect_buff_speed", 0.8f, {0, 0, 0}};
    case EffectType::None: break;
  }
  return {};
}

eng::SceneObject& addSprite(eng::SceneObject& parent, const char* name, const Look& look, bool active) {
  auto& o = eng::world().createObject(name, &parent.transform());
  // Position and scale are local, so the sprite keeps its place on the effect object wherever that
  // object moves.
  o.transform().setLocalPosition(look.offset);
  o.transform().setLocalScale({look.scale, look.scale, 1});
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(look.sprite);
  sr.color = look.color;
  sr.setSortingOrder(kEffectOrder);
  if (!active) o.setActive(false);
  return o;
}

void applyAuthored(BaseEffect& fx, EffectType kind) {
  const Authored a = authored(kind);
  fx.ConfigEffectName = kind;
  fx.Value = a.value;
  fx.DurationLife = a.life;
  fx.gap = a.gap;
  fx.RatioBegin = a.chance;
}

// The shield bubble: idles, and pulses once at every blocked hit.
std::shared_ptr<const eng::AnimatorController> shieldController() {
  // Built at the first call and shared by every shield; it is handed out as const because a change
  // to its clips would show on all of them.
  static const auto controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimState idle;
    idle.name = "Idle";
    idle.clip.length = 1.2f;
    idle.clip.loop = true;
    // The last key sits at the clip's full length and equals the first, so the loop repeats
    // without a jump.
    idle.clip.curves.push_back({"", eng::AnimProperty::Scale, {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}, {}});
    eng::AnimState hit;
    hit.name = WindShield::kTakeDmgTrigger;
    hit.clip.length = 0.25f;
    hit.clip.curves.push_back({"", eng::AnimProperty::Scale, {{0, 1}, {0.08f, 1.25f}, {0.25f, 1}}, {}});
    c->states = {idle, hit};
    // The pulse state and its trigger use the same constant that WindShield::OnUsing fires, so all
    // three stay in step if it changes. The way back to Idle names no trigger.
    c->transitions = {{"", WindShield::kTakeDmgTrigger, WindShield::kTakeDmgTrigger},
                      {WindShield::kTakeDmgTrigger, "Idle", ""}};
    c->defaultState = "Idle";
    return c;
  }();
  return controller;
}

void buildEffect(eng::SceneObject& o, EffectType kind) {
  BaseEffect* fx = addKind(o, kind);
  if (!fx) return;
  applyAuthored(*fx, kind);
  const Look look = lookOf(kind);
  if (look.sprite) fx->VFX = &addSprite(o, "VFX", look, false);
  // The world's collection is searched here, while an effect is being built, so the one-shot
  // templates must be in that collection by then.
  eng::Templates& templates = eng::world().templates();
  if (auto* burn = dynamic_cast<BurningEffect*>(fx))
    burn->VFXSuper = &addSprite(o, "VFXSuper", {"effect_burn_super", 0.6f, {0, 0, 0}}, false);
  if (auto* heal = dynamic_cast<HealingEffect*>(fx)) {
    heal->FxOneShoot = templates.find(kHealOneShot);
    heal->TimeDestroy = 1;
  }
  if (auto* crit = dynamic_cast<CritHit*>(fx)) crit->fx = templates.find(kCritBurst);
  if (auto* shield = dynamic_cast<WindShield*>(fx)) {
    // The bubble is the look: shown while the shield runs.
    eng::SceneObject& bubble = addSprite(o, "VFX", {"effect_wind_shield", 0.7f, {0, 0.05f, 0}}, false);
    auto& animator = bubble.addComponent<eng::Animator>();
    animator.setController(shieldController());
    // lookOf gives this kind no sprite, so VFX was not set above. VFX and Shield refer to the same
    // bubble: one to show it, the other to pulse it.
    shield->VFX = &bubble;
    shield->Shield = &animator;
  }
}

void buildOneShot(eng::SceneObject& o, const char* sprite, float scale) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(sprite);
  // One step above the effect sprites, so a burst is not hidden behind them.
  sr.setSortingOrder(kEffectOrder + 1);
  o.transform().setLocalScale({scale, scale, 1});
}

}  // namespace

void RegisterEffectTemplates(eng::Templates& templates) {
  // Each name is looked up before it is added, so a second call on the same collection adds
  // nothing.
  if (!templates.find(kHealOneShot))
    templates.add(eng::Template(kHealOneShot, [](eng::SceneObject& o) { buildOneShot(o, "effect_heal_sparkle", 0.8f); }));
  if (!templates.find(kCritBurst))
    templates.add(eng::Template(kCritBurst, [](eng::SceneObject& o) { buildOneShot(o, "effect_crit", 0.8f); }));
  for (const auto& member : vardelEnumTable(EffectType{}).members) {
    const EffectType kind = member.value;
    if (kind == EffectType::None) continue;
    const std::string& name = ExtensionMethods::ToStringCached(kind);
    if (templates.find(name)) continue;
    // The kind is captured by value because the stored builder outlives this pass of the loop.
    templates.add(eng::Template(name, [kind](eng::SceneObject& o) { buildEffect(o, kind); }));
  }
}

BaseEffect* AddEffectDefinition(eng::SceneObject& owner, EffectType kind) {
  BaseEffect* fx = addKind(owner, kind);
  // The numbers are copied in once, so changes the caller makes afterwards stand. For None no
  // component is added and the owner stays as it was.
  if (fx) applyAuthored(*fx, kind);
  return fx;
}
