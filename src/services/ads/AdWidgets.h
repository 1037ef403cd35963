#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
}

// A button's interstitial: pressing it asks the ad facade for one at its
// placement (the facade paces them). The placement is `Place`, or the name
// of the button's object when `Place` is empty.
class InterAdsQuickSetup : public eng::Component {
 public:
  std::string Place;

  // Puts a quick setup on the button's object and binds it to the press,
  // after the button's own handlers.
  static InterAdsQuickSetup& AddTo(eng::Button& button, std::string place = {});

  std::string placement() const;
  void ShowAds();
};

// Holds an ad panel's close button back behind a ring that fills over
// `timeDelay` seconds of game time, counting the seconds down on its label.
// The countdown starts afresh each time the component is enabled. Sits on a
// holder of the ring and the close button, not on the ring itself (the ring
// is hidden at the end).
class CircleDelay : public eng::Component {
 public:
  int timeDelay = 4;
  eng::Handle<eng::Text> timeText;
  eng::Handle<eng::Image> circleImg;
  eng::Handle<eng::SceneObject> closeObject;
  int currentTime = 0;

  void DelayCircle();
  // The close button shown, the ring hidden.
  void OnEnDelayTime();

  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine Countdown();
  void ShowTime();
  eng::TweenHandle fill_;
  eng::RoutineId routine_;
};

// Placeholders a scene may carry; they do nothing.
class NativeAdHandler : public eng::Component {};
class NativeAdsBanner : public eng::Component {};
class NativeAdsItem : public eng::Component {};
class GameCenter : public eng::Component {};
