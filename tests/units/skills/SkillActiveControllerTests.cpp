// A hero's active skill on a plain unit standing in for a hero: charges,
// the cast (immortal, standing, "attack_skill"), the visual placed at the
// point and its hit on the enemies there, the refund of a missing visual,
// the pooled visuals and the teleporting caster.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "battle/CollectionManager.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/PoolManager.h"
#include "support/LogCapture.h"
#include "units/skills/ObjectSkillActive.h"
#include "units/skills/SkillActiveController.h"
#include "units/skills/SkillVisualTemplates.h"
#include "units/special/TeleObject.h"
#include "../ShippedSprites.h"
#include "../UnitFixture.h"

namespace {

using unit_test::UnitSpec;

// "attack_skill" lasts 1 s and places the visual at 0.3 s.
const char* kHeroJson = R"({"animations": {"idle": {"duration": 1}, "run": {"duration": 1},
  "attack": {"duration": 2, "events": [{"name": "hit", "time": 0.5}]}, "die": {"duration": 0.8},
  "build": {"duration": 0.5}, "startTele": {"duration": 0.4}, "endTele": {"duration": 0.3},
  "attack_skill": {"duration": 1, "events": [{"name": "skill", "time": 0.3}]}}})";

// Fixture for the casts, with health as the main measure. Units start at 100 and one blow of the
// skill takes 30, so 70 on an enemy reads as one hit and 10 as three.
class SkillTest : public unit_test::UnitWorld {
 protected:
  SkillTest() {
    // A visual's name goes through two places: the world's registry holds the template itself, and
    // the collection lists the name under OTHER. SkillDrop is the visual a controller casts when
    // its _skillName is left alone.
    RegisterSkillVisualTemplates(world.templates());
    CollectionManager::Instance().TemplatesPool.Datas[TemplatesCollectionsType::OTHER].set("SkillDrop", "SkillDrop");
  }
  // The refund callback is static and may hold a lambda that refers to a test's local string, so
  // it is cleared before a later test can call it.
  ~SkillTest() override { SkillActiveController::onChargeRefunded = {}; }

  // Builds the caster and returns its skill ready to cast; C picks the controller type. The blow
  // is a component on a child object, handed to the skill through its hit field.
  template <class C = SkillActiveController>
  C* hero(int stack = 2, eng::Vec3 at = {}) {
    UnitSpec desc;
    desc.skeletonJson = kHeroJson;
    desc.range = 0.3f;
    BaseObject* unit = spawn(desc, at);
    unit->IDObject = "hero_test";
    unit->Animator->KeyAnims.set("attack_skill", false);
    auto& hitObj = eng::world().createObject("SkillHit", &unit->transform());
    auto& attack = hitObj.addComponent<BaseAttack>();
    attack.IsAoe = true;
    attack.RangeAoe = 1;
    // Damage is a signed change of health: -30 takes a full unit from 100 to 70.
    attack.damage.value = -30;
    auto& skill = unit->gameObject().addComponent<C>();
    skill.BaseObject = unit;
    skill.hit = &attack;
    skill.Stack = stack;
    skill.RateReloadSkill = 12;
    // Init comes after the fields are filled in. From then on CurrentStack starts at the value of
    // Stack, which is also the ceiling for later changes.
    skill.Init();
    world.step(0.02);
    return &skill;
  }
  // Stands where it is put, so its distance from the cast point stays as the test chose it; the
  // tiny range keeps it from reaching a caster units away.
  BaseObject* enemy(eng::Vec3 at) {
    UnitSpec desc;
    desc.enemy = true;
    desc.moves = false;
    desc.range = 0.01f;
    return spawn(desc, at);
  }
  // Casts and counts runs of the first callback. The pointer is captured, not the number, so the
  // caller's int has to outlive the cast: a teleporting caster runs the callback well after this
  // returns. Null means nobody counts.
  static void cast(SkillActiveController& s, eng::Vec3 at, int* done = nullptr) {
    s.ActiveSkill(at, [done](float) { if (done) ++*done; }, [] {});
  }
  // Takes a positive amount and negates it, so hurt(u, 50) asks for a change of -50; an immortal
  // unit stays at its old health.
  static void hurt(BaseObject& u, float amount) {
    DamageData d;
    d.value = -amount;
    u.Heath->UpdateHp(d);
  }
};

