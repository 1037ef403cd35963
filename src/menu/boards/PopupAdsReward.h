#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}
class AdsRewardItem;
class AdsRewardNode;

// The reward ladder: three steps claimed in order; after the third the
// ladder closes for five hours with a countdown, then starts again at step 1.
class PopupAdsReward : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupAdsReward";

  eng::Handle<eng::Text> timeResetText;
  std::vector<eng::Handle<AdsRewardItem>> adsRewardItems;
  std::vector<eng::Handle<AdsRewardNode>> adsRewardNodes;

  // The step to claim, from 1, and when a closed ladder opens again.
  static int index();
  static DateTime timeTarget();

  void LoadData() override { Setup(); }
  // Lays the steps out: claimed, current, later; a closed ladder shows
  // every step as later and runs the countdown.
  void Setup();
  // The ladder raises no red dot.
  bool NoticeActivate() override { return false; }
  // "{reset}: hh:mm:ss" for `left` ticks.
  static std::string ResetLine(int64_t left);

  void onEnable() override;
  void onDisable() override;
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);

 private:
  eng::Routine Countdown(DateTime target, DateTime running);
  void OnIndexChanged(const EventParam&) { Setup(); }
  eng::RoutineId countdown_;
};
