/*
 * Applies the perks tied to particular heroes. Each looks its hero up in Init and writes the
 * definition's numbers into attacks, effects, a skill or an escort. The timed ones also hit a
 * whole side through StrikeSide whenever their deadline passes, and the effects carried by the
 * damage record do the buffing or chilling. A perk whose hero is absent does not fail: it either
 * does nothing or strikes without a creator.
 */
#include "units/perks/HeroPerks.h"

#include <vector>

#include "battle/CollectionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BattleManager.h"
#include "units/combat/PerkManager.h"
#include "units/effects/EffectTemplates.h"
#include "units/effects/HitEffects.h"
#include "units/skills/SkillActiveController.h"
#include "units/special/ArdenArmyPassive.h"

// ---------------------------------------------------------------- heroes

namespace perk_heroes {

Setup_Hero* GetHero(HeroID id) {
  // ownerHero gives none for a perk without a definition; that must match nobody, even a set-up
  // whose heroID is none.
  if (id == HeroID::none) return nullptr;
  for (Setup_Hero* hero : eng::world().findObjectsOfType<Setup_Hero>(true))
    if (hero->heroID == id && !hero->isDestroying()) return hero;
  return nullptr;
}

BaseObject* HeroUnit(HeroID id) {
  Setup_Hero* hero = GetHero(id);
  if (!hero) return nullptr;
  if (BaseObject* unit = hero->BaseObject.get()) return unit;
  return hero->getComponent<BaseObject>();
}

BaseObject* FirstHero() {
  if (PerkManager* manager = PerkManager::Instance())
    for (HeroID id : manager->heroIDs)
      if (BaseObject* unit = HeroUnit(id)) return unit;
  for (Setup_Hero* hero : eng::world().findObjectsOfType<Setup_Hero>(true))
    if (!hero->isDestroying())
      if (BaseObject* unit = hero->getComponent<BaseObject>()) return unit;
  return nullptr;
}

}  // namespace perk_heroes

void StrikeSide(uint8_t team, const DamageData& record) {
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return;
  // A hit may take a unit out of the registry: the list as it stood.
  const std::vector<eng::Handle<HeathObject>> units = registry->heathObjectsInMap;
  // A handle whose unit was destroyed by an earlier hit resolves to null and is skipped, which a
  // copy of bare pointers could not tell.
  for (const auto& h : units) {
    HeathObject* heath = h.get();
    const BaseObject* unit = heath ? heath->BaseObject.get() : nullptr;
    if (!heath || heath->isDeath || !unit || unit->isDestroying() || unit->TeamID != team) continue;
    heath->UpdateHp(record);
  }
}

namespace {

std::string perkName(const Perk& perk) { return ExtensionMethods::ToStringCached(perk.peakName); }

HeroID ownerHero(const Perk& perk) {
  if (!perk.Config) return HeroID::none;
  return ExtensionMethods::ToEnum<HeroID>(perk.Config->Onwer);
}

}  // namespace

// ---------------------------------------------------------------- ArdenArmy

int ArdenArmy::units() const {
  // Base and step are cut to whole numbers separately, before the multiplication: 2 and 1 at
  // currentLevel 3 give 5 soldiers, while a step of 0.5 adds none at any level.
  return static_cast<int>(BaseValue(ParameterPerk::Quantity)) +
         static_cast<int>(LevelValue(ParameterPerk::Quantity)) * currentLevel;
}

void ArdenArmy::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  BaseObject* hero = perk_heroes::HeroUnit(HeroID::Arden);
  if (!hero) {
    // The perk stays owned without an escort; armyPassive remains empty and OnUpLevel then does
    // nothing.
    eng::log::warning("Perk {}: Arden is not in this battle; no escort", perkName(*this));
    return;
  }
  if (!Source) {
    eng::log::error("Perk {}: no escort template", perkName(*this));
    return;
  }
  eng::SceneObject* escort = SceneObjectExtension::Spawn(Source, hero->transform().position(), &hero->transform());
  ArdenArmyPassive* passive = escort ? escort->getComponent<ArdenArmyPassive>() : nullptr;
  if (!passive) {
    eng::log::error("Perk {}: the escort template carries no escort", perkName(*this));
    return;
  }
  armyPassive = passive;
  passive->BaseObject = hero;
  passive->Units = units();
  passive->Init();
}

void ArdenArmy::OnUpLevel() {
  ArdenArmyPassive* passive = armyPassive.get();
  if (!passive) return;
  // Units takes the whole new total, since currentLevel has already risen when UpLevel calls this.
  passive->Units = units();
  // The new soldier comes at once.
  passive->currentRateSpawm = passive->RateSpawm + 1;
}

// ---------------------------------------------------------------- ArdenSkill

void ArdenSkill::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  if (Setup_Hero* hero = perk_heroes::GetHero(ownerHero(*this))) {
    ::SkillActiveController* skill = hero->skillActive.get();
    // The set-up's own link comes first; otherwise its children are searched. The result is kept
    // so that each level-up can go straight to apply.
    if (!skill) skill = hero->gameObject().getComponentInChildren<::SkillActiveController>(true);
    SkillActiveController = skill;
  }
  apply();
}

void ArdenSkill::OnUpLevel() { apply(); }

