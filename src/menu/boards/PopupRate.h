#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}

// Asks the player how they like the game: five stars to tap, then OK. Fewer
// than four stars lead to the feedback popup; four or five mark the game as
// rated and open its page on the store.
class PopupRate : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupRate";

  // The lit look of each star, in order.
  std::vector<eng::Handle<eng::SceneObject>> starObjs;
  eng::Handle<eng::SceneObject> buttonOK;
  int star = 0;

  void LoadData() override;
  // Bound to the star buttons (1 to 5).
  void SetStar(int value);
  // Bound to OK.
  void Rate();

  static void Register(eng::World& world);
};
