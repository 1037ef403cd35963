#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}

// A tooltip request: where it points (a world position) and what it says.
struct InforShow {
  eng::Vec2 Pos;
  std::string SkillName;
  std::string Describe;
};

// The small tooltip box opened from the skill cells and the locked equipment
// tab. The box sits beside the point it explains, on the side away from the
// screen's edge, with the one arrow that points back at it. A tap anywhere
// closes it.
class InfoPopup : public Popup, public IPopup {
 public:
  static constexpr const char* kTemplateName = "InfoPopup";
  // Reference units of the screen per unit of the box's offsets and bands.
  static constexpr float kUnit = 100;

  enum class Arrow { BotLeft, BotRight, TopLeft, TopRight, Left, Right };
  struct Placement {
    Arrow arrow;
    eng::Vec2 box;  // where the box goes, in the same units as the point
  };
  // The band of point `p` around the screen's centre `center`, in tooltip
  // units: the arrow shown and the box's place.
  static Placement Place(eng::Vec2 p, eng::Vec2 center, eng::Vec2 offset = {3, 2.5f});

  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::RectTransform> root;
  eng::Handle<eng::SceneObject> directBotLeft, directBotRight, directTopLeft, directTopRight, directLeft, directRight;
  eng::Vec2 offset{3, 2.5f};
  eng::Vec2 center;  // the canvas's centre, in tooltip units
  InforShow inforShow;

  using Popup::InitPopup;
  void InitPopup() override {}
  void LoadData() override;
  // The arrow shown now.
  Arrow arrowShown() const { return arrow_; }

  static void Register(eng::World& world);

 private:
  Arrow arrow_ = Arrow::Left;
};
