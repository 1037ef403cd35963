#include "units/heroes/HeroTemplates.h"

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/CollectionManager.h"
#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/PoolManager.h"
#include "support/LogCapture.h"
#include "units/ShippedSprites.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/heroes/HeroHeath.h"
#include "units/skills/SkillActiveController.h"
#include "units/skills/SkillVisualTemplates.h"
#include "units/sounds/UnitSounds.h"
#include "units/special/ArdenArmyPassive.h"
#include "units/towers/ArmyObject.h"

namespace {

class HeroTemplatesTest : public unit_test::UnitWorld {
 protected:
  HeroTemplatesTest() { RegisterHeroTemplates(world.templates()); }

  BaseObject* spawnHero(const HeroCloudData& record, eng::Vec3 at = {}) {
    const eng::Template* t = world.templates().find(record.Source);
    eng::SceneObject* o = t ? SceneObjectExtension::Spawn(t, at) : nullptr;
    world.step(0.02f);
    return o ? o->getComponent<BaseObject>() : nullptr;
  }
  static SkillActiveController* skillOf(BaseObject& hero) {
    return dynamic_cast<Setup_Hero&>(*hero.SetupData).skillActive.get();
  }
  // Steps until `done` holds, for at most `seconds`; whether it came.
  template <class F>
  bool runUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) {
      if (done()) return true;
      world.step(0.02f);
    }
    return done();
  }
};

TemplatesCollections shippedCollection() {
  std::ifstream in(std::string(VARDEL_TEST_DIR) + "/../assets/PrefabsCollections.json");
  EXPECT_TRUE(in.good());
  return in.good() ? TemplatesCollections::FromJson(Json::parse(in), "PrefabsCollections.json") : TemplatesCollections{};
}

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

