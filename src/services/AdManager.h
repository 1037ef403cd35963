#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// One ad network behind the facade. The base does nothing but keep the
// rewarded callback; the network adapters override what they serve.
class AdMediation : public eng::Component {
 public:
  std::function<void(bool)> rewardSuccess;

  virtual void Initialize() {}
  virtual void ShowInterstitial(std::string_view place, std::function<void()> success) {
    (void)place;
    (void)success;
  }
  virtual void ShowAoa() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowReward(std::function<void(bool)> success) { rewardSuccess = std::move(success); }
  virtual void ShowRewardEvent(std::function<void()> success, std::string_view place) {
    (void)success;
    (void)place;
  }
  virtual std::function<void()> GetRewardEvent() { return {}; }
  virtual void ResetIngameAdsShowing() {}
};

// The game's one door to advertising: rewarded ads with a success flag or a
// completion. Found in the scene on first use, never made by code.
class AdManager : public eng::Component {
 public:
  eng::Handle<AdMediation> AdController;
  bool RewardEnabled = false;
  bool ShouldShowAds = true;

  // The first AdManager of the scene, or nullptr (with a warning).
  static AdManager* Instance();

  // Offline: the no-internet notice and false; online: ShouldShowAds.
  bool IsRewardReady();
  // Offline: the notice, no callback. Online with ads: the adapter shows the
  // ad. Online without: success(false), then the not-ready notice.
  void ShowReward(std::function<void(bool)> success, std::string_view place);
  // Offline: the notice, no callback. Online with rewarded ads on: the
  // adapter shows the ad. Otherwise the reward is granted at once, then the
  // not-ready notice.
  void ShowRewardEvent(std::function<void()> success, std::string_view place);

  // Where the floating notices go (the game's notice popup sets itself here);
  // unset, the notice is written to the log.
  static inline std::function<void(const std::string&)> pushNotice;

  void onDestroy() override;

 private:
  static void Notice(std::string_view key);
  static inline eng::Handle<AdManager> instance_;
};
