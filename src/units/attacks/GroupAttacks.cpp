/*
 * Passes calls on to a list of attacks, through one helper that skips dead handles and the group
 * itself.
 */
#include "units/attacks/GroupAttacks.h"

namespace {

// A group listed among its own members would fire itself for ever.
template <class Fn>
void eachMember(GroupAttacks& group, const std::vector<eng::Handle<BaseAttack>>& members, Fn fn) {
  for (const auto& h : members)
    if (BaseAttack* member = h.get(); member && member != &group) fn(*member);
}

}  // namespace

void GroupAttacks::Init(BaseObject& owner) {
  BaseAttack::Init(owner);
  eachMember(*this, BaseAttacks, [&](BaseAttack& a) { a.Init(owner); });
}

// The base's own OnAttack is not called, so the group adds no hit itself.
void GroupAttacks::OnAttack() {
  eachMember(*this, BaseAttacks, [](BaseAttack& a) { a.OnAttack(); });
}

void GroupAttacks::OverrideIDTarget(uint8_t id) {
  BaseAttack::OverrideIDTarget(id);
  eachMember(*this, BaseAttacks, [id](BaseAttack& a) { a.OverrideIDTarget(id); });
}