// The real collection from the assets folder. If the file can't be opened, the test is marked
// failed and an empty collection comes back, so the parser is not run on a bad stream.
TemplatesCollections shippedCollection() {
  std::ifstream in(std::string(VARDEL_TEST_DIR) + "/../assets/PrefabsCollections.json");
  EXPECT_TRUE(in.good());
  return in.good() ? TemplatesCollections::FromJson(Json::parse(in), "PrefabsCollections.json") : TemplatesCollections{};
}

// The default name is a plain string in code, and this ties it to the shipped data: it has to
// resolve to a template whose object carries a skill visual.
TEST_F(SkillTest, TheShippedCollectionNamesTheDefaultVisual) {
  const TemplatesCollections shipped = shippedCollection();
  const eng::Template* t = shipped.GetTemplate(SkillActiveController::kDefaultSkillName, TemplatesCollectionsType::OTHER);
  ASSERT_NE(t, nullptr);
  eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o->getComponent<ObjectSkillActiveBase>(), nullptr);
}

TEST_F(SkillTest, ChargesAreSpentAtOnceAndNeverPassTheMaximum) {
  SkillActiveController* s = hero(2);
  // Records the argument of each notice: whether a charge is left. Two accepted casts from 2
  // charges give true (1 left), then false (0 left).
  std::vector<bool> changes;
  s->OnChangeSkill.add([&](bool left) { changes.push_back(left); });
  EXPECT_EQ(s->CurrentStack(), 2);
  EXPECT_TRUE(s->IsCanAction());
  int done = 0;
  cast(*s, {3, 0, 0}, &done);
  EXPECT_EQ(s->CurrentStack(), 1) << "spent before the hit";
  EXPECT_EQ(done, 1);
  cast(*s, {3, 0, 0}, &done);
  EXPECT_EQ(s->CurrentStack(), 1) << "a cast while casting is ignored";
  EXPECT_EQ(done, 1);
  // A cast takes 1 s of animation plus 0.25 s, so 1.4 s is enough for the controller to accept the
  // next one.
  run(1.4f);
  EXPECT_FALSE(s->SkillRunning);
  cast(*s, {3, 0, 0}, &done);
  EXPECT_EQ(s->CurrentStack(), 0);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  run(1.4f);
  cast(*s, {3, 0, 0}, &done);
  EXPECT_EQ(done, 2) << "no charge left: ignored";
  EXPECT_FALSE(s->IsCanAction());
  // The reload of the panel and a refund can never stack past the maximum.
  s->CurrentStack(5);
  EXPECT_EQ(s->CurrentStack(), 2);
  s->CurrentStack(s->CurrentStack() + 1);
  EXPECT_EQ(s->CurrentStack(), 2);
  s->CurrentStack(-3);
  EXPECT_EQ(s->CurrentStack(), 0);
  // The bonus is added to the base time, so a negative one shortens the reload: 12 - 3 = 9.
  s->BonusRateReloadSkill = -3;
  EXPECT_FLOAT_EQ(s->TotalRateReloadSkill(), 9);
}

