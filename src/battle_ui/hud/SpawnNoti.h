#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Spawns the floating "not enough gold" notice, at most one every `rate`
// game seconds.
class SpawnNoti : public eng::Component {
 public:
  float rate = 1.0f;
  double CurrentTarget = 0;
  const eng::Template* notiObj = nullptr;

  void Spawn();
};

// The floating notice: rises by 400 over its life while it fades out, then
// is destroyed. The fade runs on real time.
class Noti_CantBuy : public eng::Component {
 public:
  static constexpr float kRise = 400;
  static constexpr float kFadePart = 0.7f;

  eng::Handle<eng::RectTransform> Icon;
  eng::Ease MoveType = eng::Ease::OutQuad;
  float liveTime = 1.2f;
  std::vector<eng::Handle<eng::Graphic>> images;
  std::vector<eng::Handle<eng::Text>> texts;

  void start() override;
};
