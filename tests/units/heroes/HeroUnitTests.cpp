#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/combat/PerkManager.h"
#include "units/heroes/HeroBackToPoint.h"
#include "units/heroes/HeroHeath.h"
#include "units/skills/SkillActiveController.h"

namespace {

const char* kGhostJson = R"({"animations": {"idle": {"duration": 1}, "rebon": {"duration": 0.6}}})";

AnimatorForSkeleton& addAnimator(eng::SceneObject& o, const char* json, std::vector<const char*> loops,
                                 std::vector<const char*> once) {
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>();
  skeleton.state().setData(eng::SkeletonData::fromJson(o.name(), nlohmann::ordered_json::parse(json)));
  auto& anim = o.addComponent<AnimatorForSkeleton>();
  anim.Skeleton = &skeleton;
  for (const char* a : loops) anim.KeyAnims.set(a, true);
  for (const char* a : once) anim.KeyAnims.set(a, false);
  return anim;
}

// Heroes made as the battle makes them: a body skeleton and a ghost under
// the hero's object, its record named by its id.
class HeroUnitTest : public unit_test::UnitWorld {
 protected:
  static constexpr float kTemplateHp = 50;

  BaseObject* spawnHero(HeroID id, eng::Vec3 at = {}) {
    const std::string name = "hero" + std::to_string(++heroes_);
    const eng::Template* t = world.templates().add(eng::Template(name, [id](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      auto& heath = o.addComponent<HeroHeath>();
      heath.MaxHP = kTemplateHp;
      auto& move = o.addComponent<MoveObject>();
      auto& bodyObj = eng::world().createObject("Body", &o.transform());
      move.visual = &bodyObj.transform();
      unit.Animator = &addAnimator(bodyObj, unit_test::kBodyJson, {"idle", "run"}, {"attack", "die"});
      auto& ghostObj = eng::world().createObject("Ghost", &o.transform());
      heath.GhostObj = &ghostObj;
      heath.GhostAnim = &addAnimator(ghostObj, kGhostJson, {"idle"}, {"rebon"});
      auto& attack = o.addComponent<BaseAttack>();
      attack.damage.value = -1000;  // the template's value gives way to the record's
      unit.TypeAttacks.emplace_back(&attack);
      auto& hitObj = eng::world().createObject("SkillHit", &o.transform());
      auto& hit = hitObj.addComponent<BaseAttack>();
      hit.damage.value = -1000;
      auto& skill = o.addComponent<SkillActiveController>();
      skill.BaseObject = &unit;
      skill.hit = &hit;
      o.addComponent<Setup_Hero>().heroID = id;  // finds the skill on its own
      o.addComponent<HeroBackToPoint>().TimeCallBack = 2;
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    if (!o) return nullptr;
    world.step(0.02);
    return o->getComponent<BaseObject>();
  }

  static HeroHeath& heath(BaseObject& hero) { return *dynamic_cast<HeroHeath*>(hero.Heath.get()); }
  static const HeroCloudData& record(BaseObject& hero) {
    return *dynamic_cast<Setup_Hero&>(*hero.SetupData)._heroData;
  }
  static void kill(BaseObject& hero) { hero.Heath->UpdateHp(DamageData(-1e6f)); }
  static bool shown(const eng::Handle<eng::SceneObject>& o) { return o && o->activeSelf(); }
  static bool bodyShown(BaseObject& hero) { return hero.Animator->gameObject().activeSelf(); }

 private:
  int heroes_ = 0;
};

struct LevelCase {
  HeroID id;
  int level;
  float damageGain;  // the shipped gains per level
  float hpGain;
  float skillGain;
};

// Each level adds the record's gains: damage on every attack the record
// names, hit points on top of the template's and the record's.
TEST_F(HeroUnitTest, LevelGainsAddToTheRecordsAttacksAndHitPoints) {
  const std::vector<LevelCase> cases{
      {HeroID::Arden, 0, 2, 30, 8},          {HeroID::Arden, 1, 2, 30, 8},      {HeroID::Arden, 7, 2, 30, 8},
      {HeroID::fariosArcher, 3, 1.6f, 20, 7}, {HeroID::RedDeath, 12, 2.4f, 34, 9}};
  std::vector<HeroID> listed;
  UnitHooks::initAddHero = [&](HeroID id, Setup_Hero& hero) {
    EXPECT_EQ(hero.heroID, id);
    listed.push_back(id);
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(std::string(ExtensionMethods::ToStringCached(c.id)) + " level " + std::to_string(c.level));
    GameDatas::SetHeroLevel(c.id, c.level);
    BaseObject* hero = spawnHero(c.id);
    ASSERT_TRUE(hero);
    const HeroCloudData& r = record(*hero);
    ASSERT_FALSE(r.NormalAttacks.empty());
    // Whole gains are stored as integers, fractional ones as floats: both count.
    EXPECT_FLOAT_EQ(hero->TypeAttacks[0]->damage.value, -(r.NormalAttacks[0] + c.damageGain * c.level));
    EXPECT_FLOAT_EQ(hero->Heath->MaxHP, kTemplateHp + c.hpGain * c.level + r.maxHp);
    EXPECT_FLOAT_EQ(hero->Heath->currentHP, hero->Heath->TotalMaxHp());
    EXPECT_FLOAT_EQ(hero->Heath->TimeRevive, r.timeReborn);
    SkillActiveController* skill = dynamic_cast<Setup_Hero&>(*hero->SetupData).skillActive.get();
    ASSERT_TRUE(skill);
    EXPECT_FLOAT_EQ(skill->RateReloadSkill, r.timeLoadMainSkill);
    EXPECT_EQ(skill->Stack, r.stackSkill);
    EXPECT_EQ(skill->CurrentStack(), r.stackSkill);
    EXPECT_FLOAT_EQ(skill->Hit()->damage.value, -(r.damageSkill + c.skillGain * c.level));
    EXPECT_TRUE(hero->Heath->CanRevive);
    EXPECT_EQ(hero->ConfigName, ExtensionMethods::ToStringCached(c.id));
    EXPECT_TRUE(hero->gameObject().compareTag("Hero"));
    EXPECT_TRUE(hero->SetupData->IsLoadData);
  }
  EXPECT_EQ(listed.size(), cases.size()) << "each hero joins the hero manager once its set-up ran";
}

// Dead, the hero is a ghost for the record's revive time, then revives at
// full health; "rebon" plays on the ghost before the body returns. A second
// death restarts the countdown, even one during "rebon".
TEST_F(HeroUnitTest, ReviveCountdownRunsTheRecordsTimeAndRestartsOnEachDeath) {
  GameDatas::SetHeroLevel(HeroID::Arden, 0);
  BaseObject* hero = spawnHero(HeroID::Arden);
  ASSERT_TRUE(hero);
  HeroHeath& h = heath(*hero);
  const float reborn = record(*hero).timeReborn;
  ASSERT_GT(reborn, 1);
  EXPECT_FALSE(shown(h.GhostObj)) << "no ghost while alive";

  struct Step {
    const char* what;
    float reviveAfterRebon;  // seconds into "rebon" at which the hero dies again (<0: never)
  };
  for (const Step& s : {Step{"first death", -1}, Step{"death after a revive", -1}, Step{"death during rebon", 0.2f}}) {
    SCOPED_TRACE(s.what);
    kill(*hero);
    EXPECT_TRUE(h.isDeath);
    EXPECT_TRUE(shown(h.GhostObj));
    EXPECT_EQ(h.GhostAnim->CurrentAnim(), "idle");
    EXPECT_FALSE(bodyShown(*hero));
    EXPECT_NEAR(h.ReviveTimeLeft(), reborn, 0.03f);
    run(reborn - 0.3f);
    EXPECT_TRUE(h.isDeath) << "still counting down";
    EXPECT_NEAR(h.ReviveTimeLeft(), 0.3f, 0.05f);
    run(0.4f);
    EXPECT_FALSE(h.isDeath) << "revived once the countdown ended";
    EXPECT_FLOAT_EQ(h.currentHP, h.TotalMaxHp());
    EXPECT_FLOAT_EQ(h.ReviveTimeLeft(), 0);
    EXPECT_EQ(h.GhostAnim->CurrentAnim(), "rebon");
    EXPECT_TRUE(shown(h.GhostObj)) << "the ghost shows its revive";
    if (s.reviveAfterRebon >= 0) {
      run(s.reviveAfterRebon);
      kill(*hero);
      run(0.6f);
      EXPECT_TRUE(shown(h.GhostObj)) << "the end of the earlier revive does not hide the new ghost";
      EXPECT_FALSE(bodyShown(*hero));
      EXPECT_NEAR(h.ReviveTimeLeft(), reborn - 0.6f, 0.05f);
      continue;
    }
    run(0.7f);
    EXPECT_FALSE(shown(h.GhostObj));
    EXPECT_TRUE(bodyShown(*hero));
  }
}

// A ghost takes move orders: it walks where it is sent while dead; orders
// given before its death are dropped.
TEST_F(HeroUnitTest, TheGhostOfADeadHeroCanBeMoved) {
  BaseObject* hero = spawnHero(HeroID::Arden);
  ASSERT_TRUE(hero);
  hero->isForceSkill = true;
  hero->isForceDragSkill = true;
  kill(*hero);
  EXPECT_FALSE(hero->isForceSkill);
  EXPECT_FALSE(hero->isForceDragSkill);
  run(0.1f);
  // As map control orders it: the guard point follows, so the ghost stays.
  hero->getComponent<HeroBackToPoint>()->SetPivotTarget({2, 0, 0});
  hero->Movement->ForceMoveToPosition({2, 0}, false, true);
  EXPECT_TRUE(hero->Movement->IsMoving());
  run(3);
  EXPECT_TRUE(heath(*hero).isDeath);
  EXPECT_NEAR(hero->transform().position().x, 2, 0.15f);
}

// An idle hero walks back to its guard point once it has stood idle longer
// than its call-back time, once; any action in between starts the wait over.
TEST_F(HeroUnitTest, AnIdleHeroWalksBackToItsGuardPointAfterItsCallBackTime) {
  struct Case {
    const char* what;
    float busyAt;  // seconds into the wait at which the hero is busy for a frame (<0: never)
    float expectAfter;  // seconds from the start of the wait at which it walks back
  };
  const std::vector<Case> cases{{"idle all along", -1, 2}, {"busy after a second", 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseObject* hero = spawnHero(HeroID::Arden, {4, 0, 0});
    ASSERT_TRUE(hero);
    auto* back = hero->getComponent<HeroBackToPoint>();
    EXPECT_FLOAT_EQ(back->TargetPos.x, 4) << "guards where it was placed";
    const eng::Vec3 post = back->SetPivotTarget({1, 1, 0});
    EXPECT_FLOAT_EQ(post.x, 1) << "off the mesh the point is kept";
    back->ResetObj();
    if (c.busyAt >= 0) {
      run(c.busyAt);
      back->Object->_stateActionType = BaseObject::StateAction::Hunt;
      back->update();
      EXPECT_FLOAT_EQ(back->CurrentTimeCallBack, 0);
      back->Object->_stateActionType = BaseObject::StateAction::Idle;
    }
    run(c.expectAfter - std::max(c.busyAt, 0.f) - 0.1f);
    EXPECT_FALSE(back->isCallBacked);
    EXPECT_FALSE(hero->Movement->IsMoving());
    run(0.2f);
    EXPECT_TRUE(back->isCallBacked);
    EXPECT_TRUE(hero->Movement->IsMoving());
    run(4);
    EXPECT_NEAR(hero->transform().position().x, 1, 0.15f);
    EXPECT_NEAR(hero->transform().position().y, 1, 0.15f);
    SceneObjectExtension::Despawn(&hero->gameObject());
    world.step(0.02f);
  }
}

}  // namespace

namespace {

class HeroRegenTest : public HeroUnitTest {};

// Arden with the regeneration perk heals each tick even while hit, by the
// perk's share on top of the base one; without the perk, or another hero
// with it, heals only once hits have stopped for the gap.
TEST_F(HeroRegenTest, ArdensPerkHealsThroughHitsOthersWaitForTheGap) {
  auto& perks = world.createObject("PerkManager").addComponent<PerkManager>();
  auto definition = std::make_shared<PerkCloudData>();
  definition->perkId = PerkID::ArdenRegen;
  definition->ValueBase.FloatDatas.set(ParameterPerk::RegenHp, 0.01f);
  struct Case {
    HeroID id;
    bool perk;
    float healPerTick;  // share of MaxHP healed each tick while hit; 0: none
  };
  const std::vector<Case> cases{{HeroID::Arden, true, 0.014f}, {HeroID::Arden, false, 0}, {HeroID::Crogi, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ExtensionMethods::ToStringCached(c.id)) + (c.perk ? " with the perk" : " without"));
    perks.pool.clear();
    if (c.perk) {
      ASSERT_TRUE(perks.OwnPerk(definition, 0));
    }
    BaseObject* hero = spawnHero(c.id);
    ASSERT_TRUE(hero);
    HeroHeath& h = heath(*hero);
    h.isAutoRegenHp = true;
    h.GapToRegen = 3;
    h.RateRegen = 1;
    h.UpdateHp(DamageData(-h.MaxHP * 0.5f));
    // A light hit every half second for 3 s: within the gap all along.
    float healed = 0;
    for (int i = 0; i < 6; ++i) {
      const float before = h.currentHP;
      run(0.5f);
      healed += h.currentHP - before;
      h.UpdateHp(DamageData(-1));
    }
    const float ticks = healed / (c.healPerTick > 0 ? c.healPerTick * h.MaxHP : 1);
    if (c.healPerTick > 0) {
      EXPECT_NEAR(ticks, 3, 0.6f) << "about one tick a second";
    } else {
      EXPECT_FLOAT_EQ(healed, 0);
    }
    // Hits stop: after the gap every hero heals.
    const float before = h.currentHP;
    run(3.5f);
    EXPECT_GT(h.currentHP, before);
    SceneObjectExtension::Despawn(&hero->gameObject());
    world.step(0.02f);
  }
}

// The shipped regeneration perk heals Arden a share of his health each
// second on top of the base share: 0.4 % + 2 %.
TEST_F(HeroRegenTest, TheShippedPerkHealsArdenTwoPercentMoreEachSecond) {
  auto& perks = world.createObject("PerkManager").addComponent<PerkManager>();
  auto shipped = VardelCloudSetting::GetPerkCloudData(PerkID::ArdenRegen);
  ASSERT_TRUE(shipped);
  ASSERT_TRUE(perks.OwnPerk(shipped, 0));
  BaseObject* hero = spawnHero(HeroID::Arden);
  ASSERT_TRUE(hero);
  HeroHeath& h = heath(*hero);
  h.isAutoRegenHp = true;
  h.GapToRegen = 3;
  h.RateRegen = 1;
  h.UpdateHp(DamageData(-h.MaxHP * 0.5f));
  run(0.1f);  // the first tick
  const float before = h.currentHP;
  run(1.0f);
  EXPECT_NEAR((h.currentHP - before) / h.MaxHP, 0.024f, 1e-4f);
}

}  // namespace
