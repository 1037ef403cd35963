/*
 * Plays the part of an ad network inside the game. Loads are queued as closures in delayed_, and
 * update() runs them once their time has come; the result depends on the settings, on whether the
 * device is online and on whether Initialize has been called by then. A full-screen ad goes from
 * ShowFullScreen into showing_, is timed by update() and leaves through Close, which reports the
 * reward and the closing. One full-screen ad and one banner are held at a time, and TestAdOverlay
 * draws both.
 */
#include "services/ads/LocalAdNetwork.h"

#include <cmath>

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/ServiceSettings.h"
#include "services/ads/TestAdOverlay.h"

namespace ads {

namespace {

// Both tables are indexed by the enum's value, and ParseOutcome casts an index back, so their
// order must match AdFormat and AdOutcome. A new enum value needs its name at the same position.
constexpr std::array<std::string_view, 4> kFormatNames{"appOpen", "banner", "interstitial", "rewarded"};
constexpr std::array<std::string_view, 5> kOutcomeNames{"filled", "noFill", "closedEarly", "failedToShow", "offline"};

// The one clock for load delays and countdowns. It is unscaled, so slowing or pausing game time
// does not hold an ad up.
double realNow() { return eng::time().unscaledTime; }

void readText(const nlohmann::ordered_json& s, const char* key, std::string& into, const std::string& source) {
  auto it = s.find(key);
  if (it == s.end()) return;
  // An empty text is refused like a wrong type, so a unit id cannot be blanked by the settings.
  if (it->is_string() && !it->get<std::string>().empty())
    into = it->get<std::string>();
  else
    eng::log::error("{}: adsSettings \"{}\" is not a text; \"{}\" is used", source, key, into);
}

void readSeconds(const nlohmann::ordered_json& s, const char* key, float& into, const std::string& source) {
  auto it = s.find(key);
  if (it == s.end()) return;
  // Both ends of the range are accepted: 0 and 600 pass, while -1 and 600.5 keep the default.
  if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0 && it->get<double>() <= 600)
    into = it->get<float>();
  else
    eng::log::error("{}: adsSettings \"{}\" is not a number of seconds from 0 to 600; {} is used", source, key, into);
}

void readBool(const nlohmann::ordered_json& s, const char* key, bool& into, const std::string& source) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (it->is_boolean())
    into = it->get<bool>();
  else
    eng::log::error("{}: adsSettings \"{}\" is not true or false; {} is used", source, key, into);
}

}  // namespace

std::string_view FormatName(AdFormat format) { return kFormatNames[static_cast<int>(format)]; }
std::string_view OutcomeName(AdOutcome outcome) { return kOutcomeNames[static_cast<int>(outcome)]; }

std::optional<AdOutcome> ParseOutcome(std::string_view name) {
  for (size_t i = 0; i < kOutcomeNames.size(); ++i)
    if (kOutcomeNames[i] == name) return static_cast<AdOutcome>(i);
  return std::nullopt;
}

// ---------------------------------------------------------------- settings

