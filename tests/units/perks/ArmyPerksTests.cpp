// The barracks perks with the shipped numbers: one soldier of each barracks
// carries the buff at a time, and it moves on every RateCheck seconds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "units/perks/ArmyPerks.h"
#include "units/perks/PerkFixture.h"
#include "units/towers/ArmyTower.h"

namespace {

using perk_test::PerkWorld;

class ArmyPerksTest : public PerkWorld {
 protected:
  ArmyPerksTest() {
    soldier = world.templates().add(eng::Template("PerkSoldier", [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      unit.ConfigRangeAttack = 0.6f;
      auto& heath = o.addComponent<HeathObject>();
      heath.MaxHP = 100;
      auto& move = o.addComponent<MoveObject>();
      move.visual = &eng::world().createObject("Visual", &o.transform()).transform();
      auto& attack = o.addComponent<BaseAttack>();
      attack.damage.value = -10;
      unit.TypeAttacks.emplace_back(&attack);
      auto& s = o.addComponent<ArmyObject>();
      s.WeaponObj.emplace_back(&eng::world().createObject("Weapon", &o.transform()).transform());
      s.WeaponObjVip.emplace_back(&eng::world().createObject("WeaponVip", &o.transform()).transform());
    }));
  }

  // A barracks of `units` soldiers on a slot of its own, its soldiers out.
  SpawnArmy* barracks(int units = 3) {
    BuildTower* s = slot({static_cast<float>(map->buildTowerList.size()) * 4, 0, 0});
    const std::string name = "PerkBarracks" + std::to_string(map->buildTowerList.size());
    const eng::Template* t = world.templates().add(eng::Template(name, [this, units](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.IsTower = true;
      auto& tower = o.addComponent<ArmyTower>();
      tower.ID = TowerID::trooper;
      auto& army = o.addComponent<SpawnArmy>();
      army.army = soldier;
      army.Units = units;
      army.RateSpawm = 1000;
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, s->transform().position());
    auto* tower = o->getComponent<ArmyTower>();
    tower->BuildTower = s;
    s->Towers.emplace_back(tower);
    auto* army = o->getComponent<SpawnArmy>();
    s->armies.emplace_back(army);
    if (units > 0) army->Init();
    run(1);
    return army;
  }

  static std::vector<ArmyObject*> soldiers(const SpawnArmy& army) {
    std::vector<ArmyObject*> out;
    for (auto& h : army.units)
      if (ArmyObject* s = h.get(); s && !s->isDestroying()) out.push_back(s);
    return out;
  }

  static int buffedLiving(const SpawnArmy& army) {
    int n = 0;
    for (ArmyObject* s : soldiers(army))
      if (!s->BaseObject->IsDeath() && s->BonusSizeWeapon > 0) ++n;
    return n;
  }

  const eng::Template* soldier = nullptr;
};

struct Kind {
  PerkID id;
  const char* name;
  // Whether the soldier carries the buff, and with which number.
  std::function<float(ArmyObject&)> buff;
  float level0, level2;
};

float bigger(ArmyObject& s) { return s.BaseObject->Heath->bonusMaxHp; }
float shield(ArmyObject& s) {
  BaseEffect* fx = s.BaseObject->Heath->GetEffect(EffectType::WindShield);
  return fx ? fx->Value : 0;
}
float weapon(ArmyObject& s) { return s.BaseObject->BonusDmg - s.ArmyDamage(); }

const Kind kKinds[] = {
    {PerkID::ArmyBigger, "ArmyBigger", &bigger, 0.2f, 0.4f},   // IncreasesRaio 0.2 + 0.1 a level
    {PerkID::ArmyDodge, "ArmyDodge", &shield, 0.15f, 0.25f},   // Ratio 0.15 + 0.05
    {PerkID::ArmyFaster, "ArmyFaster", &weapon, 0.15f, 0.25f},  // IncreasesRaio 0.15 + 0.05
};

int buffed(const std::vector<ArmyObject*>& list, const Kind& k) {
  int n = 0;
  for (ArmyObject* s : list)
    if (k.buff(*s) > 0) ++n;
  return n;
}

TEST_F(ArmyPerksTest, OneSoldierOfEveryBarracksCarriesTheBuffWithTheLevelsNumbers) {
  for (const Kind& k : kKinds) {
    for (int level : {0, 2}) {
      SCOPED_TRACE(std::string(k.name) + " level " + std::to_string(level));
      SpawnArmy* first = barracks();
      SpawnArmy* second = barracks();
      auto* perk = take<BarracksPerk>(k.id);
      ASSERT_NE(perk, nullptr);
      if (level > 0) {
        // The numbers are read at every look: a level-up shows once the
        // buff has moved on.
        for (int i = 0; i < level; ++i) perk->UpLevel();
        run(6.6f);
      }
      for (SpawnArmy* army : {first, second}) {
        const auto list = soldiers(*army);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(buffed(list, k), 1);
        for (ArmyObject* s : list) {
          if (k.buff(*s) > 0) {
            EXPECT_FLOAT_EQ(k.buff(*s), level == 0 ? k.level0 : k.level2);
          }
        }
      }
      ASSERT_EQ(perk->data.size(), 2u);
      if (level == 0) {
        EXPECT_NEAR(perk->data.begin()->second.timeTarget, now() + 6, 1e-6) << "RateCheck 6";
      }
      world.destroy(&perk->gameObject());
      for (SpawnArmy* army : {first, second}) army->DeUnit();
      map->buildTowerList.clear();
      steps(2);
    }
  }
}

// Size 0.1 of the body and of the weapon; 0.2 more hit points.
TEST_F(ArmyPerksTest, TheSizesGoWithTheBuff) {
  SpawnArmy* army = barracks(1);
  ArmyObject* s = soldiers(*army).front();
  take<ArmyBigger>(PerkID::ArmyBigger);
  EXPECT_FLOAT_EQ(s->BaseObject->Heath->sizeBonus, 0.1f);
  EXPECT_FLOAT_EQ(s->BaseObject->Heath->TotalMaxHp(), 120);
  EXPECT_FLOAT_EQ(s->BaseObject->transform().localScale().x, 1.1f);
  take<ArmyFasterPerk>(PerkID::ArmyFaster);
  EXPECT_FLOAT_EQ(s->BonusSizeWeapon, 0.1f);
  EXPECT_FLOAT_EQ(s->BaseObject->RangeAtkBonus, 0.6f * 0.1f);
}

// The buff stays RateCheck seconds, looked at every checkInterval; then it
// moves to a soldier picked at random, and the others carry nothing.
TEST_F(ArmyPerksTest, TheBuffMovesOnAfterRateCheckAndLeavesNoOtherSoldierBuffed) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    SpawnArmy* army = barracks();
    auto* perk = take<BarracksPerk>(k.id);
    const double first = perk->data.begin()->second.timeTarget;
    run(5.8f);
    EXPECT_DOUBLE_EQ(perk->data.begin()->second.timeTarget, first);
    run(0.8f);
    EXPECT_GT(perk->data.begin()->second.timeTarget, first + 5.9);
    for (int i = 0; i < 4; ++i) {
      run(6.5f);
      EXPECT_EQ(buffed(soldiers(*army), k), 1);
    }
    world.destroy(&perk->gameObject());
    army->DeUnit();
    map->buildTowerList.clear();
    steps(2);
  }
}

// The weapon perk's enlarged weapon stays on a fallen soldier (its health
// module clears what the other buffs gave); the perk takes nothing off it.
TEST_F(ArmyPerksTest, AFallenBuffedSoldierKeepsItsBuffAndANewOneIsBuffedOnceRateCheckIsOut) {
  SpawnArmy* army = barracks();
  take<ArmyFasterPerk>(PerkID::ArmyFaster);
  ArmyObject* carrier = nullptr;
  for (ArmyObject* s : soldiers(*army))
    if (s->BonusSizeWeapon > 0) carrier = s;
  ASSERT_NE(carrier, nullptr);
  eng::Handle<ArmyObject> fallen = carrier;
  carrier->BaseObject->Heath->UpdateHp(DamageData(-1000));
  ASSERT_TRUE(carrier->BaseObject->IsDeath());
  run(0.5f);
  EXPECT_FLOAT_EQ(carrier->BonusSizeWeapon, 0.1f);
  run(5.6f);
  EXPECT_EQ(buffedLiving(*army), 0) << "RateCheck 6 not yet over at the last look";
  run(0.6f);
  EXPECT_EQ(buffedLiving(*army), 1);
  if (ArmyObject* f = fallen.get(); f && f->gameObject().activeInHierarchy()) {
    EXPECT_FLOAT_EQ(f->BonusSizeWeapon, 0.1f);
  }
}

// An empty barracks: the bigger-soldier perk keeps its record (looked at
// again once RateCheck is out), the others look at it as new every pass.
TEST_F(ArmyPerksTest, AnEmptyBarracksIsRecordedOnlyByArmyBigger) {
  barracks(0);
  auto* big = take<BarracksPerk>(PerkID::ArmyBigger);
  auto* dodge = take<BarracksPerk>(PerkID::ArmyDodge);
  auto* faster = take<BarracksPerk>(PerkID::ArmyFaster);
  EXPECT_EQ(big->data.size(), 1u);
  EXPECT_DOUBLE_EQ(big->data.begin()->second.timeTarget, -1);
  EXPECT_TRUE(dodge->data.empty());
  EXPECT_TRUE(faster->data.empty());
}

}  // namespace
