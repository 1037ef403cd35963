// What a hero's worn pieces do in battle: faster steps, less damage taken,
// a shorter revive, a chance to crit and a chance to stun.
#include <gtest/gtest.h>

#include <string>

#include "data/GameDatas.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroEquipmentBonus.h"
#include "units/heroes/HeroHeath.h"
#include "units/skills/SkillActiveController.h"

namespace {

// Spawns heroes whose set-up reads the pieces stored for Arden in GameDatas. A test therefore has
// to store the pieces first and then call spawnArden, or Init on a hero it already has.
class HeroEquipmentBonusTest : public unit_test::UnitWorld {
 protected:
  // Registers a template under a new name on each call, so one test can spawn several heroes.
  // Returns null when the spawn fails, which is why callers assert the result before using it.
  BaseObject* spawnArden() {
    const std::string name = "arden" + std::to_string(++spawned_);
    const eng::Template* t = world.templates().add(eng::Template(name, [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      o.addComponent<HeroHeath>();
      o.addComponent<MoveObject>();
      // Two attacks on one object, as some heroes carry them.
      auto& attackObj = eng::world().createObject("Attack", &o.transform());
      for (int i = 0; i < 2; ++i) unit.TypeAttacks.emplace_back(&attackObj.addComponent<BaseAttack>());
      o.addComponent<Setup_Hero>().heroID = HeroID::Arden;
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    if (!o) return nullptr;
    world.step(0.02);
    return o->getComponent<BaseObject>();
  }
  // Call it only once set-up has run: the cast throws if SetupData is not a Setup_Hero, and
  // _heroData is followed without a check.
  static const HeroCloudData& record(BaseObject& hero) { return *dynamic_cast<Setup_Hero&>(*hero.SetupData)._heroData; }
  // Adds up over all attacks of the hero, so an effect given once to each of Arden's two attacks
  // counts as 2.
  static int effectsNamed(BaseObject& hero, const std::string& name) {
    int n = 0;
    for (auto& a : hero.TypeAttacks)
      for (auto& fx : a->damage.Effects)
        if (fx && fx->gameObject().name() == name) ++n;
    return n;
  }
  int spawned_ = 0;
};

TEST_F(HeroEquipmentBonusTest, AReducedShareFoldsIntoTheDefenceThatDividesHits) {
  // The result solves 1 + d / 100 = (1 + defence / 100) / (1 - share). For 100 and 0.5 that is 2 /
  // 0.5 = 4, so d = 300. A share of 0.95 is held at 0.9, giving 900; a share of 1 would otherwise
  // divide by zero.
  struct Case {
    float defence, share, expected;
  } cases[] = {{0, 0, 0}, {0, 0.5f, 100}, {100, 0.5f, 300}, {20, 0.2f, 50}, {0, 0.95f, 900}};
  for (const Case& c : cases) {
    const float d = DefenceWithReduction(c.defence, c.share);
    EXPECT_NEAR(d, c.expected, 1e-3f) << c.defence << " " << c.share;
    // What gets through is (1 - share) of what got through.
    const float share = std::min(c.share, 0.9f);
    EXPECT_NEAR(100 / (1 + d * 0.01f), 100 / (1 + c.defence * 0.01f) * (1 - share), 1e-3f);
  }
}

TEST_F(HeroEquipmentBonusTest, OnlyWornPiecesActAndTheyActOnTheBattleHero) {
  // Spawned before any pieces are stored, this hero supplies the plain values that the equipped
  // one is measured against.
  BaseObject* bare = spawnArden();
  ASSERT_TRUE(bare);
  const HeroCloudData plain = record(*bare);
  const float plainSpeed = bare->Movement->ConfigSpeedMoving;
  EXPECT_EQ(effectsNamed(*bare, "EquipmentCrit"), 0);

  // In the products noted below, the second field gives a factor of 1 for 1 and 3 for 5, and the
  // third gives 1 for 1, 2 for 11 and 3.9 for 30.
  HeroEquipments pieces;
  pieces.add(0, {EquipmentID::shoes, 1, 1, true});   // +2 % speed
  pieces.add(1, {EquipmentID::armor, 5, 30, true});  // 3 x 3.9 x 1 % = 11.7 % less damage
  pieces.add(2, {EquipmentID::clock, 1, 11, true});  // 0.5 x 2 = 1 s sooner
  pieces.add(3, {EquipmentID::skull, 1, 1, true});   // 2 % crit
  pieces.add(4, {EquipmentID::stun, 1, 1, true});    // 0.7 % stun
  // If it counted, these shoes would add 2 % x 3 x 3.9 = 23.4 % speed, which the exact check for
  // 1.02 would catch.
  pieces.add(5, {EquipmentID::shoes, 5, 30, false}); // not worn: nothing
  GameDatas::SetEquipmentHero(HeroID::Arden, pieces);
  BaseObject* hero = spawnArden();
  ASSERT_TRUE(hero);
  EXPECT_FLOAT_EQ(hero->Movement->ConfigSpeedMoving, plainSpeed * 1.02f);
  // The armour piece acts on both defences with the same share; from a defence of 0 it would give
  // 100 / 0.883 - 100, about 13.25.
  EXPECT_FLOAT_EQ(hero->Heath->Armor, DefenceWithReduction(plain.armor, 0.117f));
  EXPECT_FLOAT_EQ(hero->Heath->MDef, DefenceWithReduction(plain.MDef, 0.117f));
  // The revive time stops at 0, however much the clock takes off.
  EXPECT_FLOAT_EQ(hero->Heath->TimeRevive, std::max(plain.timeReborn - 1.0f, 0.0f));
  EXPECT_EQ(effectsNamed(*hero, "EquipmentCrit"), 2);
  EXPECT_EQ(effectsNamed(*hero, "EquipmentStun"), 2);
  for (auto& a : hero->TypeAttacks)
    for (auto& fx : a->damage.Effects) {
      if (fx->gameObject().name() == "EquipmentCrit") {
        EXPECT_FLOAT_EQ(fx->RatioBegin, 0.02f);
        EXPECT_FLOAT_EQ(fx->Value, 1);
      }
      if (fx->gameObject().name() == "EquipmentStun") {
        EXPECT_FLOAT_EQ(fx->RatioBegin, 0.007f);
        EXPECT_FLOAT_EQ(fx->DurationLife, 1);
      }
    }
  // No ring or gold piece is among those worn, so both bonuses stay at zero.
  EXPECT_FLOAT_EQ(hero->Heath->DodgeChance, 0);
  EXPECT_FLOAT_EQ(hero->KillGoldBonus, 0);
  // Set up again (a second Init): the chances are set, not stacked.
  hero->SetupData->Init();
  // A set-up that appended its effects again would give 4 here.
  EXPECT_EQ(effectsNamed(*hero, "EquipmentCrit"), 2);
  EXPECT_EQ(effectsNamed(*hero, "EquipmentStun"), 2);
}

TEST_F(HeroEquipmentBonusTest, ARingLetsHitsMissAndAGoldPiecePaysMoreForTheHerosKills) {
  HeroEquipments pieces;
  pieces.add(0, {EquipmentID::ring, 2, 11, true});  // 1.5 x 2 x 2.5 % = 7.5 % of hits miss
  pieces.add(1, {EquipmentID::gold, 1, 1, true});   // 4 % more gold
  GameDatas::SetEquipmentHero(HeroID::Arden, pieces);
  BaseObject* hero = spawnArden();
  ASSERT_TRUE(hero);
  EXPECT_NEAR(hero->Heath->DodgeChance, 0.075f, 1e-6f);
  EXPECT_NEAR(hero->KillGoldBonus, 0.04f, 1e-6f);
  // Taken off before the next battle: the next set-up clears both.
  pieces.clear();
  GameDatas::SetEquipmentHero(HeroID::Arden, pieces);
  // The same hero still carries 0.075 and 0.04 from its first set-up, so Init has to write the
  // zeros itself; skipping pieces that are no longer there would leave the old bonuses in force.
  hero->SetupData->Init();
  EXPECT_FLOAT_EQ(hero->Heath->DodgeChance, 0);
  EXPECT_FLOAT_EQ(hero->KillGoldBonus, 0);
}

}  // namespace
