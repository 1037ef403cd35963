#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

// A gem offer cell: how many gems a claim pays, shown beside the gem tag.
class GemShopItemBase : public eng::Component {
 public:
  eng::Handle<eng::Text> gemText;
  int bonus = 0;  // gems per claim

  virtual int Bonus() const { return bonus; }
  // Pays Bonus() gems and flies them from the cell to the gem counter.
  virtual void ClaimReward();
  void awake() override;
  virtual void UpdateBonus();
};

// The crystal twin of GemShopItemBase.
class CrystalShopItemBase : public eng::Component {
 public:
  eng::Handle<eng::Text> crystalText;
  int bonus = 0;  // crystals per claim

  virtual int Bonus() const { return bonus; }
  virtual void ClaimReward();
  void awake() override;
  virtual void UpdateBonus();
};

// Free gems for a watched video: `max` claims a cycle, each paying 10 more
// than the one before, then a cooldown of kCooldownHours on the device clock.
class GemShopItemVideo : public GemShopItemBase, public IPopup, public INotice {
 public:
  static constexpr const char* kAdPlacement = "gem_shop_video";
  static constexpr int kCooldownHours = 5;
  static constexpr int kStepPerClaim = 10;  // extra gems of each further claim in a cycle

  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::Text> watchVideoText;
  eng::Handle<eng::SceneObject> buttonWatchVideo;
  int max = 2;  // claims per cycle

  // Saved: claims made in this cycle, and when the cooldown ends.
  static int countClaim();
  static DateTime timeTarget();
  // The cooldown is over (a fresh install has none).
  static bool canClaim();
  int Bonus() const override;

  // Bound to the watch button: the rewarded video, and the gems once it has
  // been watched to the end.
  void WatchVideo();
  void Claim();
  // The button and texts for now; the countdown while the cooldown runs.
  void UISetup();
  // The watch button takes taps while a video can be shown.
  void SetupWatchVideo();
  void InitPopup() override;
  void PushNotice();
  bool NoticeActivate() override { return canClaim(); }

  void onEnable() override;
  void onDisable() override;

  // "HH:MM:SS" of what is left until `target`; hours keep counting past a day.
  static std::string CountdownText(DateTime target, DateTime now);

 private:
  eng::Routine Countdown();
  void OnAdsChanged(const EventParam&);
  eng::RoutineId countdown_;
};
