#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The thank-you gift: gems the player claims, then again every half hour.
// After a claim only the OK button is left and the time to the next gift
// counts down.
class PopupThankYou : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupThankYou";
  static constexpr const char* kCanShowThankYouKey = "CanShowThankYou";
  static constexpr double kSecondsBetweenGifts = 1800;

  eng::Handle<eng::SceneObject> buttonClaim;
  eng::Handle<eng::SceneObject> buttonOK;
  eng::Handle<eng::SceneObject> time;
  eng::Handle<eng::Text> timeText;
  eng::Handle<eng::Text> des;
  int bonus = 200;

  void LoadData() override;
  void OnHideComplete() override;
  // Bound to the claim button.
  void Claim();
  // The gift is due: now is later than the saved time of the next gift.
  static bool canClaim();
  // "Gift: 29':59''": the minutes and seconds parts of the time left.
  static std::string CountdownText(double secondsLeft);

  static void Register(eng::World& world);

 private:
  eng::Routine Countdown();
};
