#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "units/MoveObject.h"

// A mover that jumps instead of walking to an ordered point: it fades out
// ("startTele"), is placed at the destination and fades in ("endTele"); its
// body collider is off meanwhile. A unit that dies mid-jump stays where it
// died. The move listeners hear the destination once it stands there.
class TeleObject : public MoveObject {
 public:
  static constexpr const char* AnimeStartTele = "startTele";
  static constexpr const char* AnimeEndTele = "endTele";

  // Raised at the start of a jump ordered by hand, with where the unit was.
  eng::Event<eng::Vec2> OnStartTeleWithHand;
  bool isTele = false;

  void ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove) override;
  void update() override;
  void onDisable() override;

 private:
  eng::Routine teleport(eng::Vec2 position, bool isHandMove, float startLength, float endLength);
  void setBodyCollider(bool on);
  bool unitDead() const;
  // Leaves a jump cut short (death, a new order, the unit going away).
  void abortJump();
  eng::RoutineId jump_;
};
