#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// What the snapping companions need of the menu's scroll view: whether it
// still glides, a jump-and-glide between two normalised positions, and a
// glide of its content to a local position. The menu's scroll view
// component implements it.
class IScrollRectFixed {
 public:
  virtual ~IScrollRectFixed() = default;
  virtual bool IsMoving() const = 0;
  // Jumps to `start` and glides to `end` (normalised positions).
  virtual void SetPosition(eng::Vec2 start, eng::Vec2 end) = 0;
  // Glides the content to `position`, local to the view.
  virtual void SetContentLocalPosition(eng::Vec3 position) = 0;
};

// A scroll view held by one of its companions: the component that
// implements the interface, read empty once it is gone.
class ScrollViewRef {
 public:
  void set(IScrollRectFixed* view);
  IScrollRectFixed* get() const;
  eng::Component* component() const { return component_.get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  eng::Handle<eng::Component> component_;
};

// Each time it is enabled, the scroll view on its object jumps to `start`
// and glides to `end`.
class ScrollRectPhase : public eng::Component {
 public:
  eng::Vec2 start;
  eng::Vec2 end;
  ScrollViewRef scrollRect;

  void awake() override;
  void onEnable() override { Action(); }
  void Action();
};

// Steps a scroll view item by item among the children of one parent; the
// items tell it when one of them reaches the centre.
class ScrollRectSnap : public eng::Component {
 public:
  eng::Handle<eng::Transform> itemCurrent;
  eng::Event<eng::SceneObject*> onCenter;
  eng::Handle<eng::SceneObject> ButtonNext;
  eng::Handle<eng::SceneObject> ButtonPrevios;
  ScrollViewRef scrollRect;

  void awake() override;
  // Glides the content so that `item` sits at the view's origin.
  void SetItem(eng::Transform& item);
  // The next / previous sibling of the current item; nothing without a
  // current item, at the end of the row, or while the view still moves.
  void Next();
  void Previos();

 private:
  void Step(int by);
};

// An item of a snapping scroll view: after every frame it raises the snap's
// onCenter once when it comes within `distance` of the view's position.
class ScrollRectSnapItem : public eng::Component {
 public:
  float distance = 1;
  ScrollViewRef scrollRect;
  eng::Handle<ScrollRectSnap> snap;
  bool center = false;

  void awake() override;
  void lateUpdate() override;
};
