#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// Shows `sprite` on `image`, or `fallback` when the sprite library has no
// such picture (warned once per name).
void SetSpriteOr(eng::Image& image, std::string_view sprite, std::string_view fallback);

// One row of the next-wave preview: an enemy's picture and how many come.
class EnemyPreviewElement : public eng::Component {
 public:
  static constexpr const char* kNoIcon = "hud_enemy";
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> countText;
  void Setup(std::string_view iconSpr, int count);
};

// Hides its object on the listed stages.
class BlockObjInStage : public eng::Component {
 public:
  std::vector<int> stages;
  void start() override;
};

// Stretches its width with the screen's aspect against a reference
// resolution, so a bar drawn for 16:9 spans a wider or narrower screen.
class DirectBoundScaler : public eng::Component {
 public:
  eng::Vec2 resolution{1920, 1080};
  eng::Vec3 scale = eng::Vec3::one();
  void awake() override;
  void lateUpdate() override;
};

// Marks the HUD's wave-preview place; it does nothing itself.
class DirectEnemyWave : public eng::Component {};

// A point of the world that stays under a HUD element, so pickups flying in
// the world land on the counter they pay into. Follows the first of its
// elements that is shown.
class HudWorldTarget : public eng::Component {
 public:
  std::vector<eng::Handle<eng::Transform>> hudElements;
  void lateUpdate() override { Follow(); }
  void Follow();
};

// A HUD effect that plays when it is switched on (a quick swell) and
// switches itself off after `lifeSeconds` of game time; 0 keeps it on.
class HudFlash : public eng::Component {
 public:
  float lifeSeconds = 2.0f;
  float swell = 1.15f;
  void onEnable() override;
  void onDisable() override;

 private:
  eng::RoutineId life_;
};
