#include "battle_ui/orders/HeroSkillOrders.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_ui/heroes/HeroHudFixture.h"
#include "battle_ui/orders/HudOrders.h"
#include "units/HeathObject.h"
#include "units/combat/BaseAttack.h"
#include "units/heroes/HeroBackToPoint.h"

namespace {

using namespace hero_hud_test;

// Nonja on its post with two charges and a skill that may be dragged.
class SkillOrders : public HeroHud {
 protected:
  SkillOrders() {
    deck({HeroID::Nonja});
    skill().rangeToUse = 3;
    steps(5);
  }
  BaseObject& nonja() { return hero(HeroID::Nonja); }
  SkillActiveController& skill() { return skillOf(nonja()); }
  HeroUIGetSkill& button() { return skillButton(HeroID::Nonja); }
  Vec2 buttonAt() { return centre(button().gameObject()); }
  float radius() { return skill().Hit()->RangeAoeTotal(); }
  // The tap route's area markers lying on the map.
  std::vector<eng::SceneObject*> tapMarkers() {
    std::vector<eng::SceneObject*> out;
    for (eng::Transform* c : map->transform().children())
      if (c->gameObject().activeSelf() && c->gameObject().name().starts_with(HeroUIGetSkill::kRangeSkillTap))
        out.push_back(&c->gameObject());
    return out;
  }
  // Charges full again and the last cast over.
  void refill() {
    steps(2);
    portrait(HeroID::Nonja).ActiveSkillUI(true);
  }
  bool claimed() { return control->ClaimItem.get() == static_cast<ObjectItem*>(&button()); }
  Vec2 guard() { return nonja().getComponent<HeroBackToPoint>()->TargetPos.xy(); }
};

// Tap the skill button, then press on the map: the hero casts there at once
// (a charge off the button and the skill), the area marker lies at the press
// point 2R wide and 1.3R high for 3.5 s, and the press sends the hero
// nowhere. Mouse and touch alike.
TEST_F(SkillOrders, TapThenMapPressCastsThereAndMarksTheArea) {
  for (Device d : {Device::Mouse, Device::Touch}) {
    SCOPED_TRACE(nameOf(d));
    const Vec2 post = guard();
    tap(d, buttonAt());
    EXPECT_TRUE(claimed());
    EXPECT_TRUE(button().selectObj->activeSelf());
    EXPECT_TRUE(button().countSkillObj->activeSelf());
    tap(d, screenOf({1, 1, 0}));
    EXPECT_EQ(skill().CurrentStack(), 1);
    EXPECT_EQ(charges(HeroID::Nonja).count(), 1);
    EXPECT_EQ(skill().targetAtk.x, 1);
    EXPECT_FALSE(control->ClaimItem);
    EXPECT_FALSE(button().selectObj->activeSelf());
    EXPECT_FALSE(control->curTarget) << "the press picked nothing";
    ASSERT_EQ(tapMarkers().size(), 1u);
    eng::Transform& marker = tapMarkers()[0]->transform();
    EXPECT_NEAR(marker.position().x, 1, 1e-4f);
    EXPECT_NEAR(marker.position().y, 1, 1e-4f);
    EXPECT_NEAR(marker.localScale().x, 2 * radius(), 1e-4f);
    EXPECT_NEAR(marker.localScale().y, 1.3f * radius(), 1e-4f);
    steps(3.4);
    EXPECT_EQ(tapMarkers().size(), 1u);
    steps(0.2);
    EXPECT_TRUE(tapMarkers().empty());
    EXPECT_LT(Vec2::distance(guard(), post), 1e-3f);
    refill();
  }
}

// Dragged onto the map the skill's area follows the finger, 2R wide and
// 1.7R high, and the cast lands where the finger lifts; back over its
// button it cancels. The hero picked for the drag is let go after it.
TEST_F(SkillOrders, DragCastsWhereTheFingerLiftsAndOverItsButtonCancels) {
  auto* proxy = control->hero_ObjectControllSkill.get();
  ASSERT_TRUE(proxy);
  for (Device d : {Device::Mouse, Device::Touch}) {
    SCOPED_TRACE(nameOf(d));
    press(d, buttonAt());
    moveTo(d, screenOf({0, 0, 0}));
    moveTo(d, screenOf({2, -1, 0}));
    ASSERT_TRUE(GetObject::Instance()->isAction());
    EXPECT_TRUE(proxy->gameObject().activeSelf());
    EXPECT_NEAR(proxy->transform().position().x, 2, 0.02f);
    EXPECT_NEAR(proxy->RangeVisual->localScale().x, 2 * radius(), 1e-4f);
    EXPECT_NEAR(proxy->RangeVisual->localScale().y, 1.7f * radius(), 1e-4f);
    EXPECT_EQ(skill().CurrentStack(), 2) << "nothing spent before the lift";
    release(d, screenOf({2, -1, 0}));
    EXPECT_EQ(skill().CurrentStack(), 1);
    EXPECT_EQ(charges(HeroID::Nonja).count(), 1);
    EXPECT_NEAR(skill().targetAtk.x, 2, 0.02f);
    EXPECT_NEAR(skill().targetAtk.y, -1, 0.02f);
    EXPECT_FALSE(proxy->gameObject().activeSelf());
    EXPECT_FALSE(control->ClaimItem);
    EXPECT_FALSE(control->curTarget);
    EXPECT_TRUE(tapMarkers().empty()) << "the drag shows its own area only";
    refill();

    press(d, buttonAt());
    moveTo(d, screenOf({1, 0, 0}));
    moveTo(d, buttonAt());
    release(d, buttonAt());
    EXPECT_EQ(skill().CurrentStack(), 2) << "cancelled over the button";
    EXPECT_FALSE(GetObject::Instance()->isAction());
    EXPECT_FALSE(control->ClaimItem);
    EXPECT_FALSE(control->curTarget);
    frame();
  }
}

// Without a charge the button takes no selection and gives no drag; a
// skill that may not be dragged gives no drag either, and a finger let go
// on the map after such a press orders nothing.
TEST_F(SkillOrders, NoChargeOrNoCastDistanceRefusesTheButton) {
  const Vec2 post = guard();
  skill().CurrentStack(0);
  for (Device d : {Device::Mouse, Device::Touch}) {
    SCOPED_TRACE(nameOf(d));
    tap(d, buttonAt());
    EXPECT_FALSE(control->ClaimItem);
    EXPECT_FALSE(button().selectObj->activeSelf());
    drag(d, buttonAt(), screenOf({1, 1, 0}));
    EXPECT_EQ(skill().CurrentStack(), 0);
    EXPECT_FALSE(GetObject::Instance()->isAction());
  }
  skill().CurrentStack(2);
  skill().rangeToUse = 0;
  drag(Device::Mouse, buttonAt(), screenOf({1, 1, 0}));
  EXPECT_EQ(skill().CurrentStack(), 2);
  EXPECT_LT(Vec2::distance(guard(), post), 1e-3f) << "the hero stayed on guard";
}

// The hero's death covers its skill button and cancels a drag under way;
// the revival takes the cover off.
TEST_F(SkillOrders, DeathCoversTheButtonAndCancelsTheDrag) {
  press(Device::Touch, buttonAt());
  moveTo(Device::Touch, screenOf({0, 0, 0}));
  moveTo(Device::Touch, screenOf({1, 0, 0}));
  ASSERT_TRUE(GetObject::Instance()->isAction());
  DamageData strike;
  strike.value = -1e9f;
  nonja().Heath->UpdateHp(strike);
  frame();
  EXPECT_TRUE(button().deactivateObj->activeSelf());
  moveTo(Device::Touch, screenOf({2, 0, 0}));
  EXPECT_FALSE(GetObject::Instance()->isAction());
  release(Device::Touch, screenOf({2, 0, 0}));
  EXPECT_EQ(skill().CurrentStack(), 2);
  steps(nonja().Heath->TimeRevive + 0.5);
  EXPECT_FALSE(nonja().IsDeath());
  EXPECT_FALSE(button().deactivateObj->activeSelf());
}

// Every move order sets the hero's guard point: a drag from its portrait, a
// tap on the portrait then on the map, a drag of the hero itself; a hero
// busy casting keeps its place but takes the new guard point.
TEST_F(SkillOrders, EveryMoveOrderSetsTheGuardPoint) {
  eng::SceneObject& face = portrait(HeroID::Nonja).gameObject();
  drag(Device::Mouse, centre(face), screenOf({2, 2, 0}));
  EXPECT_LT(Vec2::distance(guard(), {2, 2}), 0.05f);
  tap(Device::Touch, centre(face));
  tap(Device::Touch, screenOf({-2, 2, 0}));
  EXPECT_LT(Vec2::distance(guard(), {-2, 2}), 0.05f);
  steps(4);
  drag(Device::Mouse, screenOf(nonja().transform().position()), screenOf({0, -2, 0}));
  EXPECT_LT(Vec2::distance(guard(), {0, -2}), 0.05f);

  std::vector<Vec2> orders;
  nonja().Movement->OnChangeMove.add([&orders](Vec2 p) { orders.push_back(p); });
  skill().SkillRunning = true;
  control->SetForceMoveHero(nonja(), {3, 1, 0}, true);
  skill().SkillRunning = false;
  EXPECT_TRUE(orders.empty()) << "no move while casting";
  EXPECT_LT(Vec2::distance(guard(), {3, 1}), 0.05f);
}

// The map's tap on a hero arms its move button only while its skill can act.
TEST_F(SkillOrders, ATapOnTheHeroArmsItsMoveButtonOnlyWithACharge) {
  ASSERT_TRUE(CameraDragObject::heroSkillCanAct);
  EXPECT_TRUE(CameraDragObject::heroSkillCanAct(nonja()));
  skill().CurrentStack(0);
  EXPECT_FALSE(CameraDragObject::heroSkillCanAct(nonja()));
  skill().CurrentStack(1);
  skill().SkillRunning = true;
  EXPECT_FALSE(CameraDragObject::heroSkillCanAct(nonja()));
  skill().SkillRunning = false;
  tap(Device::Touch, screenOf(nonja().transform().position()));
  EXPECT_EQ(control->ClaimItem.get(), static_cast<ObjectItem*>(portrait(HeroID::Nonja).moveButton.get()));
}

}  // namespace
