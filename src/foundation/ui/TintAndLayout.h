#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// Tints a whole UI subtree with `color` (set in the scene or by an
// animation): every graphic of its object and of all its descendants,
// active or not. It re-tints only when the colour changes.
class CanvasGroupExtension : public eng::Component {
 public:
  eng::Color color = eng::Color::white();

  void SetColor(eng::Color c);
  static void SetColor(eng::SceneObject& target, eng::Color c);

  void awake() override { Refresh(); }
  void update() override { Refresh(); }

 private:
  void Refresh();
  eng::Color colorOld{-1, -1, -1, -1};  // never a colour: the first check tints
};

// Holds the busy overlay shown while the game waits on something.
class GameLayout : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> process;

  static GameLayout* Instance() { return instance_.get(); }
  static void ShowProcess(bool value);

  void awake() override { instance_ = this; }

 private:
  static inline eng::Handle<GameLayout> instance_;
};

// Marks a field as a button of the authoring tools; carries no data.
struct ButtonAttribute {};