// Both bonuses are assigned, not added, so applying them again at each level does not stack them.
void ArdenSkill::apply() {
  ::SkillActiveController* skill = SkillActiveController.get();
  if (!skill) return;
  if (BaseAttack* hit = skill->Hit()) hit->damage.valueBonus = ValueAtLevel(ParameterPerk::RatioDamge);
  // A negative number shortens the reload: RateReloadSkill 20 with a CDR of 0.25 gives -5.
  skill->BonusRateReloadSkill = ValueAtLevel(ParameterPerk::CDR) * -skill->RateReloadSkill;
}

// ---------------------------------------------------------------- MoonFangCrit

void MoonFangCrit::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  BaseObject* unit = perk_heroes::HeroUnit(HeroID::MoonFang);
  if (!unit) return;
  const std::string kind = ExtensionMethods::ToStringCached(EffectType::CritNormal);
  // Three sources in turn: the effect pool's template, the world's template of the same name and,
  // with neither, a bare object given the effect's definition.
  const eng::Template* crit = CollectionManager::Instance().TemplatesPool.GetTemplate(kind, TemplatesCollectionsType::EFFECT);
  if (!crit) crit = eng::world().templates().find(kind);
  // Each attack gets its own effect object as a child. Effects are appended, so a second Init
  // would give every attack a second crit.
  for (auto& h : unit->TypeAttacks) {
    BaseAttack* attack = h.get();
    if (!attack) continue;
    BaseEffect* fx = nullptr;
    if (crit) {
      eng::SceneObject& o = eng::world().instantiate(*crit, &attack->transform());
      o.transform().setLocalPosition({});
      fx = o.getComponent<CritHit>();
    } else {
      fx = AddEffectDefinition(eng::world().createObject(kind, &attack->transform()), EffectType::CritNormal);
    }
    if (!fx) continue;
    fx->Creator = unit;
    fx->Value = BaseValue(ParameterPerk::CritDamage);
    fx->RatioBegin = BaseValue(ParameterPerk::Ratio);
    attack->damage.Effects.emplace_back(fx);
  }
}

// ---------------------------------------------------------------- MoonFangFrozen

void MoonFangFrozen::Init(std::shared_ptr<const PerkCloudData> definition) {
  PerkTimer::Init(std::move(definition));
  BaseObject* unit = perk_heroes::HeroUnit(HeroID::MoonFang);
  if (::BaseAttack* strike = BaseAttack.get()) strike->damage.Creator = unit;
  if (BaseEffect* fx = effect.get()) {
    fx->Creator = unit;
    fx->Value = BaseValue(ParameterPerk::IncreasesRaio);
    fx->DurationLife = BaseValue(ParameterPerk::DurationEffect);
    fx->gap = fx->DurationLife + 1;
  }
}

void MoonFangFrozen::ApplyRunning() {
  if (FX) {
    eng::SceneObject* wave = SceneObjectExtension::SpawnLocal(FX, posFX, &transform());
    if (wave) SceneObjectExtension::DespawnDelay(wave, kFxSeconds);
  }
  // The strike waits in a routine while the timer goes on: the next wave is counted from this one,
  // not from its hit.
  startRoutine(strikeLater());
}

eng::Routine MoonFangFrozen::strikeLater() {
  co_await eng::waitSeconds(kStrikeDelay);
  // The handle is resolved only after the wait, as the attack may be gone by then.
  if (::BaseAttack* strike = BaseAttack.get()) StrikeSide(1, strike->damage);
}

// ---------------------------------------------------------------- RedDeathBuffSpeed

namespace {

// The source is null when the hero is not in the battle; the buff is still set up and the strikes
// go on without a creator.
void setUpBuff(Perk& perk, ::BaseAttack* strike, BaseEffect* buff, BaseObject* source) {
  if (strike) strike->damage.Creator = source;
  if (!buff) return;
  buff->Creator = source;
  buff->Value = perk.BaseValue(ParameterPerk::IncreasesRaio);
  buff->DurationLife = perk.BaseValue(ParameterPerk::DurationEffect);
  // Derived from DurationLife, so it has to be set after it: a life of 3 gives 4.
  buff->gap = buff->DurationLife + 1;
}

}  // namespace

void RedDeathBuffSpeed::Init(std::shared_ptr<const PerkCloudData> definition) {
  PerkTimer::Init(std::move(definition));
  setUpBuff(*this, BaseAttack.get(), BufArmor.get(), perk_heroes::HeroUnit(HeroID::RedDeath));
}

void RedDeathBuffSpeed::ApplyRunning() {
  if (::BaseAttack* strike = BaseAttack.get()) StrikeSide(0, strike->damage);
}

// ---------------------------------------------------------------- TimerApplyEffect

void TimerApplyEffect::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  Begin();
  TargetAtk = DurationAtk;
  setUpBuff(*this, BaseAttack.get(), BufArmor.get(), perk_heroes::HeroUnit(heroID));
}

void TimerApplyEffect::Running() {
  const double now = eng::time().time;
  if (TargetAtk > now) return;
  if (::BaseAttack* strike = BaseAttack.get()) StrikeSide(0, strike->damage);
  // Counted from this frame, not from the deadline: due at 30 and run at 30.2 with DurationAtk 10,
  // the next comes at 40.2, so late frames are not made up for in a burst.
  TargetAtk = now + DurationAtk;
}