LocalAdSettings LocalAdSettings::FromJson(const nlohmann::ordered_json& s, const std::string& source) {
  LocalAdSettings out;
  if (!s.is_object()) {
    eng::log::error("{}: adsSettings is not an object; the defaults are used", source);
    return out;
  }
  readText(s, "appOpenUnitId", out.appOpenUnitId, source);
  readText(s, "bannerUnitId", out.bannerUnitId, source);
  readText(s, "interstitialUnitId", out.interstitialUnitId, source);
  if (auto it = s.find("rewardedUnitIds"); it != s.end()) {
    // The ids are gathered aside and taken over when all of them are good: ["a", ""] leaves the
    // default list in place, not a list holding just "a".
    std::vector<std::string> ids;
    bool ok = it->is_array() && !it->empty();
    if (ok)
      for (const auto& id : *it) {
        if (!id.is_string() || id.get<std::string>().empty()) {
          ok = false;
          break;
        }
        ids.push_back(id.get<std::string>());
      }
    if (ok)
      out.rewardedUnitIds = std::move(ids);
    else
      eng::log::error("{}: adsSettings \"rewardedUnitIds\" is not a list of one or more texts; the default is used",
                      source);
  }
  readBool(s, "adaptiveBanner", out.adaptiveBanner, source);
  readBool(s, "consentDebug", out.consentDebug, source);
  // Unlike the unit ids, an empty text is accepted here.
  if (auto it = s.find("consentTestDeviceId"); it != s.end()) {
    if (it->is_string())
      out.consentTestDeviceId = it->get<std::string>();
    else
      eng::log::error("{}: adsSettings \"consentTestDeviceId\" is not a text; none is used", source);
  }
  readSeconds(s, "loadDelaySeconds", out.loadDelaySeconds, source);
  readSeconds(s, "countdownSeconds", out.countdownSeconds, source);
  readSeconds(s, "closedEarlySeconds", out.closedEarlySeconds, source);
  if (auto it = s.find("outcomes"); it != s.end()) {
    if (!it->is_object()) {
      eng::log::error("{}: adsSettings \"outcomes\" is not an object; every format is filled", source);
    } else {
      for (auto o = it->begin(); o != it->end(); ++o) {
        // Stays -1 when the key names no format. Entries are judged one by one: with {"banner":
        // "noFill", "popup": "filled"} the banner is set, and "popup" is logged and skipped.
        int format = -1;
        for (size_t i = 0; i < kFormatNames.size(); ++i)
          if (kFormatNames[i] == o.key()) format = static_cast<int>(i);
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string.
        std::optional<AdOutcome> outcome = o->is_string() ? ParseOutcome(o->get<std::string>()) : std::nullopt;
        if (format < 0 || !outcome) {
          eng::log::error("{}: adsSettings outcome \"{}\": {} is not a format and outcome; ignored", source, o.key(),
                          o->dump());
          continue;
        }
        out.outcomes[format] = *outcome;
      }
    }
  }
  return out;
}

LocalAdSettings LocalAdSettings::Current() {
  return FromJson(ServiceSettings::Instance().adsSettings, ServiceSettings::kAssetName);
}

// ---------------------------------------------------------------- ads

bool LocalAd::CanShowAd() const { return !shown_ && !destroyed_ && network_.get() != nullptr; }

// A used or destroyed ad is not stopped here; ShowFullScreen refuses it and reports that through
// the ad's failure callback. When the network is gone, no callback runs.
void LocalAd::Show(std::function<void()> onEarned) {
  LocalAdNetwork* net = network_.get();
  if (!net) return;
  net->ShowFullScreen(*this, std::move(onEarned));
}

// Just a mark: an ad already on the screen is the network's own copy and runs on to its close.
void LocalAd::Destroy() { destroyed_ = true; }

std::string LocalAd::GetResponseInfo() const {
  return "{ResponseId: " + responseId_ + ", AdUnit: " + unitId_ + ", Adapter: LocalAdNetwork}";
}

// The extras are kept with the banner; BannerLoad does not look at them.
void LocalBannerView::LoadAd(std::vector<std::pair<std::string, std::string>> extras) {
  extras_ = std::move(extras);
  if (LocalAdNetwork* net = network_.get()) net->BannerLoad(*this);
}

void LocalBannerView::Show() {
  hidden_ = false;
  if (LocalAdNetwork* net = network_.get()) net->RefreshBanner();
}

void LocalBannerView::Hide() {
  hidden_ = true;
  if (LocalAdNetwork* net = network_.get()) net->RefreshBanner();
}

void LocalBannerView::Destroy() {
  destroyed_ = true;
  ++generation_;  // a load on its way is dropped
  if (LocalAdNetwork* net = network_.get()) net->RefreshBanner();
}

