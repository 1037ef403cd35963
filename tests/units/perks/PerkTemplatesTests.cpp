// Every perk of the shipped tables has its object template, carrying the
// kind that gives it its behaviour; the perks with a kind of their own are
// dealt.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "units/perks/ArmyPerks.h"
#include "units/perks/FieldPerks.h"
#include "units/perks/HeroPerks.h"
#include "units/perks/LegendaryPerk.h"
#include "units/perks/PerkFixture.h"
#include "units/perks/TowerPerks.h"

namespace {

using perk_test::PerkWorld;

class PerkTemplatesTest : public PerkWorld {};

struct Pairing {
  PerkID id;
  std::type_index kind;
};

const std::vector<Pairing>& kinds() {
  static const std::vector<Pairing> list{
      {PerkID::ArcherCrit, typeid(ArcherBuffCrit)},
      {PerkID::BombRange, typeid(BombRange)},
      {PerkID::BombRocket, typeid(BombRocket)},
      {PerkID::BombStun, typeid(BombStun)},
      {PerkID::ArmyBigger, typeid(ArmyBigger)},
      {PerkID::ArmyDodge, typeid(ArmyDodge)},
      {PerkID::ArmyFaster, typeid(ArmyFasterPerk)},
      {PerkID::ArdenArmy, typeid(ArdenArmy)},
      {PerkID::ArdenSkill, typeid(ArdenSkill)},
      {PerkID::MoonFangCrit, typeid(MoonFangCrit)},
      {PerkID::MoonFangFrozen, typeid(MoonFangFrozen)},
      {PerkID::RedDeath_BuffSpeedAtkAoe, typeid(RedDeathBuffSpeed)},
      {PerkID::Storm, typeid(StormPerk)},
      {PerkID::FireTitan, typeid(SummonFireTitanPerk)},
      {PerkID::EarnGold, typeid(EarnGold)},
      {PerkID::RainChicken, typeid(RainChicken)},
      {PerkID::Legendary, typeid(LegendaryPerk)},
  };
  return list;
}

std::type_index kindOf(PerkID id) {
  for (const Pairing& p : kinds())
    if (p.id == id) return p.kind;
  return typeid(Perk);  // read through its values
}

TEST_F(PerkTemplatesTest, EveryShippedPerkHasItsTemplateCarryingItsKind) {
  const VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  std::vector<std::shared_ptr<PerkCloudData>> all;
  for (const auto& [id, d] : cloud.perkBattleCloudDatas) all.push_back(d);
  for (const auto& [id, d] : cloud.perkLevelCloudDatas) all.push_back(d);
  ASSERT_EQ(all.size(), 61u);
  for (const auto& d : all) {
    const std::string name = ExtensionMethods::ToStringCached(d->perkId);
    SCOPED_TRACE(name);
    EXPECT_EQ(d->Source, PerkTemplateName(d->perkId));
    const eng::Template* t = world.templates().find(d->Source);
    ASSERT_NE(t, nullptr);
    eng::SceneObject& o = world.instantiate(*t, &perks->transform());
    Perk* perk = o.getComponent<Perk>();
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(std::type_index(typeid(*perk)), kindOf(d->perkId));
    world.destroy(&o);
  }
}

// Registering again keeps the first templates.
TEST_F(PerkTemplatesTest, RegisteringTwiceKeepsTheFirstTemplates) {
  const eng::Template* first = world.templates().find("Perk_Storm");
  RegisterPerkTemplates(world.templates());
  EXPECT_EQ(world.templates().find("Perk_Storm"), first);
}

// The tables deal every perk that has a kind of its own; the stun shell's
// Damage is written as the hit it is.
TEST_F(PerkTemplatesTest, ThePerksWithBehaviourAreDealtAndTheStunShellHurts) {
  for (const Pairing& p : kinds()) {
    auto d = shipped(p.id);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->CanUse) << ExtensionMethods::ToStringCached(p.id);
  }
  auto stun = shipped(PerkID::BombStun);
  EXPECT_FLOAT_EQ(stun->ValueBase.GetNumber(ParameterPerk::Damage), -30);
  EXPECT_FLOAT_EQ(stun->ValueLevel.GetNumber(ParameterPerk::Damage), -15);
}

}  // namespace
