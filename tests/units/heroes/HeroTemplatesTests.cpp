#include "units/heroes/HeroTemplates.h"

#include <string>

#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "support/LogCapture.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/heroes/HeroHeath.h"
#include "units/skills/SkillActiveController.h"
#include "units/sounds/UnitSounds.h"

namespace {

class HeroTemplatesTest : public unit_test::UnitWorld {
 protected:
  HeroTemplatesTest() { RegisterHeroTemplates(world.templates()); }
};

// Every hero of the content tables spawns from the template its record
// names, set up from that record, with a body whose skeleton plays every
// animation the hero uses, a ghost that shows its return, two attacks
// (shots for heroes that fight from afar) and a voice. Nothing is missing
// from the assets.
TEST_F(HeroTemplatesTest, EveryHeroOfTheTablesSpawnsFromItsRecordsTemplate) {
  testing_support::LogCapture log;
  int heroes = 0;
  for (const auto& record : VardelCloudSetting::Instance().HeroesCloud) {
    ASSERT_TRUE(record);
    const std::string name = ExtensionMethods::ToStringCached(record->heroID);
    SCOPED_TRACE(name);
    ++heroes;
    const eng::Template* t = world.templates().find(record->Source);
    ASSERT_NE(t, nullptr) << record->Source;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    ASSERT_TRUE(o);
    world.step(0.02f);
    auto* unit = o->getComponent<BaseObject>();
    ASSERT_TRUE(unit && unit->SetupData && unit->SetupData->IsLoadData);
    EXPECT_EQ(dynamic_cast<Setup_Hero&>(*unit->SetupData).heroID, record->heroID);
    EXPECT_TRUE(o->compareTag("Hero"));
    auto* heath = dynamic_cast<HeroHeath*>(unit->Heath.get());
    ASSERT_TRUE(heath);
    EXPECT_FALSE(heath->isClearWhenDeath);
    EXPECT_FLOAT_EQ(heath->TimeRevive, record->timeReborn);
    EXPECT_GE(heath->MaxHP, record->maxHp);
    ASSERT_EQ(unit->TypeAttacks.size(), 2u);
    const bool ranged = record->range >= 2;
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_LE(unit->TypeAttacks[i]->damage.value, -record->NormalAttacks[i]) << "the record's damage and more";
      auto* shot = dynamic_cast<ProjectileAttack*>(unit->TypeAttacks[i].get());
      EXPECT_EQ(shot != nullptr, ranged);
      if (shot) {
        EXPECT_NE(shot->Projectile, nullptr);
      }
    }
    ASSERT_TRUE(unit->Animator);
    for (const char* anim : {"idle", "run", "attack", "die", "build", "attack_skill"})
      EXPECT_GT(unit->Animator->GetAnimationDuration(anim), 0) << anim;
    ASSERT_TRUE(heath->GhostAnim && heath->GhostObj);
    EXPECT_FALSE(heath->GhostObj->activeSelf());
    EXPECT_GT(heath->GhostAnim->GetAnimationDuration("idle"), 0);
    EXPECT_GT(heath->GhostAnim->GetAnimationDuration(HeroHeath::GhostRebornAnim), 0);
    EXPECT_TRUE(o->getComponent<HeroBackToPoint>());
    SkillActiveController* skill = dynamic_cast<Setup_Hero&>(*unit->SetupData).skillActive.get();
    ASSERT_TRUE(skill && skill->Hit());
    EXPECT_EQ(skill->CurrentStack(), record->stackSkill) << "charges full";
    auto* voice = o->getComponentInChildren<HeroSoundController>(true);
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->attackSounds.empty());
    EXPECT_FALSE(voice->attackSkillSounds.empty());
    EXPECT_FALSE(voice->dieSounds.empty());
  }
  EXPECT_GE(heroes, 16);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
