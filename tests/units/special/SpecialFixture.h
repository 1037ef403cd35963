#pragma once
// Special units made as the fixture makes plain ones, with the unit class and
// the mover of a kind chosen by the test.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "units/UnitFixture.h"

namespace special_test {

class SpecialWorld : public unit_test::UnitWorld {
 protected:
  // A unit of class U moving with M (no mover for M = void), set up as the
  // plain fixture's. `extra` adds the kind's components before its first frame.
  template <class U, class M = MoveObject>
  U* make(const unit_test::UnitSpec& desc, eng::Vec3 at = {},
          std::function<void(eng::SceneObject&)> extra = nullptr) {
    const std::string name = "special" + std::to_string(++made_);
    const eng::Template* t = world.templates().add(eng::Template(name, [desc, extra](eng::SceneObject& o) {
      auto& unit = o.addComponent<U>();
      unit.IsEnemy = desc.enemy;
      unit.TeamID = desc.enemy ? 1 : 0;
      unit.ConfigRangeAttack = desc.range;
      unit.typeRangeAtk = desc.kind;
      unit.SelecteTargetType = desc.select;
      unit.TargetAtkMoving = {MovingType::Walk, MovingType::UnderGround};
      unit.NoAnimAttack = desc.skeletonJson == nullptr;
      auto& heath = o.addComponent<HeathObject>();
      heath.MaxHP = desc.hp;
      if constexpr (!std::is_void_v<M>) {
        M& move = o.addComponent<M>();
        move.ConfigSpeedMoving = desc.speed;
        auto& body = eng::world().createObject("Visual", &o.transform());
        move.visual = &body.transform();
      }
      auto& attack = o.addComponent<BaseAttack>();
      attack.damage.value = -desc.damage;
      unit.TypeAttacks.emplace_back(&attack);
      if (desc.skeletonJson) {
        auto& skeleton = o.addComponent<eng::SkeletonAnimation>();
        skeleton.state().setData(
            eng::SkeletonData::fromJson("body", nlohmann::ordered_json::parse(desc.skeletonJson)));
        auto& anim = o.addComponent<AnimatorForSkeleton>();
        anim.Skeleton = &skeleton;
        for (const auto& clip : skeleton.state().data()->animations())
          anim.KeyAnims.set(clip.name, clip.name == "idle" || clip.name == "run");
      }
      if (extra) extra(o);
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    return o ? o->getComponent<U>() : nullptr;
  }

  // A lane for a walker, from its own place to the right.
  static void lane(BaseObject* unit, std::vector<eng::Vec3> points) {
    if (MoveFollowPath* w = unit ? unit->PathWalker() : nullptr) w->StartInit(points, WayID{});
  }
  double now() const { return world.time().time; }

 private:
  int made_ = 0;
};

}  // namespace special_test