std::string LocalBannerView::GetResponseInfo() const {
  return "{AdUnit: " + unitId_ + ", Adapter: LocalAdNetwork, Loaded: " + (loaded_ ? "yes" : "no") + "}";
}

// ---------------------------------------------------------------- network

LocalAdNetwork* LocalAdNetwork::Instance() { return eng::world().findObjectOfType<LocalAdNetwork>(true); }

// Nothing runs inside the call that asked: a delay of 0 still waits for update(). Callers can
// therefore finish setting up their callbacks after making a request.
void LocalAdNetwork::after(double realSeconds, std::function<void()> fn) {
  delayed_.push_back({realNow() + realSeconds, std::move(fn)});
}

void LocalAdNetwork::update() {
  // Due calls run in the order they were asked; calls added meanwhile wait
  // for a later frame.
  if (!delayed_.empty()) {
    const double now = realNow();
    std::vector<Delayed> due;
    std::vector<Delayed> later;
    for (Delayed& d : delayed_) (d.at <= now ? due : later).push_back(std::move(d));
    // The waiting calls are put back before the due ones run, because a due call may itself add to
    // delayed_, which must not be the list being walked.
    delayed_ = std::move(later);
    for (Delayed& d : due) d.fn();
  }
  if (showing_ && !closing_) {
    const double shownFor = realNow() - shownAt_;
    // An ad set to close early goes by its own time, whether or not ads close by themselves. With
    // closedEarlySeconds 1 and countdownSeconds 5 it closes after 1 second, without a reward.
    if (showing_->outcome_ == AdOutcome::ClosedEarly) {
      if (shownFor >= settings.closedEarlySeconds) Close(false);
    } else if (autoClose() && countdownLeft() <= 0) {
      Close(true);
    }
  }
  // showing_ is tested again because Close may just have emptied it.
  if (TestAdOverlay* o = overlay.get(); o && showing_) o->SetCountdown(countdownLeft());
}

void LocalAdNetwork::onDestroy() {
  // Pending loads are dropped without an answer, and an ad on the screen gets no closed callback.
  delayed_.clear();
  showing_.reset();
  onEarned_ = nullptr;
  banner_.reset();
}

// A repeated call does not start the network again but still gets its answer. started_ is set at
// once, so loads that come due from now on are served even before `done` has run.
void LocalAdNetwork::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  if (!started_) {
    started_ = true;
    eng::log::info("LocalAdNetwork: started (load delay {} s, countdown {} s)", settings.loadDelaySeconds,
                   settings.countdownSeconds);
  }
  after(0, [done = std::move(done)] {
    if (done) done({AdapterStatus{"LocalAdNetwork", 1}});
  });
}

// Takes effect with the next ad that opens: ShowFullScreen hands the overlay true for Accepted and
// false for the other answers.
void LocalAdNetwork::SetConsent(consent::Answer answer) {
  consent_ = answer;
  eng::log::info("LocalAdNetwork: consent {}",
                 answer == consent::Answer::Accepted  ? "accepted: personalised test ads"
                 : answer == consent::Answer::Refused ? "refused: non-personalised test ads"
                                                      : "not given: non-personalised test ads");
}

