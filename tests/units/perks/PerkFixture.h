#pragma once
// A battlefield for the perks: the game's tower, hero, effect and perk
// templates, a map with build slots, a perk manager, and perks taken as the
// talent board takes a card (the shipped definitions), or made from their
// own template with a test's own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/UnitFixture.h"
#include "units/combat/PerkManager.h"
#include "units/effects/EffectTemplates.h"
#include "units/heroes/HeroTemplates.h"
#include "units/perks/PerkTemplates.h"
#include "units/towers/BaseTower.h"
#include "units/towers/TowerTemplates.h"

namespace perk_test {

class PerkWorld : public unit_test::UnitWorld {
 protected:
  static constexpr float kStep = 0.02f;

  PerkWorld() {
    world.time().fixedDeltaTime = kStep;
    RegisterTowerTemplates(world.templates());
    RegisterEffectTemplates(world.templates());
    RegisterPerkTemplates(world.templates());
    map = &world.createObject("Map").addComponent<Map>();
    perks = &world.createObject("PerkManager").addComponent<PerkManager>();
    world.step(kStep);
  }

  // A build slot of the map at `at`.
  BuildTower* slot(eng::Vec3 at = {}) {
    auto& o = world.createObject("BuildTower", &map->transform());
    o.transform().setPosition(at);
    auto* s = &o.addComponent<BuildTower>();
    s->PivotTarget = &world.createObject("PivotTarget", &o.transform()).transform();
    s->PivotSpawnArmy = &world.createObject("PivotSpawnArmy", &o.transform()).transform();
    map->buildTowerList.emplace_back(s);
    return s;
  }

  // The game's tower of that level name standing on `on` (a new slot when
  // none), set up on its first frame as the slot leaves it.
  BaseTower* tower(const std::string& level, BuildTower* on = nullptr) {
    if (!on) on = slot({static_cast<float>(map->buildTowerList.size()) * 3, 20, 0});
    const eng::Template* t = world.templates().find(level);
    EXPECT_NE(t, nullptr) << level;
    if (!t) return nullptr;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, on->transform().position());
    auto* tower = o->getComponent<BaseTower>();
    tower->Key = ExtensionMethods::ToStringCached(tower->ID);
    tower->ConfigName = level;
    tower->BuildTower = on;
    tower->Index = static_cast<int>(on->Towers.size());
    on->Towers.emplace_back(tower);
    world.step(kStep);
    return tower;
  }

  // The shipped definition of `id`.
  static std::shared_ptr<const PerkCloudData> shipped(PerkID id) {
    auto d = VardelCloudSetting::GetPerkCloudData(id);
    EXPECT_NE(d, nullptr) << ExtensionMethods::ToStringCached(id);
    return d;
  }

  // A definition of `id` with these numbers (floats), `levels` levels.
  static std::shared_ptr<const PerkCloudData> numbers(PerkID id,
                                                      std::initializer_list<std::pair<ParameterPerk, float>> base,
                                                      std::initializer_list<std::pair<ParameterPerk, float>> perLevel = {},
                                                      int levels = 3) {
    auto p = std::make_shared<PerkCloudData>();
    p->perkId = id;
    p->LevelMax = levels;
    p->Source = PerkTemplateName(id);
    for (const auto& [k, v] : base) p->ValueBase.FloatDatas.set(k, v);
    for (const auto& [k, v] : perLevel) p->ValueLevel.FloatDatas.set(k, v);
    return p;
  }

  // Takes the card of `definition`: the perk made from its template under
  // the manager and owned (unless one-shot), then `level` level-ups.
  template <class K = Perk>
  K* take(std::shared_ptr<const PerkCloudData> definition, int level = 0) {
    if (!definition) return nullptr;
    const eng::Template* t = world.templates().find(definition->Source);
    EXPECT_NE(t, nullptr) << definition->Source;
    if (!t) return nullptr;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {}, &perks->transform());
    Perk* perk = o->getComponent<Perk>();
    if (!definition->isPeakCanEarn) perks->pool.set(definition->perkId, eng::Handle<Perk>(perk));
    perk->Init(definition);
    for (int i = 0; i < level; ++i) perk->UpLevel();
    return dynamic_cast<K*>(perk);
  }
  // Takes the shipped card of `id` as the talent board does, `level` + 1
  // times: the perk made, then levelled. One-shot cards leave no perk owned:
  // the kind made by the last pick is returned.
  template <class K = Perk>
  K* take(PerkID id, int level = 0) {
    std::vector<Perk*> before;
    for (auto* p : world.findObjectsOfType<Perk>(true)) before.push_back(p);
    for (int i = 0; i <= level; ++i) perks->AddPerk(id);
    if (Perk* owned = PerkManager::GetPerk(id)) return dynamic_cast<K*>(owned);
    for (auto* p : world.findObjectsOfType<Perk>(true))
      if (p->peakName == id && std::find(before.begin(), before.end(), p) == before.end()) return dynamic_cast<K*>(p);
    return nullptr;
  }

  // An enemy standing still, without defence.
  BaseObject* enemy(eng::Vec3 at, float hp = 1000) {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.hp = hp;
    desc.moves = false;
    BaseObject* u = spawn(desc, at);
    u->InputTest = true;
    world.step(kStep);
    return u;
  }
  // A unit of the player's side standing still (a soldier).
  BaseObject* ally(eng::Vec3 at, float hp = 100) {
    unit_test::UnitSpec desc;
    desc.hp = hp;
    BaseObject* u = spawn(desc, at);
    u->InputTest = true;
    world.step(kStep);
    return u;
  }

  // The game's hero of that id, set up.
  BaseObject* hero(HeroID id, eng::Vec3 at = {0, -5, 0}) {
    const eng::Template* t = world.templates().find("Hero_" + ExtensionMethods::ToStringCached(id));
    EXPECT_NE(t, nullptr);
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    auto* unit = o->getComponent<BaseObject>();
    unit->InputTest = true;  // it stays where it is put and fights nobody
    world.step(kStep);
    return unit;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }
  void run(float seconds) { steps(static_cast<int>(seconds / kStep + 0.5f)); }
  double now() const { return world.time().time; }

  Map* map = nullptr;
  PerkManager* perks = nullptr;
};

}  // namespace perk_test
