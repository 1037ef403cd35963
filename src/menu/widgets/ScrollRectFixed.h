#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ScrollRectSnap.h"

// The menu's scroll view: it follows only the pointer that started the drag
// in progress (a second finger cannot tug at it), and code can glide it to a
// normalised position or its content to a local position. A drag or a wheel
// turn stops a glide.
class ScrollRectFixed : public eng::ScrollRect, public IScrollRectFixed {
 public:
  // The pointer of the drag in progress (or the last one); -1 before the first.
  int pointerID = -1;

  // The base stop, then every glide stops.
  void StopMovement();
  bool IsMoving() const override;
  void SetPosition(eng::Vec2 start, eng::Vec2 end) override;
  void SetContentLocalPosition(eng::Vec3 position) override;

  void onBeginDrag(eng::PointerEventData& e) override;
  void onDrag(eng::PointerEventData& e) override;
  void onEndDrag(eng::PointerEventData& e) override;
  void onScroll(eng::PointerEventData& e) override;

 private:
  eng::Routine GlidePosition(eng::Vec2 start, eng::Vec2 end);
  eng::Routine GlideContent(eng::Vec2 goal);
  eng::RoutineId glide_;
};

// A vertical list view filling `area`: a masked view that takes drags
// anywhere on it, over a content anchored along its top edge and
// `contentHeight` tall to start with. Rows go under the returned view's
// `content`.
ScrollRectFixed& BuildVerticalList(eng::Transform& area, float contentHeight);
