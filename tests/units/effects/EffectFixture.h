#pragma once
// Units with the game's effect templates: the shipped EFFECT collection and
// the kinds' templates, definitions carried on an attack's object, a perk
// manager to own perks with, and enemy records for the immunities.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "battle/CollectionManager.h"
#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "units/UnitFixture.h"
#include "units/combat/PerkManager.h"
#include "units/effects/BuffEffects.h"
#include "units/effects/ControlEffects.h"
#include "units/effects/EffectTemplates.h"
#include "units/effects/HitEffects.h"

namespace effect_test {

struct Def {
  EffectType kind = EffectType::None;
  float value = 0;
  float life = 0;
  float gap = 1;
  float chance = 1;
};

class EffectWorld : public unit_test::UnitWorld {
 protected:
  EffectWorld() {
    CollectionManager::Unload();
    VardelCloudSetting::SetInstance(std::make_shared<VardelCloudSetting>());
    RegisterEffectTemplates(world.templates());
    perks = &world.createObject("PerkManager").addComponent<PerkManager>();
    carrier = &world.createObject("Attack");
    world.step(0.02);
  }
  ~EffectWorld() override {
    CollectionManager::Unload();
    VardelCloudSetting::SetInstance(nullptr);
  }

  // A unit standing still (no decisions), set up, with an optional body.
  BaseObject* unit(float hp = 100, bool enemy = true, const std::string& configName = "",
                   const char* skeleton = nullptr) {
    unit_test::UnitSpec desc;
    desc.hp = hp;
    desc.enemy = enemy;
    desc.skeletonJson = skeleton;
    BaseObject* u = spawn(desc);
    u->InputTest = true;
    u->ConfigName = configName;
    world.step(0.02);
    return u;
  }

  // A definition with these numbers, on the attack's object.
  BaseEffect* def(const Def& d) {
    BaseEffect* fx = AddEffectDefinition(*carrier, d.kind);
    fx->Value = d.value;
    fx->DurationLife = d.life;
    fx->gap = d.gap;
    fx->RatioBegin = d.chance;
    return fx;
  }

  static DamageData carrying(float value, std::initializer_list<BaseEffect*> effects,
                             DamageData::DamageType type = DamageData::DamageType::NONE) {
    DamageData d(value);
    d.TypeDamage = type;
    for (BaseEffect* fx : effects) d.Effects.emplace_back(fx);
    return d;
  }

  // Puts the effect on the unit with a hit of 0.
  static void apply(BaseObject* u, BaseEffect* definition) { u->Heath->UpdateHp(carrying(0, {definition})); }

  template <class T = BaseEffect>
  static T* running(BaseObject* u, EffectType kind) {
    return dynamic_cast<T*>(u->Heath->GetEffect(kind));
  }

  // An enemy record with these immunities, under `name` (an EnemyID name).
  void enemyRecord(EnemyID id, bool unChaos, bool unStun, bool unSlow, bool unFreeze) {
    auto r = std::make_shared<EnemyCloudData>();
    r->EnemyID = id;
    r->UnChaos = unChaos;
    r->UnStun = unStun;
    r->UnSlow = unSlow;
    r->UnFreeze = unFreeze;
    VardelCloudSetting::Instance().EnemiesCloud.push_back(r);
  }

  // Owns a perk with these base and per-level numbers at `level`.
  Perk* own(PerkID id, std::initializer_list<std::pair<ParameterPerk, float>> base,
            std::initializer_list<std::pair<ParameterPerk, float>> perLevel = {}, int level = 0, int levels = 3) {
    auto p = std::make_shared<PerkCloudData>();
    p->perkId = id;
    p->LevelMax = levels;
    for (const auto& [k, v] : base) p->ValueBase.FloatDatas.set(k, v);
    for (const auto& [k, v] : perLevel) p->ValueLevel.FloatDatas.set(k, v);
    return perks->OwnPerk(p, level);
  }

  PerkManager* perks = nullptr;
  eng::SceneObject* carrier = nullptr;
};

}  // namespace effect_test
