/*
 * Checks a pet companion's life beside its hero: when it appears, how its health and damage are
 * worked out, its return after death, its walk back and its removal. The carry helper writes the
 * chosen pet into the static game data, and comeOut then spawns the hero and attaches the
 * companion, which draws on that data, so carry has to run first. The companion outlasts the pet
 * it holds, so the rebirth test asks Pet() again after the death. The last test leaves the
 * companion out and spawns every pet template directly.
 */
#include "units/pets/PetCompanion.h"

#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroEquipmentBonus.h"
#include "units/pets/PetTemplates.h"

namespace {

// A plain unit of the player's side stands in for Arden; the pet Arden
// carries comes out beside it.
class PetCompanionTest : public unit_test::UnitWorld {
 protected:
  PetCompanionTest() { RegisterPetTemplates(world.templates()); }
  void carry(PetID pet, int level) {
    GameDatas::UnlockPet(pet);
    GameDatas::SetPetLevel(pet, level);
    GameDatas::SetPetEquippedHero(HeroID::Arden, pet);
  }
  PetCompanion* comeOut(eng::Vec3 at = {0, 0, 0}) {
    unit_test::UnitSpec desc;
    desc.hp = 1000;
    hero = spawn(desc, at);
    hero->InputTest = true;  // stands where it is put
    PetCompanion* c = PetCompanion::Attach(*hero, HeroID::Arden);
    run(0.2f);
    return c;
  }
  static float hpOf(BaseObject& unit) { return unit.Heath->MaxHP; }
  // Damage is stored as a negative health change, so the sign is flipped to compare with positive
  // numbers.
  static float damageOf(BaseObject& unit) { return -unit.TypeAttacks.front()->damage.value; }

  BaseObject* hero = nullptr;
};

TEST_F(PetCompanionTest, AHeroWithoutAPetFightsAlone) {
  unit_test::UnitSpec desc;
  BaseObject* unit = spawn(desc);
  EXPECT_EQ(PetCompanion::Attach(*unit, HeroID::Arden), nullptr);
}

TEST_F(PetCompanionTest, ThePetComesOutBesideItsHeroWithItsNumbersAtItsLevel) {
  carry(PetID::angel, 3);
  PetCompanion* c = comeOut({2, 1, 0});
  ASSERT_TRUE(c);
  BaseObject* pet = c->Pet();
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->TeamID, 0);
  EXPECT_FALSE(pet->IsEnemy);
  // Level 3 is two levels above 1: 200 x (1 + 2 x 0.10) = 240, and for the damage 10 x (1 + 2 x
  // 0.05) = 11.
  EXPECT_FLOAT_EQ(hpOf(*pet), 240) << "200, +10 % a level above 1";
  EXPECT_FLOAT_EQ(damageOf(*pet), 11) << "10, +5 % a level above 1";
  EXPECT_FLOAT_EQ(pet->ConfigRangeAttack, 1.5f);
  EXPECT_FLOAT_EQ(pet->TimeAttack, 1.2f);
  EXPECT_LT(eng::Vec2::distance(pet->transform().position().xy(), hero->transform().position().xy()), 1.0f);
}

TEST_F(PetCompanionTest, TheHerosWornPetBonusesRaiseItsNumbers) {
  carry(PetID::servant, 1);
  auto arden = ResourcesData::GetHeroDatabase(HeroID::Arden);
  ASSERT_TRUE(arden);
  // A worn piece for each pet bonus, at rank 1 and level 1.
  arden->AddEquipment({EquipmentID::chickenThighs, 1, 1, true});
  arden->AddEquipment({EquipmentID::greenVegetables, 1, 1, true});
  PetCompanion* c = comeOut();
  ASSERT_TRUE(c && c->Pet());
  const EquipmentAbilities worn = WornEquipmentAbilities(HeroID::Arden);
  // With a bonus of zero the equalities below would hold even if worn pieces were ignored.
  ASSERT_GT(worn.increaseDamagePet, 0);
  ASSERT_GT(worn.increaseHpPet, 0);
  // At level 1 there is no growth by level, so 13 and 240 are this pet's plain numbers and only
  // the worn bonus scales them.
  EXPECT_FLOAT_EQ(damageOf(*c->Pet()), 13 * (1 + worn.increaseDamagePet));
  EXPECT_FLOAT_EQ(hpOf(*c->Pet()), 240 * (1 + worn.increaseHpPet));
}

TEST_F(PetCompanionTest, AFallenPetComesBackAfterItsRebirthTime) {
  carry(PetID::angel, 1);
  PetCompanion* c = comeOut();
  ASSERT_TRUE(c && c->Pet());
  eng::Handle<BaseObject> first(c->Pet());
  DamageData blow;
  blow.value = -100000;
  c->Pet()->Heath->UpdateHp(blow);
  run(0.1f);
  EXPECT_EQ(c->Pet(), nullptr) << "between lives";
  // About 9.7 s have passed since the blow after this run and 10.3 s after the next, so the two
  // checks close in on the 10 s from both sides.
  run(9.6f);
  EXPECT_EQ(c->Pet(), nullptr) << "back only after 10 s";
  run(0.6f);
  ASSERT_TRUE(c->Pet());
  EXPECT_NE(c->Pet(), first.get());
  EXPECT_FALSE(c->Pet()->IsDeath());
  EXPECT_FLOAT_EQ(c->Pet()->Heath->currentHP, 200) << "with all its health";
}

TEST_F(PetCompanionTest, AnIdlePetLeftBehindWalksBackToItsHero) {
  carry(PetID::angel, 1);
  PetCompanion* c = comeOut({0, 0, 0});
  ASSERT_TRUE(c && c->Pet());
  hero->transform().setPosition({4, 0, 0});
  run(4.0f);
  const float away = eng::Vec2::distance(c->Pet()->transform().position().xy(), hero->transform().position().xy());
  EXPECT_LT(away, PetCompanion::kFollowDistance) << "at its hero's side again";
}

TEST_F(PetCompanionTest, ThePetLeavesWithItsHero) {
  carry(PetID::angel, 1);
  PetCompanion* c = comeOut();
  ASSERT_TRUE(c && c->Pet());
  // Handles read as null once their object is destroyed, where raw pointers would dangle.
  eng::Handle<BaseObject> pet(c->Pet());
  eng::Handle<PetCompanion> companion(c);
  world.destroy(&hero->gameObject());
  run(0.5f);
  EXPECT_FALSE(pet.get());
  EXPECT_FALSE(companion.get());
}

TEST_F(PetCompanionTest, EveryPetKindHasABattleTemplateWithABody) {
  testing_support::LogCapture log;
  for (const auto& pet : ResourcesData::GetPetDatabases()) {
    SCOPED_TRACE(pet->name);
    const eng::Template* t = world.templates().find(pet->source);
    ASSERT_TRUE(t) << pet->source;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    ASSERT_TRUE(o);
    BaseObject* unit = o->getComponent<BaseObject>();
    ASSERT_TRUE(unit && unit->Animator);
    for (const char* anim : {"idle", "run", "attack", "die"}) EXPECT_GT(unit->Animator->GetAnimationDuration(anim), 0) << anim;
    world.destroy(o);
  }
  // The streamed front() is evaluated only when the check fails, so an empty list is never read.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
