#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BaseObject;

// A HUD item that can claim the next press on the map (a hero's move or
// skill button, a barracks' soldier button): while it is the map
// controller's claimed item, the next map press goes to it instead of
// picking what lies under the finger.
class ObjectItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> selectObj;  // shown while selected
  bool interactable = true;
  bool onlyDrag = false;

  // Shows or hides the selection mark; the buttons claim or release the map
  // press here.
  virtual void OnSelect(bool selected);
  // The claimed map press, at its world point.
  virtual void OnClickAfterSelected(eng::Vec3 worldPos) { (void)worldPos; }
  // The hero a move button moves (none for other items).
  virtual BaseObject* controlMovementHero() const { return nullptr; }

  void start() override { OnSelect(false); }
};

// Keeps the selected HUD item. A second selection of the selected item
// deselects it.
class GetObject : public eng::Component {
 public:
  eng::Handle<ObjectItem> objectItem;
  eng::Handle<eng::SceneObject> objDrag;  // the drag proxy while a drag runs
  bool isAction() const { return static_cast<bool>(objDrag); }

  static GetObject* Instance() { return instance_.get(); }

  void SelectItem(ObjectItem* item);
  void ClearObjectItem();

  void awake() override { instance_ = this; }
  void onDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline eng::Handle<GetObject> instance_;
};