// On the cast's clock the visual is placed at 0.3 s and hits 0.2 s later, at 0.5 s; the hero is
// released at 1.25 s. The checks fall at 0, 0.2, 0.8 and 1.4 s, on either side of those moments.
TEST_F(SkillTest, TheCastHoldsTheHeroImmortalAndHitsTheEnemiesAtThePoint) {
  SkillActiveController* s = hero(1);
  BaseObject* near = enemy({3, 0, 0});
  BaseObject* far = enemy({6, 0, 0});
  BaseObject* h = s->BaseObject.get();
  // The z of the requested point is dropped: {3, 0, 5} becomes {3, 0, 0}, level with the units.
  cast(*s, {3, 0, 5});
  EXPECT_EQ(s->targetAtk, (eng::Vec3{3, 0, 0}));
  EXPECT_TRUE(h->isForceSkill);
  EXPECT_TRUE(h->Movement->IsStay);
  EXPECT_EQ(h->Animator->CurrentAnim(), "attack_skill");
  hurt(*h, 50);
  EXPECT_FLOAT_EQ(h->Heath->currentHP, 100) << "immortal from the request";
  run(0.2f);
  EXPECT_FLOAT_EQ(near->Heath->currentHP, 100) << "no hit before the visual's";
  run(0.6f);
  EXPECT_FLOAT_EQ(near->Heath->currentHP, 70);
  // The blow reaches 1 around x = 3, and this enemy stands 3 away from that point.
  EXPECT_FLOAT_EQ(far->Heath->currentHP, 100) << "outside the area";
  // At 0.8 s the skill has already hit but its animation is still running, so the hero must still
  // take no damage.
  hurt(*h, 50);
  EXPECT_FLOAT_EQ(h->Heath->currentHP, 100);
  run(0.6f);  // 1 s of animation + 0.25 s
  EXPECT_FALSE(s->SkillRunning);
  EXPECT_FALSE(h->isForceSkill);
  EXPECT_FALSE(h->Movement->IsStay);
  EXPECT_FALSE(h->Heath->Immortal);
  // The same 50 that was refused twice now lands, which shows that immortality really ended with
  // the cast and not just its flag.
  hurt(*h, 50);
  EXPECT_FLOAT_EQ(h->Heath->currentHP, 50);
  EXPECT_FLOAT_EQ(near->Heath->currentHP, 70) << "one hit per cast";
}

TEST_F(SkillTest, ADeadHeroCannotCast) {
  SkillActiveController* s = hero(2);
  // Far more than the 100 health the hero has. The request must then be refused before anything is
  // spent: no callback, and both charges kept.
  hurt(*s->BaseObject, 1000);
  int done = 0;
  cast(*s, {1, 0, 0}, &done);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(s->CurrentStack(), 2);
}

TEST_F(SkillTest, AMissingVisualGivesTheChargeBackAndEndsTheCast) {
  SkillActiveController* s = hero(2);
  // The name is in no collection, but that comes to light only when the animation's event asks for
  // the visual at 0.3 s. By then the charge has been spent, so it has to be handed back.
  s->_skillName = "NoSuchSkill";
  std::string refunded;
  SkillActiveController::onChargeRefunded = [&](const std::string& id) { refunded = id; };
  cast(*s, {2, 0, 0});
  EXPECT_EQ(s->CurrentStack(), 1);
  // Past the event at 0.3 s but well short of the usual 1.25 s: the cast is ended by the failure
  // itself, not by its normal timer.
  run(0.4f);
  EXPECT_EQ(s->CurrentStack(), 2);
  EXPECT_EQ(refunded, "hero_test");
  EXPECT_FALSE(s->SkillRunning);
  EXPECT_FALSE(s->BaseObject->Heath->Immortal);
  EXPECT_FALSE(s->BaseObject->isForceSkill);
}

// Three casts use up the three charges. The pool must serve them with one instance, and that
// instance must not keep the callback of an earlier cast.
TEST_F(SkillTest, VisualsReturnToTheirPoolAndAReusedOneCarriesNoOldHit) {
  SkillActiveController* s = hero(3);
  BaseObject* target = enemy({3, 0, 0});
  cast(*s, {3, 0, 0});
  run(0.4f);
  Pool* pool = PoolManager::Instance()->FindPool(world.templates().find("SkillDrop"));
  ASSERT_NE(pool, nullptr) << "made through the pool";
  eng::SceneObject* first = &s->curSkillActive->gameObject();
  EXPECT_EQ(pool->ActiveCount(), 1);
  // At 1.8 s the cast is over and the visual has gone back. The controller still refers to it,
  // which lets the test look at the idle instance.
  run(1.4f);
  EXPECT_EQ(pool->ActiveCount(), 0);
  EXPECT_EQ(pool->IdleCount(), 1);
  EXPECT_FALSE(s->curSkillActive->_actionActive) << "a returned visual forgets its hit";
  for (int i = 0; i < 2; ++i) {
    cast(*s, {3, 0, 0});
    run(1.6f);
  }
  EXPECT_EQ(&s->curSkillActive->gameObject(), first) << "the same instance again";
  EXPECT_EQ(pool->ActiveCount() + pool->IdleCount(), 1);
  // 100 - 3 x 30 = 10. A hit left over from an earlier cast would bring the health lower.
  EXPECT_FLOAT_EQ(target->Heath->currentHP, 10) << "three casts, three hits";
}