// The counter is raised before use, so a network's ids do not repeat.
std::string LocalAdNetwork::NewResponseId() { return "local-" + std::to_string(++responses_); }

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
  // Noted at the time of asking, so requests that later fail are recorded too.
  requests_.push_back({format, unitId, realNow()});
  // The closure looks the network up when it runs, and the loaded ad receives the same handle for
  // its later Show.
  eng::Handle<LocalAdNetwork> self(this);
  after(settings.loadDelaySeconds, [self, format, unitId, done = std::move(done)] {
    LocalAdNetwork* net = self.get();
    if (!net || !done) return;
    // Read when the delay is over, not when the load was asked for, so a connection lost in
    // between fails the load. The checks go in order: not started, then offline, then no fill.
    const bool deviceOffline = eng::app::internetReachability() == eng::Reachability::NotReachable;
    const AdOutcome outcome = net->Outcome(format);
    if (!net->started_) {
      // The text lives as long as this call, so the receiver must copy what it wants to keep
      // beyond it.
      const std::string error = "Code 0: Internal error: the ad network has not been started.";
      done(nullptr, &error);
    } else if (deviceOffline || outcome == AdOutcome::Offline) {
      const std::string error = "Code 2: Network error: the device is offline.";
      done(nullptr, &error);
    } else if (outcome == AdOutcome::NoFill) {
      const std::string error = "Code 3: No fill.";
      done(nullptr, &error);
    } else {
      // ClosedEarly and FailedToShow also load successfully; the outcome travels with the ad and
      // shows its effect in update() or ShowFullScreen.
      auto ad = std::make_shared<LocalAd>();
      ad->format_ = format;
      ad->unitId_ = unitId;
      ad->responseId_ = net->NewResponseId();
      ad->outcome_ = outcome;
      ad->network_ = self;
      done(ad, nullptr);
    }
  });
}

LocalBannerPtr LocalAdNetwork::CreateBanner(const std::string& unitId, bool adaptive) {
  auto banner = std::make_shared<LocalBannerView>();
  banner->unitId_ = unitId;
  banner->adaptive_ = adaptive;
  banner->network_ = eng::Handle<LocalAdNetwork>(this);
  // The former banner is destroyed before the new one takes its place, which also voids its
  // pending load. Whoever still holds it keeps a banner that the network no longer draws.
  if (banner_) banner_->Destroy();
  banner_ = banner;
  ++bannersCreated_;
  RefreshBanner();
  return banner;
}

void LocalAdNetwork::BannerLoad(LocalBannerView& banner) {
  requests_.push_back({AdFormat::Banner, banner.unitId_, realNow()});
  // The newest load wins. If two quick LoadAd calls take generations 1 and 2, the first closure
  // comes due, finds 2 and returns without a callback.
  const int generation = ++banner.generation_;
  // A weak pointer keeps the queue from holding a banner alive. For a banner that is no longer the
  // current one it is empty, so that load ends without a callback.
  std::weak_ptr<LocalBannerView> weak = banner_.get() == &banner ? banner_ : LocalBannerPtr{};
  eng::Handle<LocalAdNetwork> self(this);
  after(settings.loadDelaySeconds, [self, weak, generation] {
    LocalAdNetwork* net = self.get();
    LocalBannerPtr b = weak.lock();
    if (!net || !b || b->destroyed_ || b->generation_ != generation) return;
    const AdOutcome outcome = net->Outcome(AdFormat::Banner);
    const bool deviceOffline = eng::app::internetReachability() == eng::Reachability::NotReachable;
    // A failed reload leaves loaded_ as it was.
    if (!net->started_ || deviceOffline || outcome == AdOutcome::Offline || outcome == AdOutcome::NoFill) {
      const std::string error = !net->started_                                        ? "Code 0: Internal error."
                                : deviceOffline || outcome == AdOutcome::Offline ? "Code 2: Network error."
                                                                                  : "Code 3: No fill.";
      if (b->OnBannerAdLoadFailed) b->OnBannerAdLoadFailed(error);
      return;
    }
    b->loaded_ = true;
    // The overlay is brought up to date before the callbacks run. OnBannerAdLoaded may hide or
    // destroy the banner, so visible() is asked after it, and an unseen banner records no
    // impression or payment.
    net->RefreshBanner();
    if (b->OnBannerAdLoaded) b->OnBannerAdLoaded();
    if (b->visible()) {
      if (b->OnAdImpressionRecorded) b->OnAdImpressionRecorded();
      if (b->OnAdPaid) b->OnAdPaid({1000, "USD"});
    }
  });
}

void LocalAdNetwork::RefreshBanner() {
  if (TestAdOverlay* o = overlay.get()) o->ShowBanner(banner_ && banner_->visible());
}

