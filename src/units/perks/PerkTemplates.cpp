/*
 * Fills the template registry with a builder function for each perk object and for the battle
 * pieces the perks use. RegisterPerkTemplates registers the hero templates first, then the pieces,
 * then one template per perk id. A perk's builder adds the component for its id, sets its periods
 * and strikes, and looks up the pieces by name, so those names must be registered before a perk is
 * built. Damage and effects live on child objects made beside the perk component, which is handed
 * pointers to them. Small helpers for sprites, bars and strikes do the parts the builders share.
 */
#include "units/perks/PerkTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/HeathBar.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/effects/EffectTemplates.h"
#include "units/effects/HitEffects.h"
#include "units/heroes/HeroTemplates.h"
#include "units/perks/ArmyPerks.h"
#include "units/perks/FieldPerks.h"
#include "units/perks/FireZone.h"
#include "units/perks/HeroPerks.h"
#include "units/perks/LegendaryPerk.h"
#include "units/perks/TowerPerks.h"
#include "units/towers/TowerTemplates.h"

namespace names = perk_templates;

namespace {

constexpr int kGroundOrder = -20000;  // on the ground, under the units
constexpr int kFxOrder = 7000;        // over the bodies, under the health bars

// Our numbers for the perks' pieces.
constexpr float kStormPeriod = 4;       // seconds between two bolts
constexpr float kStormArea = 0;         // a bolt strikes its one enemy
constexpr float kFrostPeriod = 15;      // seconds between two frost waves
constexpr float kFrostDamage = 40;      // each wave's hit on every enemy
constexpr float kAuraPeriod = 12;       // seconds between two of RedDeath's rallies
constexpr float kChickenGap = 8;        // seconds between two drumsticks
constexpr float kChickenLife = 20;      // seconds an uneaten drumstick stays
constexpr float kLavaRadius = 0.8f;
constexpr float kLavaBurn = -4;         // every half second, for 2 s
constexpr float kShieldMargin = 1.5f;   // the shield outlasts the buff's stay on a soldier

// Makes a child of `parent` with one sprite on it. The offset and scale are local, so a scaled
// parent changes both on screen. The new object is returned so that a caller can reach its
// renderer, as addBar does for the value strip.
eng::SceneObject& sprite(eng::SceneObject& parent, const char* name, const char* spriteName, int order,
                         eng::Vec3 offset = {}, float scale = 1) {
  auto& o = eng::world().createObject(name, &parent.transform());
  o.transform().setLocalPosition(offset);
  o.transform().setLocalScale({scale, scale, 1});
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(spriteName);
  sr.setSortingOrder(order);
  return o;
}

// ---- the pieces

void buildDrumstick(eng::SceneObject& o) {
  // Lengths on this object are in the root's shrunken space: at a root scale of 0.2 the picture's
  // offset of 0.8 lifts it only 0.16 on the field, and its own scale of 1 / 0.2 = 5 brings it back
  // to full size.
  auto& item = o.addComponent<ChickenItem>();
  item.DrawOrderGroup = &o.addComponent<eng::SortingGroup>();
  // The perk sets the root's scale to 0.2 (mirrored half the time): the
  // picture is drawn at five times that.
  sprite(o, "Visual", "perk_drumstick", 0, {0, 0.8f, 0}, 1 / RainChicken::kScale);
}

// Lava affects walkers only. The burn is an effect component on a child object, and the pool's
// damage data refers to it. With a gap of 0.5 s over 2 s there is room for about four ticks of -4,
// so roughly 16 health. If no burn definition can be made, the pool is built without one.
void buildLavaPool(eng::SceneObject& o) {
  auto& lava = o.addComponent<LavalObject>();
  lava.XRange = kLavaRadius;
  lava.movingTypes = {MovingType::Walk};
  // Only the type of the entry hit is set here; its amount is not this builder's to choose.
  lava.DamageStart.TypeDamage = DamageData::DamageType::Magic;
  auto& holder = eng::world().createObject("Burning", &o.transform());
  if (BaseEffect* burn = AddEffectDefinition(holder, EffectType::Burning)) {
    burn->Value = kLavaBurn;
    burn->DurationLife = 2;
    burn->gap = 0.5f;
    lava.DamageBurnning.Effects.emplace_back(burn);
  }
  sprite(o, "Visual", "perk_lava_pool", kGroundOrder);
}

// A bar is three objects deep: a root at `height`, a "Visual" child at half scale with the
// background, and the value strip inside that. Orders 7100 and 7101 put the strip over its
// background and both over the perk effects at 7000.
HeathBar& addBar(eng::SceneObject& o, const char* name, const char* valueSprite, float height) {
  auto& barObj = eng::world().createObject(name, &o.transform());
  barObj.transform().setLocalPosition({0, height, 0});
  auto& bar = barObj.addComponent<HeathBar>();
  auto& look = eng::world().createObject("Visual", &barObj.transform());
  look.transform().setLocalScale({0.5f, 0.5f, 1});
  auto& back = look.addComponent<eng::SpriteRenderer>();
  back.setSprite("bar_back");
  back.setSortingOrder(7100);
  auto& value = sprite(look, "Value", valueSprite, 7101);
  bar.Visual = &look;
  bar.valueSprite = value.getComponent<eng::SpriteRenderer>();
  return bar;
}

// Starts from a complete foot soldier and overrides parts of it. BuildFootSoldier must run first,
// because the set-up, the attack and the "Visual" child looked up below come from it; a part it
// did not make is skipped and keeps no titan values.
void buildFireTitan(eng::SceneObject& o) {
  BuildFootSoldier(o, false);
  if (auto* setup = o.getComponent<Setup_Local>()) {
    // Writes into the record the soldier builder left in LocalData, so that record has to exist by
    // now.
    UnitCloudData& r = *setup->LocalData;
    r.VisualName = "FireTitan";
    r.maxHp = 1500;
    r.armor = 0.3f;
    r.MDef = 0.3f;
    r.speedMove = 1.2f;
    r.NormalAttacks = {45};
    r.range = 0.8f;
    r.rangeExtent = 2.2f;
    r.timeAttack = 1.2f;
    r.TypesTargetAtk = {MovingType::Walk};
    setup->avatar = "icon_perk_FireTitan";
  }
  if (auto* attack = o.getComponent<BaseAttack>()) {
    // Its fists burst over a small area.
    attack->IsAoe = true;
    // The splash radius of 0.6 is a separate number from the reach of 0.8 set above: the one says
    // how far a hit spreads, the other how close the titan must be.
    attack->RangeAoe = 0.6f;
    attack->damage.TypeDamage = DamageData::DamageType::Magic;
  }
  // Twice a soldier's size, in flames.
  if (eng::Transform* body = o.transform().find("Visual")) {
    // The flames hang under the scaled body, so their offset of 0.35 becomes 0.35 x 1.8 = 0.63.
    // The bars below hang on the root instead, and their heights of 1.45 and 1.65 are not scaled.
    body->setLocalScale({1.8f, 1.8f, 1});
    sprite(body->gameObject(), "Flames", "perk_titan_flames", -1, {0, 0.35f, 0}, 1);
  }
  // Over its head its health, and above it the time it has left (the
  // health module is handed its own bar: it would take the first found).
  HeathBar& health = addBar(o, "HeathBar", "bar_health", 1.45f);
  if (auto* heath = o.getComponent<HeathObject>()) heath->heathBar = &health;
  addBar(o, SummonFireTitanPerk::kBarName, "perk_titan_bar", 1.65f);
}

// The crit shot an archer tower gets; it flies as the tower's own arrows.
void buildArcherCritShot(eng::SceneObject& o) {
  // This is a blank that ArcherBuffCrit::AddCrit completes: it copies projectile, start point,
  // animation, damage type and area from the tower's normal attack and sets the weight. The
  // CritEffect sits on a child, where AddCrit searches for it.
  auto& attack = o.addComponent<ProjectileAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.damage.TypeDamage = DamageData::DamageType::Physics;
  auto& crit = eng::world().createObject("CritEffect", &o.transform());
  crit.addComponent<CritEffect>();
}

// ---- the perks

BaseAttack& strike(eng::SceneObject& o, float value, DamageData::DamageType type) {
  // The attack gets a child object of its own, so effects can be added next to it without touching
  // the perk's object. The override lists both walkers and flyers. Negative values are damage,
  // which is why the frost perk passes -40; the rally passes 0 and relies on the effect it
  // carries.
  auto& holder = eng::world().createObject("Strike", &o.transform());
  auto& attack = holder.addComponent<BaseAttack>();
  attack.damage.value = value;
  attack.damage.TypeDamage = type;
  attack.TargetsAtkMovingOverride = {MovingType::Walk, MovingType::Fly};
  return attack;
}

// Each case adds exactly one perk component, since the rest of the game handles the object through
// its Perk base. An id with no case of its own gets the plain Perk, so a new perk with behaviour
// needs a case here or it will only hold values.
void buildPerk(eng::SceneObject& o, PerkID id) {
  eng::Templates& templates = eng::world().templates();
  switch (id) {
    case PerkID::ArcherCrit: o.addComponent<ArcherBuffCrit>().AtkEffect = templates.find(names::kArcherCritShot); return;
    case PerkID::BombRange: o.addComponent<BombRange>(); return;
    case PerkID::BombRocket: o.addComponent<BombRocket>(); return;
    case PerkID::BombStun: o.addComponent<BombStun>(); return;
    case PerkID::ArmyBigger: o.addComponent<ArmyBigger>(); return;
    case PerkID::ArmyFaster: o.addComponent<ArmyFasterPerk>(); return;
    case PerkID::ArmyDodge: {
      auto& dodge = o.addComponent<ArmyDodge>();
      auto& holder = eng::world().createObject("WindShield", &o.transform());
      if (BaseEffect* shield = AddEffectDefinition(holder, EffectType::WindShield)) {
        // Reads the two intervals from the component just added, so their defaults decide the
        // length. With a check rate of 2 s and an interval of 0.5 s, say, the shield would last 2
        // + 0.5 + 1.5 = 4 s.
        shield->DurationLife = dodge.RateCheck + dodge.checkInterval + kShieldMargin;
        dodge.dataDmg.Effects.emplace_back(shield);
      }
      return;
    }
    case PerkID::ArdenArmy: o.addComponent<ArdenArmy>().Source = templates.find(hero_templates::kArdenArmy); return;
    case PerkID::ArdenSkill: o.addComponent<ArdenSkill>(); return;
    case PerkID::MoonFangCrit: o.addComponent<MoonFangCrit>(); return;
    case PerkID::MoonFangFrozen: {
      auto& frost = o.addComponent<MoonFangFrozen>();
      // The period has to be on the component before PerkTimer::Init is called, as it is a
      // property of the template and not of the perk's definition.
      frost.DurationAtk = kFrostPeriod;
      frost.FX = templates.find(names::kFrozenWave);
      frost.posFX = {2.5f, 0.5f, 0};
      BaseAttack& hit = strike(o, -kFrostDamage, DamageData::DamageType::Magic);
      frost.BaseAttack = &hit;
      if (BaseEffect* chill = AddEffectDefinition(hit.gameObject(), EffectType::Slow)) {
        // The perk and the hit refer to the same effect component, so a change made through the
        // perk's pointer also shows in what the hit applies.
        frost.effect = chill;
        hit.damage.Effects.emplace_back(chill);
      }
      return;
    }
    case PerkID::RedDeath_BuffSpeedAtkAoe: {
      auto& aura = o.addComponent<RedDeathBuffSpeed>();
      aura.DurationAtk = kAuraPeriod;
      BaseAttack& rally = strike(o, 0, DamageData::DamageType::NONE);
      aura.BaseAttack = &rally;
      if (BaseEffect* buff = AddEffectDefinition(rally.gameObject(), EffectType::SpeedAtk)) {
        // Shared in the same way as the frost perk's chill: one component, reached from the perk
        // and from the strike.
        aura.BufArmor = buff;
        rally.damage.Effects.emplace_back(buff);
      }
      return;
    }
    case PerkID::Storm: {
      auto& storm = o.addComponent<StormPerk>();
      storm.DurationAtk = kStormPeriod;
      storm.Fx = templates.find(names::kStormStrike);
      BaseAttack& bolt = strike(o, 0, DamageData::DamageType::Magic);
      // Splash follows from the constant: an area of 0 leaves it off, and any positive kStormArea
      // turns it on with that number as the radius.
      bolt.IsAoe = kStormArea > 0;
      bolt.RangeAoe = kStormArea;
      storm.BaseAttack = &bolt;
      return;
    }
    case PerkID::FireTitan: o.addComponent<SummonFireTitanPerk>().TestObj = templates.find(names::kFireTitan); return;
    case PerkID::EarnGold: o.addComponent<EarnGold>(); return;
    case PerkID::RainChicken: {
      auto& rain = o.addComponent<RainChicken>();
      rain.GapRate = kChickenGap;
      rain.TimeLife = kChickenLife;
      rain.ChickenObj = templates.find(names::kDrumstick);
      // Over the middle of the battlefield.
      rain.bounds = {{2.5f, 0.5f, 0}, {8, 3.5f, 0}};
      return;
    }
    case PerkID::Legendary: o.addComponent<LegendaryPerk>(); return;
    default: o.addComponent<Perk>(); return;  // read through its values
  }
}

// The first registration of a name wins, so repeated calls are harmless and a template put in
// earlier stays in force. `build` is a plain function pointer, which a lambda converts to only if
// it captures nothing; the perk loop below therefore registers its templates directly.
void add(eng::Templates& templates, const char* name, void (*build)(eng::SceneObject&)) {
  if (!templates.find(name)) templates.add(eng::Template(name, build));
}

}  // namespace

