/*
 * Checks the perk manager's static lookups against a perk owned directly at a given level, for
 * both sides, for a perk that is not owned, and after the manager itself is gone.
 */
#include <gtest/gtest.h>

#include "units/effects/EffectFixture.h"

namespace {

class PerkManagerTest : public effect_test::EffectWorld {};

TEST_F(PerkManagerTest, LookupsReadTheOwnedPerkAtItsLevelForThePlayersSideOnly) {
  // At level 2 the duration reads 2 + 2 x 0.5 = 3 and the damage ratio 0.2 + 2 x 0.1 = 0.4.
  own(PerkID::FireDominates, {{ParameterPerk::DurationLife, 2}, {ParameterPerk::RatioDamge, 0.2f}},
      {{ParameterPerk::DurationLife, 0.5f}, {ParameterPerk::RatioDamge, 0.1f}}, 2);
  struct Case {
    int team;
    PerkID perk;
    ParameterPerk p;
    float buff, base, level;
  } cases[] = {
      {0, PerkID::FireDominates, ParameterPerk::DurationLife, 3, 2, 0.5f},
      {0, PerkID::FireDominates, ParameterPerk::RatioDamge, 0.4f, 0.2f, 0.1f},
      {1, PerkID::FireDominates, ParameterPerk::DurationLife, 0, 2, 0.5f},  // perks serve side 0 alone
      {0, PerkID::FireSuper, ParameterPerk::Ratio, 0, 0, 0},                // not owned
  };
  for (const Case& c : cases) {
    const std::string what = std::string(ExtensionMethods::ToStringCached(c.perk)) + " team " + std::to_string(c.team);
    EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(c.team, c.perk, c.p), c.buff) << what;
    EXPECT_FLOAT_EQ(PerkManager::GetBasePerk(c.perk, c.p), c.base) << what;
    EXPECT_FLOAT_EQ(PerkManager::GetLevelPerk(c.perk, c.p), c.level) << what;
  }
  EXPECT_NE(PerkManager::GetPerk(PerkID::FireDominates), nullptr);
  EXPECT_EQ(PerkManager::GetPerk(PerkID::FireSuper), nullptr);
}

TEST_F(PerkManagerTest, AnOwnedPerkStaysWithinItsLevelsAndABattleWithoutManagerOwnsNothing) {
  // Level 7 is asked of a perk with three levels, so it is held at 2 and reads 0.02 + 2 x 0.01 =
  // 0.04.
  Perk* p = own(PerkID::FireSuper, {{ParameterPerk::Ratio, 0.02f}}, {{ParameterPerk::Ratio, 0.01f}}, 7, 3);
  EXPECT_EQ(p->currentLevel, 2);
  EXPECT_EQ(p->peakName, PerkID::FireSuper);
  EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(0, PerkID::FireSuper, ParameterPerk::Ratio), 0.04f);
  eng::world().destroy(&perks->gameObject());
  // One step follows the destroy before the instance is expected to be null. The fixture's perks
  // pointer must not be used from here on.
  world.step(0.02);
  EXPECT_EQ(PerkManager::Instance(), nullptr);
  EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(0, PerkID::FireSuper, ParameterPerk::Ratio), 0);
  EXPECT_EQ(PerkManager::GetPerk(PerkID::FireSuper), nullptr);
}

}  // namespace
