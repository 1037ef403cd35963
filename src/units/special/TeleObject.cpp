#include "units/special/TeleObject.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

bool TeleObject::unitDead() const {
  const ::BaseObject* unit = BaseObject.get();
  return unit && unit->IsDeath();
}

void TeleObject::setBodyCollider(bool on) {
  const ::BaseObject* unit = BaseObject.get();
  eng::SceneObject& body = unit ? unit->gameObject() : gameObject();
  if (eng::Collider2D* collider = body.getComponent<eng::Collider2D>()) collider->setEnabled(on);
}

void TeleObject::ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove) {
  ::BaseObject* unit = BaseObject.get();
  if (unit) {
    unit->isForceMove = true;
    unit->EndForingAtk();
    unit->EndForceAnim();
  }
  const AnimatorForSkeleton* anim = unit ? unit->Animator.get() : nullptr;
  const float s = anim ? std::max(anim->GetAnimationDuration(AnimeStartTele), 0.0f) : 0.0f;
  const float e = anim ? std::max(anim->GetAnimationDuration(AnimeEndTele), 0.0f) : 0.0f;
  // A new order replaces a jump under way.
  if (jump_) {
    stopRoutine(jump_);
    jump_ = {};
  }
  IsMoveToSkill = isMoveToSkil;
  if (!isActiveAndEnabled()) {
    if (unit) unit->isForceMove = false;
    return;
  }
  jump_ = startRoutine(teleport(position, isHandMove, s, e));
}

eng::Routine TeleObject::teleport(eng::Vec2 position, bool isHandMove, float startLength, float endLength) {
  ::BaseObject* unit = BaseObject.get();
  isTele = true;
  setBodyCollider(false);
  // It stands while it fades out; the jump, not the agent, takes it there.
  if (agentActive()) Agent->stop();
  stopTween();
  isMoving = false;
  if (unit) unit->ForceCallAnim(AnimeStartTele, 1, false);
  if (isHandMove && !unitDead()) {
    const eng::Vec2 from = agentActive() ? Agent->transform().position().xy() : transform().position().xy();
    OnStartTeleWithHand.invoke(from);
  }
  co_await eng::waitSeconds(startLength);
  if (unitDead()) {
    abortJump();
    co_return;
  }

  const eng::Vec2 q = transform().position().xy();
  WarpToNav(position);
  // Where it now stands: the destination's nearest walkable point.
  targetPos = agentActive() ? transform().position().xy() : position;
  UpdateVisual(position.x - q.x > 0 ? 1.0f : -1.0f);
  if (unit) unit->ForceCallAnim(AnimeEndTele, 1, false);
  co_await eng::waitSeconds(endLength);
  if (unitDead()) {
    abortJump();
    co_return;
  }

  if (unit) unit->EndForceAnim();
  setBodyCollider(true);
  playAnim(AnimatorForSkeleton::AnimIdleName);
  isMoving = false;
  IsMoveToSkill = false;
  if (unit) unit->isForceMove = false;
  isGotTarget = true;
  isTele = false;
  jump_ = {};
  // The listeners (an escort, a camera) hear where it arrived.
  OnChangeMove.invoke(targetPos);
}

void TeleObject::abortJump() {
  isTele = false;
  IsMoveToSkill = false;
  jump_ = {};
  setBodyCollider(true);
  // A dead unit's death plays on; its revive clears the ordered move.
  if (::BaseObject* unit = BaseObject.get(); unit && !unit->IsDeath()) {
    unit->EndForceAnim();
    unit->isForceMove = false;
  }
}

void TeleObject::onDisable() {
  // Its routine stops with it: nothing is left half-jumped.
  if (isTele) abortJump();
  MoveObject::onDisable();
}

void TeleObject::update() {
  if (!isTele) {
    MoveObject::update();
    return;
  }
  // Mid-jump the body neither turns by the agent's velocity nor arrives.
  if (IsStay || IsHeld()) StayPosition();
}
