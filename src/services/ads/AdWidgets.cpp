/*
 * Two small components for ad screens. One turns a button press into an interstitial request to
 * AdManager; the other runs a tween and a routine side by side, the tween drawing the ring while
 * the routine counts the seconds and decides when the close button appears.
 */
#include "services/ads/AdWidgets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "services/AdManager.h"

// ---------------------------------------------------------------- interstitial button

InterAdsQuickSetup& InterAdsQuickSetup::AddTo(eng::Button& button, std::string place) {
  // A second AddTo on the same button finds the component and changes just its place; the handler
  // is bound once, so one press makes one request.
  InterAdsQuickSetup* setup = button.gameObject().getComponent<InterAdsQuickSetup>();
  if (!setup) {
    setup = &button.gameObject().addComponent<InterAdsQuickSetup>();
    button.onClick.add(setup, &InterAdsQuickSetup::ShowAds);
  }
  setup->Place = std::move(place);
  return *setup;
}

std::string InterAdsQuickSetup::placement() const { return Place.empty() ? gameObject().name() : Place; }

void InterAdsQuickSetup::ShowAds() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialDefault(placement(), [] {});
}

// ---------------------------------------------------------------- close delay ring

void CircleDelay::onEnable() { DelayCircle(); }

void CircleDelay::onDisable() {
  fill_.kill();
  stopRoutine(routine_);
}

void CircleDelay::DelayCircle() {
  // A run still under way is stopped first, or two countdowns would both lower currentTime.
  fill_.kill();
  stopRoutine(routine_);
  if (eng::SceneObject* o = closeObject.get()) o->setActive(false);
  if (eng::Image* ring = circleImg.get()) {
    ring->gameObject().setActive(true);
    ring->setFillAmount(0);
    // With a delay of 0 no tween is made and Countdown skips its loop, going straight to
    // OnEnDelayTime.
    if (timeDelay > 0)
      fill_ = eng::tween::detail::property<float>(
                  *ring, 1.0f, static_cast<float>(timeDelay), [](eng::Image& i) { return i.fillAmount(); },
                  [](eng::Image& i, float v) { i.setFillAmount(v); })
                  .setEase(eng::Ease::Linear);
  }
  currentTime = timeDelay;
  ShowTime();
  routine_ = startRoutine(Countdown());
}

eng::Routine CircleDelay::Countdown() {
  // With timeDelay 4 the label reads 4, 3, 2, 1, 0 over four waits, and the close button appears
  // as the 0 is written.
  while (currentTime > 0) {
    co_await eng::waitSeconds(1);
    --currentTime;
    ShowTime();
  }
  OnEnDelayTime();
}

void CircleDelay::ShowTime() {
  if (eng::Text* t = timeText.get()) t->setText(std::to_string(currentTime));
}

void CircleDelay::OnEnDelayTime() {
  if (eng::SceneObject* o = closeObject.get()) o->setActive(true);
  if (eng::Image* ring = circleImg.get()) ring->gameObject().setActive(false);
}
