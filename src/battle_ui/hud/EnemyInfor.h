#pragma once
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

// The new-enemy banner: slides in with the enemy's picture, stays 5 game
// seconds (a second enemy restarts them) and slides out.
class EnemyInfor : public eng::Component {
 public:
  static constexpr const char* kShowAnimation = "xuat hien";
  static constexpr const char* kHideAnimation = "bien mat";
  static constexpr float kShowSeconds = 5.0f;
  static constexpr float kLeaveSeconds = 0.2f;

  eng::Handle<eng::SkeletonGraphic> graphic;
  eng::Handle<eng::Image> Avatar;
  bool _isShow = false;

  // Nothing while the banner's object is not active in the scene.
  void Show(std::string_view sprite);

 private:
  eng::Routine Hide();
  eng::RoutineId hide_;
};

// Draws the skeleton graphic of its object inside its rectangle.
class SkeletonGraphicImage : public eng::Graphic {
 public:
  void draw(eng::UiDrawContext& ctx) override;
};