// Every hero casts its own skill visual: the body's "attack_skill" marks the
// cast with its "skill" event and no "hit", so a hero fighting an enemy
// swings no normal blow during its cast, and the skill lands once on the
// enemy at the point; the visual then goes back to its pool. The heroes a
// player can pick each have a look of their own.
TEST_F(HeroTemplatesTest, EveryHeroCastsItsOwnVisualWithoutANormalSwingOnTheSide) {
  testing_support::LogCapture log;
  RegisterSkillVisualTemplates(world.templates());
  struct Shipped {
    TemplatesCollections kept = std::exchange(CollectionManager::Instance().TemplatesPool, shippedCollection());
    ~Shipped() { CollectionManager::Instance().TemplatesPool = kept; }
  } shipped;
  std::set<std::string> playableLooks;
  int playable = 0;
  for (const auto& record : VardelCloudSetting::Instance().HeroesCloud) {
    const std::string name = ExtensionMethods::ToStringCached(record->heroID);
    SCOPED_TRACE(name);
    // A sturdy enemy that stands still and never strikes back.
    unit_test::UnitSpec foe;
    foe.enemy = true;
    foe.moves = false;
    foe.hp = 100000;
    foe.range = 0.01f;
    BaseObject* enemy = spawn(foe, {0.6f, 0, 0});
    BaseObject* hero = spawnHero(*record);
    ASSERT_TRUE(hero && enemy);
    SkillActiveController* skill = skillOf(*hero);
    ASSERT_TRUE(skill && skill->Hit());
    const eng::Template* look = CollectionManager::Instance().TemplatesPool.GetTemplate(
        skill->_skillName, TemplatesCollectionsType::OTHER);
    ASSERT_NE(look, nullptr) << skill->_skillName;
    if (record->Playable) {
      ++playable;
      playableLooks.insert(skill->_skillName);
    }
    const eng::SkeletonAnimationData* cast =
        hero->Animator->Skeleton->skeletonData()->findAnimation(AnimatorForSkeleton::AnimAtkskill);
    ASSERT_TRUE(cast);
    std::vector<std::string> events;
    for (const auto& e : cast->events) events.push_back(e.name);
    EXPECT_EQ(events, std::vector<std::string>{SkillActiveController::kCastEvent});

    int swings = 0, skillHits = 0;
    hero->OnReadyAtk.add([&] { ++swings; });
    const float skillValue = skill->Hit()->damage.TotalValue();
    ASSERT_LT(skillValue, 0);
    enemy->Heath->OnTakeDmg.add([&](const DamageData& d) {
      if (d.TotalValue() <= 0.99f * skillValue) ++skillHits;
    });
    ASSERT_TRUE(runUntil([&] { return swings > 0; }, 6)) << "the hero fights the enemy";
    const int before = swings;
    skill->ActiveSkill(enemy->transform().position(), nullptr, nullptr);
    ASSERT_TRUE(skill->SkillRunning);
    ASSERT_TRUE(runUntil([&] { return !skill->SkillRunning; }, 3));
    EXPECT_EQ(swings, before) << "no normal blow during the cast";
    run(1.5f);
    EXPECT_EQ(skillHits, 1) << "the skill lands once";
    Pool* pool = PoolManager::Instance()->FindPool(look);
    ASSERT_TRUE(pool) << "made through the pool";
    EXPECT_EQ(pool->ActiveCount(), 0);
    world.destroy(&hero->gameObject());
    world.destroy(&enemy->gameObject());
    world.step(0.02f);
  }
  EXPECT_EQ(static_cast<int>(playableLooks.size()), playable) << "a look of its own for each";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The portrait and the skill icon every hero record names are sprites of
// the shipped sheets, for the battle's portraits and skill buttons.
TEST_F(HeroTemplatesTest, EveryHeroRecordsPortraitAndSkillIconAreSprites) {
  unit_test::ShippedSprites sprites;
  ASSERT_FALSE(VardelCloudSetting::Instance().HeroesCloud.empty());
  for (const auto& record : VardelCloudSetting::Instance().HeroesCloud) {
    SCOPED_TRACE(ExtensionMethods::ToStringCached(record->heroID));
    EXPECT_TRUE(sprites.has(record->Icon)) << record->Icon;
    EXPECT_TRUE(sprites.has(record->IconSkill)) << record->IconSkill;
  }
}

// Arden's escort as the perk puts it on him: its template rides on the hero
// and, once given the number of soldiers, rings him with fighting soldiers
// of the player's side that follow his move orders to their places.
TEST_F(HeroTemplatesTest, ArdensEscortRingsHimWithSoldiersThatFollowHisOrders) {
  testing_support::LogCapture log;
  auto record = VardelCloudSetting::Instance().GetHeroData("Arden");
  ASSERT_TRUE(record);
  BaseObject* arden = spawnHero(*record, {5, 5, 0});
  ASSERT_TRUE(arden);
  const eng::Template* t = world.templates().find(hero_templates::kArdenArmy);
  ASSERT_TRUE(t);
  eng::SceneObject* riding = SceneObjectExtension::Spawn(t, arden->transform().position(), &arden->transform());
  auto* army = riding ? riding->getComponent<ArdenArmyPassive>() : nullptr;
  ASSERT_TRUE(army && army->army);
  army->BaseObject = arden;
  army->Units = 2;
  army->Init();
  run(1.5f);
  std::vector<BaseObject*> soldiers;
  for (auto& entry : army->units)
    if (BaseObject* s = entry.first.get()) soldiers.push_back(s);
  ASSERT_EQ(soldiers.size(), 2u);
  for (BaseObject* s : soldiers) {
    EXPECT_EQ(s->TeamID, 0);
    EXPECT_FALSE(s->IsEnemy);
    EXPECT_FALSE(s->TypeAttacks.empty());
    EXPECT_GT(s->Heath->MaxHP, 0);
    EXPECT_FALSE(s->getComponent<ArmyObject>()) << "no barracks rally point to keep";
    auto* voice = s->gameObject().getComponentInChildren<ArmySoundController>(true);
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->attackSounds.empty());
    EXPECT_FALSE(voice->dieSounds.empty());
  }
  const eng::Vec2 to{8, 5};
  arden->getComponent<HeroBackToPoint>()->SetPivotTarget({to.x, to.y, 0});
  arden->Movement->ForceMoveToPosition(to, false, false);
  run(4);
  const std::vector<float> slotX{to.x - army->radius, to.x + army->radius};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(soldiers[i]->transform().position().x, slotX[i], 0.15f) << i;
    EXPECT_NEAR(soldiers[i]->transform().position().y, to.y, 0.15f) << i;
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
