#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "services/Consent.h"

// The game's own ad network: no ad service is reachable from here, so the
// adapter's controllers talk to this one. It loads each format after a short
// delay of real time and "shows" a full-screen test ad over everything, with
// a countdown before its close button works; rewarded ads earn their reward
// when watched to the end. What each format does (filled, no fill, closed
// early, failed to show, offline) is scripted per format, from the settings
// or by a test. In headless worlds (tests, --headless) a shown ad closes by
// itself when its countdown is over.
namespace ads {

enum class AdFormat { AppOpen = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
enum class AdOutcome { Filled, NoFill, ClosedEarly, FailedToShow, Offline };

std::string_view FormatName(AdFormat format);  // "appOpen", "banner", "interstitial", "rewarded"
std::string_view OutcomeName(AdOutcome outcome);  // "filled", "noFill", "closedEarly", "failedToShow", "offline"
std::optional<AdOutcome> ParseOutcome(std::string_view name);

// The "adsSettings" section of the service settings: the ad unit ids the
// controllers ask for, the consent debug switches and the local network's
// timing and scripted outcomes.
struct LocalAdSettings {
  std::string appOpenUnitId = "local-app-open";
  std::string bannerUnitId = "local-banner";
  std::string interstitialUnitId = "local-interstitial";
  std::vector<std::string> rewardedUnitIds{"local-rewarded"};
  bool adaptiveBanner = true;
  bool consentDebug = false;  // development builds only: forget the consent answer at start
  std::string consentTestDeviceId;
  float loadDelaySeconds = 1.0f;   // real seconds from a request to its answer
  float countdownSeconds = 5.0f;   // real seconds before a shown ad may be closed
  float closedEarlySeconds = 1.0f;  // when a "closedEarly" ad closes itself
  std::array<AdOutcome, 4> outcomes{AdOutcome::Filled, AdOutcome::Filled, AdOutcome::Filled, AdOutcome::Filled};

  // Bad values are logged with `source` and keep their defaults.
  static LocalAdSettings FromJson(const nlohmann::ordered_json& section, const std::string& source);
  // The settings of ServiceSettings::Instance().
  static LocalAdSettings Current();
};

struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

class LocalAdNetwork;

// One loaded full-screen ad (app-open, interstitial or rewarded). Its events
// are raised on the main thread.
class LocalAd {
 public:
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const std::string&)> OnAdFullScreenContentFailed;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // Loaded, not yet shown and not destroyed.
  bool CanShowAd() const;
  // Shows it; a rewarded ad calls `onEarned` when watched to the end.
  void Show(std::function<void()> onEarned = {});
  void Destroy();
  bool destroyed() const { return destroyed_; }
  std::string GetResponseInfo() const;

 private:
  friend class LocalAdNetwork;
  AdFormat format_ = AdFormat::Interstitial;
  std::string unitId_;
  std::string responseId_;
  AdOutcome outcome_ = AdOutcome::Filled;
  eng::Handle<LocalAdNetwork> network_;
  bool shown_ = false;
  bool destroyed_ = false;
};
using LocalAdPtr = std::shared_ptr<LocalAd>;

// A banner strip at the bottom of the screen.
class LocalBannerView {
 public:
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const std::string&)> OnBannerAdLoadFailed;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;

  const std::string& unitId() const { return unitId_; }
  bool adaptive() const { return adaptive_; }
  // Requests an ad; the strip shows once it is loaded (unless hidden).
  void LoadAd(std::vector<std::pair<std::string, std::string>> extras);
  const std::vector<std::pair<std::string, std::string>>& lastExtras() const { return extras_; }
  void Show();
  void Hide();
  void Destroy();
  bool loaded() const { return loaded_; }
  bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  std::string GetResponseInfo() const;

 private:
  friend class LocalAdNetwork;
  std::string unitId_;
  bool adaptive_ = false;
  std::vector<std::pair<std::string, std::string>> extras_;
  eng::Handle<LocalAdNetwork> network_;
  int generation_ = 0;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};
using LocalBannerPtr = std::shared_ptr<LocalBannerView>;

class TestAdOverlay;

class LocalAdNetwork : public eng::Component {
 public:
  struct AdapterStatus {
    std::string name;
    int state = 0;  // 0 not ready, 1 ready
  };
  using LoadCallback = std::function<void(LocalAdPtr ad, const std::string* error)>;
  // A request as the network saw it (real time of the request).
  struct Request {
    AdFormat format;
    std::string unitId;
    double realTime = 0;
  };

  LocalAdSettings settings;
  eng::Handle<TestAdOverlay> overlay;

  // The network of the ads object, or nullptr.
  static LocalAdNetwork* Instance();

  // Starts the network; `done` gets the adapters' states on the next frame.
  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
  bool started() const { return started_; }
  // The player's consent answer, passed on by the adapter (kept and logged;
  // a refusal means non-personalised test ads).
  void SetConsent(consent::Answer answer);
  consent::Answer consentAnswer() const { return consent_; }

  // Answers after the load delay with an ad or an error text.
  void Load(AdFormat format, const std::string& unitId, LoadCallback done);
  LocalBannerPtr CreateBanner(const std::string& unitId, bool adaptive);

  void SetOutcome(AdFormat format, AdOutcome outcome) { settings.outcomes[static_cast<int>(format)] = outcome; }
  AdOutcome Outcome(AdFormat format) const { return settings.outcomes[static_cast<int>(format)]; }

  // Every load request so far, in order.
  const std::vector<Request>& requests() const { return requests_; }
  int bannersCreated() const { return bannersCreated_; }
  // The ad being shown full-screen, or nullptr.
  LocalAd* showing() const { return showing_.get(); }
  LocalBannerView* banner() const { return banner_.get(); }
  // Whether a shown ad closes by itself when its countdown is over (headless
  // worlds, unless a test says otherwise), else the player closes it.
  bool autoClose() const;
  std::optional<bool> autoCloseOverride;
  // Real seconds left before the shown ad may be closed (0 when it may).
  float countdownLeft() const;
  // The close button: closes the shown ad once its countdown is over.
  void CloseShowing();
  // The ad's body was tapped.
  void ClickShowing();

  void update() override;
  void onDestroy() override;

 private:
  friend class LocalAd;
  friend class LocalBannerView;
  void after(double realSeconds, std::function<void()> fn);
  void ShowFullScreen(LocalAd& ad, std::function<void()> onEarned);
  void Close(bool earned);
  void BannerLoad(LocalBannerView& banner);
  void RefreshBanner();
  std::string NewResponseId();

  struct Delayed {
    double at;
    std::function<void()> fn;
  };
  std::vector<Delayed> delayed_;
  std::vector<Request> requests_;
  bool started_ = false;
  consent::Answer consent_ = consent::Answer::Unknown;
  LocalAdPtr showing_;
  std::function<void()> onEarned_;
  double shownAt_ = 0;
  bool closing_ = false;
  LocalBannerPtr banner_;
  int bannersCreated_ = 0;
  int responses_ = 0;
};

}  // namespace ads

// The network by the plain name the other services use.
using LocalAdNetwork = ads::LocalAdNetwork;