std::string PerkTemplateName(PerkID id) { return "Perk_" + ExtensionMethods::ToStringCached(id); }

void RegisterPerkTemplates(eng::Templates& templates) {
  // ArdenArmy looks up its escort by a hero template name, so those templates have to be there
  // when that perk is built.
  RegisterHeroTemplates(templates);  // Arden's escort
  add(templates, names::kDrumstick, &buildDrumstick);
  add(templates, names::kDrop, [](eng::SceneObject& o) { sprite(o, "Visual", "perk_drop_dust", kFxOrder); });
  add(templates, names::kRestoreHP,
      [](eng::SceneObject& o) { sprite(o, "Visual", "perk_restore_hp", kFxOrder, {0, 0.5f, 0}); });
  add(templates, names::kLavaPool, &buildLavaPool);
  // The bolt comes down onto the enemy's feet.
  add(templates, names::kStormStrike,
      [](eng::SceneObject& o) { sprite(o, "Visual", "perk_storm_strike", kFxOrder, {0, 1.6f, 0}); });
  // Order -19999, one above the lava pools, so a wave draws over them and still under the units.
  add(templates, names::kFrozenWave,
      [](eng::SceneObject& o) { sprite(o, "Visual", "perk_frozen_wave", kGroundOrder + 1, {}, 3); });
  add(templates, names::kFireTitan, &buildFireTitan);
  add(templates, names::kArcherCritShot, &buildArcherCritShot);
  // Covers the ids from 0 up to and including SnowMan. An id placed after SnowMan in the enum gets
  // no template unless this bound moves with it.
  for (int i = 0; i <= static_cast<int>(PerkID::SnowMan); ++i) {
    const auto id = static_cast<PerkID>(i);
    const std::string name = PerkTemplateName(id);
    // `id` is captured by value because the builder is kept beyond this turn of the loop, when the
    // local is gone.
    if (!templates.find(name)) templates.add(eng::Template(name, [id](eng::SceneObject& o) { buildPerk(o, id); }));
  }
}