TEST_F(SkillTest, AHeroGoneBeforeItsVisualHitsLeavesNoHitBehind) {
  SkillActiveController* s = hero(1);
  BaseObject* target = enemy({3, 0, 0});
  cast(*s, {3, 0, 0});
  run(0.32f);  // the visual is placed; its hit is 0.2 s away
  ASSERT_TRUE(s->curSkillActive);
  // Copied out because the controller that holds it is destroyed next; s must not be used after
  // that. The visual is a separate object that outlives its caster, and its own end has to bring
  // it back to the pool.
  eng::Handle<ObjectSkillActiveBase> visual = s->curSkillActive;
  world.destroy(&s->gameObject());
  run(1.5f);
  EXPECT_FLOAT_EQ(target->Heath->currentHP, 100);
  ASSERT_TRUE(visual);
  EXPECT_FALSE(visual->gameObject().activeSelf()) << "back in its pool";
}

// A skeleton visual: removed at once without "activateSkill"; with it, the
// hit only comes from the animation's event.
TEST_F(SkillTest, SkeletonVisualsHitOnTheirEventAndLeaveWithTheirAnimation) {
  // A duration of -1 is what GetAnimationDuration gives when the skeleton has no "activateSkill".
  struct Case {
    const char* json;
    float duration;
  };
  const Case cases[] = {
      {R"({"animations": {"activateSkill": {"duration": 0.6, "events": [{"name": "hit", "time": 0.2}]}}})", 0.6f},
      {R"({"animations": {"idle": {"duration": 1}}})", -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "SkelSkill" + std::to_string(++n);
    const std::string json = c.json;
    // The builder keeps its own copies of json and name, since the template stays registered after
    // this turn of the loop has ended.
    const eng::Template* t = world.templates().add(eng::Template(name, [json, name](eng::SceneObject& o) {
      auto& sk = o.addComponent<eng::SkeletonAnimation>();
      sk.state().setData(eng::SkeletonData::fromJson(name, nlohmann::ordered_json::parse(json)));
      o.addComponent<ObjectSkillActiveSkeleton>().skeletonAnimation = &sk;
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    auto* v = o->getComponent<ObjectSkillActiveSkeleton>();
    EXPECT_FLOAT_EQ(v->GetAnimationDuration(), c.duration) << name;
    int hits = 0;
    // For the first case: nothing at 0.1 s, the hit by 0.3 s (event at 0.2 s), and at 0.7 s the
    // visual has left with its 0.6 s animation, still with one hit.
    v->GetAnimObj([&] { ++hits; });
    run(0.1f);
    if (c.duration < 0) {
      EXPECT_FALSE(o->activeSelf()) << "gone at once";
      EXPECT_EQ(hits, 0) << "no event, no hit";
      continue;
    }
    EXPECT_EQ(hits, 0);
    run(0.2f);
    EXPECT_EQ(hits, 1);
    run(0.4f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(hits, 1);
  }
}

TEST_F(SkillTest, ATeleportingHeroIsImmortalThroughTheJumpAndCastsWhereItLands) {
  UnitSpec desc;
  desc.skeletonJson = kHeroJson;
  BaseObject* unit = spawn(desc);
  // The stand-in's plain mover swapped for a teleporting one.
  auto& tele = unit->gameObject().addComponent<TeleObject>();
  // The visual is taken over from the old mover, so this has to happen before Movement is pointed
  // at the new one. The old mover is also switched off, or two movers would share one unit.
  tele.visual = unit->Movement->visual;
  tele.BaseObject = unit;
  unit->CanAttack = false;
  unit->Movement->setEnabled(false);
  unit->Movement = &tele;
  for (const char* a : {"attack_skill", "startTele", "endTele"}) unit->Animator->KeyAnims.set(a, false);
  auto& attack = unit->gameObject().addComponent<BaseAttack>();
  attack.IsAoe = true;
  attack.RangeAoe = 1;
  attack.damage.value = -30;
  auto& s = unit->gameObject().addComponent<SkillActiveTele>();
  s.BaseObject = unit;
  s.hit = &attack;
  s.teleObject = &tele;
  s.Stack = 2;
  s.Init();
  BaseObject* target = enemy({4, 0, 0});
  world.step(0.02);
  int done = 0;
  // The jump takes 0.4 + 0.3 + 0.15 = 0.85 s and the cast starts after it. So the visual comes at
  // about 1.15 s, its hit at 1.35 s and the release at 2.1 s; the checks fall at 0.5, 0.9, 1.5 and
  // 2.5 s.
  cast(s, {4, 0, 0}, &done);
  EXPECT_EQ(done, 0) << "the cast itself waits for the jump";
  EXPECT_TRUE(unit->Heath->Immortal);
  hurt(*unit, 40);
  cast(s, {1, 0, 0}, &done);  // during the jump: ignored
  run(0.5f);
  hurt(*unit, 40);
  EXPECT_FLOAT_EQ(unit->Heath->currentHP, 100);
  // Unlike a standing caster, a teleporting one keeps its charge until it has landed.
  EXPECT_EQ(s.CurrentStack(), 2);
  run(0.4f);  // 0.4 + 0.3 + 0.15 s
  // One, not two: the request made in mid-jump was dropped rather than queued, and the landing
  // point is still x = 4 from the first request.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(s.CurrentStack(), 1);
  EXPECT_NEAR(unit->transform().position().x, 4, 0.01f) << "cast where it landed";
  run(0.6f);
  EXPECT_FLOAT_EQ(target->Heath->currentHP, 70);
  run(1.0f);
  EXPECT_FALSE(unit->Heath->Immortal);
  EXPECT_FALSE(s.SkillRunning);
}

// Every skill visual the heroes name, as shipped: listed in the collection,
// drawn with sprites that exist, its one hit on its cue (a skeleton's "hit"
// event, a timed visual's DurationDealDmg), back in its pool at its end. A
// visual cut off before its hit and handed out again never delivers the
// earlier cast's hit, only its new one.
TEST_F(SkillTest, EveryShippedVisualLandsOneHitOnItsCueThenGoesBackToItsPool) {
  testing_support::LogCapture log;
  unit_test::ShippedSprites sprites;
  const TemplatesCollections shipped = shippedCollection();
  constexpr float kStep = 0.01f;
  for (const char* name : skill_vfx::kAll) {
    SCOPED_TRACE(name);
    const eng::Template* t = shipped.GetTemplate(name, TemplatesCollectionsType::OTHER);
    ASSERT_NE(t, nullptr) << "listed among the OTHER templates";
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {2, 1, 0});
    ASSERT_TRUE(o);
    auto* visual = o->getComponent<ObjectSkillActiveBase>();
    ASSERT_TRUE(visual);
    // The expected times are read from the visual's own data, so a retimed visual needs no change
    // here.
    float due = 0, life = 0;
    if (auto* skeleton = dynamic_cast<ObjectSkillActiveSkeleton*>(visual)) {
      ASSERT_TRUE(skeleton->skeletonAnimation && skeleton->skeletonAnimation->skeletonData());
      const eng::SkeletonAnimationData* a =
          skeleton->skeletonAnimation->skeletonData()->findAnimation(ObjectSkillActiveSkeleton::kAnim);
      ASSERT_TRUE(a);
      // Exactly one event is required: the next lines read events[0], and a further "hit" would
      // strike twice.
      ASSERT_EQ(a->events.size(), 1u);
      EXPECT_EQ(a->events[0].name, ObjectSkillActiveSkeleton::kHitEvent);
      due = a->events[0].time;
      life = a->duration;
      ASSERT_FALSE(a->frames.empty());
      for (const std::string& frame : a->frames) EXPECT_TRUE(sprites.has(frame)) << frame;
    } else {
      auto* timed = dynamic_cast<ObjectSkillActiveVFX*>(visual);
      ASSERT_TRUE(timed);
      due = timed->DurationDealDmg;
      life = timed->DurationEndskill;
      std::vector<eng::ParticleSystem*> parts;
      o->getComponentsInChildren(parts, true);
      ASSERT_FALSE(parts.empty());
      for (const eng::ParticleSystem* p : parts) EXPECT_TRUE(sprites.has(p->spriteName)) << p->spriteName;
    }
    EXPECT_GT(due, 0);
    // A hit due at or after the end would be lost, because the visual is back in its pool by then.
    EXPECT_LT(due, life);
    // A first cast cut off halfway to its hit.
    int oldHits = 0, hits = 0;
    visual->GetAnimObj([&] { ++oldHits; });
    run(due / 2, kStep);
    SceneObjectExtension::Despawn(o);
    eng::SceneObject* again = SceneObjectExtension::Spawn(t, {4, 1, 0});
    // The visual pointer taken from the first spawn is used again below, which is right only while
    // the pool hands back this same object.
    ASSERT_EQ(again, o) << "the same instance from the pool";
    float hitAt = -1, goneAt = -1;
    float clock = 0;
    visual->GetAnimObj([&] {
      ++hits;
      // The clock moves on after the step, so a hit reads up to one step (0.01 s) early; the
      // tolerance of 0.03 s covers that.
      hitAt = clock;
    });
    // The extra second bounds the wait: a visual that never leaves ends the loop with goneAt at -1
    // and fails the check on its end.
    while (clock < life + 1 && goneAt < 0) {
      world.step(kStep);
      clock += kStep;
      if (!o->activeSelf()) goneAt = clock;
    }
    EXPECT_EQ(oldHits, 0) << "the cut cast's hit never comes";
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(hitAt, due, 0.03f);
    EXPECT_NEAR(goneAt, life, 0.03f);
    Pool* pool = PoolManager::Instance()->FindPool(t);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_FALSE(visual->_actionActive) << "back in the pool without a hit";
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A skeleton visual whose hero is gone before the blow falls lands nothing
// and still leaves with its animation.
TEST_F(SkillTest, AHeroGoneBeforeASkeletonVisualsBlowLeavesNothingBehind) {
  SkillActiveController* s = hero(1);
  s->_skillName = skill_vfx::kBoulder;
  // The fixture lists only the default visual; without this entry the cast would end in a refund
  // and place nothing.
  CollectionManager::Instance().TemplatesPool.Datas[TemplatesCollectionsType::OTHER].set(skill_vfx::kBoulder,
                                                                                           skill_vfx::kBoulder);
  BaseObject* target = enemy({3, 0, 0});
  cast(*s, {3, 0, 0});
  run(0.32f);  // placed; its blow is 0.4 s away
  ASSERT_TRUE(s->curSkillActive);
  eng::Handle<ObjectSkillActiveBase> visual = s->curSkillActive;
  // Makes sure the skeleton kind is under test, as the timed kind has its own test above.
  ASSERT_TRUE(dynamic_cast<ObjectSkillActiveSkeleton*>(visual.get()));
  world.destroy(&s->gameObject());
  // Runs to about 1.5 s, well past the blow due near 0.7 s, so a late hit would show in the
  // target's health.
  run(1.2f);
  EXPECT_FLOAT_EQ(target->Heath->currentHP, 100);
  ASSERT_TRUE(visual);
  EXPECT_FALSE(visual->gameObject().activeSelf()) << "back in its pool";
}

}  // namespace
