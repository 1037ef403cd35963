#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace test_support {

// A player's mouse for the whole-game tests: each click is a press frame, a
// release frame and one frame after, at a screen point.
struct Mouse {
  eng::World& world;
  double dt = 0.05;

  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(dt);
  }
  void click(eng::Vec2 p) {
    eng::Input& in = eng::input();
    frame([&] {
      in.injectMouseMove(p);
      in.injectMouseButton(eng::MouseButton::Left, true, p);
    });
    frame([&] { in.injectMouseButton(eng::MouseButton::Left, false, p); });
    frame();
  }
  // At the centre of a UI object.
  void click(eng::SceneObject& o) {
    const eng::Rect box = eng::rectTransformOf(o).worldRect();
    click({box.x + box.width / 2, box.y + box.height / 2});
  }
  // The first shown button named `name` among `buttons`; false when none is.
  bool click(const std::vector<eng::Button*>& buttons, const std::string& name) {
    for (eng::Button* b : buttons)
      if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) {
        click(b->gameObject());
        return true;
      }
    return false;
  }
  // The first shown button named `name` under `root`.
  bool click(eng::SceneObject& root, const std::string& name) {
    std::vector<eng::Button*> buttons;
    root.getComponentsInChildren(buttons);
    return click(buttons, name);
  }
};

}  // namespace test_support