// A set override wins in either direction; without one, ads close by themselves in a headless run,
// where nobody can press the button.
bool LocalAdNetwork::autoClose() const {
  return autoCloseOverride ? *autoCloseOverride : eng::world().config().headless;
}

// With a countdown of 5 seconds this gives 1.5 after 3.5 seconds and 0 after 6. It is also 0 when
// no ad is showing, so callers test showing_ separately.
float LocalAdNetwork::countdownLeft() const {
  if (!showing_) return 0;
  const double left = settings.countdownSeconds - (realNow() - shownAt_);
  return left > 0 ? static_cast<float>(left) : 0.0f;
}

void LocalAdNetwork::ShowFullScreen(LocalAd& ad, std::function<void()> onEarned) {
  std::string error;
  if (ad.destroyed_) error = "The ad has been destroyed.";
  else if (ad.shown_) error = "The ad has already been shown.";
  else if (showing_) error = "Another ad is being shown.";
  else if (ad.outcome_ == AdOutcome::FailedToShow) error = "The ad failed to show.";
  if (!error.empty()) {
    // A refused attempt uses the ad up as well: CanShowAd is false from here on, and another load
    // is needed.
    ad.shown_ = true;
    // The callback is copied because the ad may be gone by the time the queue runs it.
    auto failed = ad.OnAdFullScreenContentFailed;
    after(0, [failed, error] {
      if (failed) failed(error);
    });
    return;
  }
  // Set before the copy below, so that the caller's ad and the network's copy both count as shown.
  ad.shown_ = true;
  // The network keeps its own copy of the ad's callbacks while it is on the
  // screen: the controller may let go of its ad before it closes.
  showing_ = std::make_shared<LocalAd>(ad);
  onEarned_ = std::move(onEarned);
  shownAt_ = realNow();
  closing_ = false;
  if (TestAdOverlay* o = overlay.get())
    o->Open(ad.format_, ad.unitId_, consent_ == consent::Answer::Accepted, autoClose());
  eng::log::info("LocalAdNetwork: showing the test {} ad of {}", FormatName(ad.format_), ad.unitId_);
  if (showing_->OnAdFullScreenContentOpened) showing_->OnAdFullScreenContentOpened();
  // A callback may close the ad, which empties showing_, hence the new test before the next one.
  if (showing_ && showing_->OnAdImpressionRecorded) showing_->OnAdImpressionRecorded();
  if (showing_ && showing_->OnAdPaid) showing_->OnAdPaid({1000, "USD"});
}

void LocalAdNetwork::Close(bool earned) {
  if (!showing_ || closing_) return;
  closing_ = true;
  // The ad and its reward move into locals and the shared state is emptied before any callback
  // runs. A callback can then show the next ad at once without being told that another one is on
  // the screen.
  LocalAdPtr ad = std::move(showing_);
  std::function<void()> reward = std::move(onEarned_);
  showing_.reset();
  onEarned_ = nullptr;
  closing_ = false;
  if (TestAdOverlay* o = overlay.get()) o->Close();
  eng::log::info("LocalAdNetwork: the test {} ad closed{}", FormatName(ad->format_),
                 earned && ad->format_ == AdFormat::Rewarded ? ", reward earned" : "");
  // As the networks do: the reward is reported before the close.
  if (earned && ad->format_ == AdFormat::Rewarded && reward) reward();
  // Runs with or without a reward: an ad closed early passes earned as false and gets just this
  // call. For formats other than Rewarded, `earned` makes no difference.
  if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
}

void LocalAdNetwork::CloseShowing() {
  // A press during the countdown is ignored. Once it has reached 0 the close counts as earned.
  if (!showing_ || countdownLeft() > 0) return;
  Close(true);
}

// A click is reported and nothing more: the ad stays open and its countdown goes on.
void LocalAdNetwork::ClickShowing() {
  if (showing_ && showing_->OnAdClicked) showing_->OnAdClicked();
}

}  // namespace ads
