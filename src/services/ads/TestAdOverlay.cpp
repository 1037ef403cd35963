/*
 * Builds a full-screen test ad and a banner strip, then switches them on and off and keeps the
 * close button in step with a countdown. Build has to run first, since it fills the handles that
 * the other methods work through; with empty handles they change nothing on screen. Open writes
 * the texts and locks the close button, SetCountdown is then fed the seconds left and unlocks it
 * at zero, and Close hides the ad. The buttons don't hide anything themselves: they tell
 * LocalAdNetwork, which has to call back.
 */
#include "services/ads/TestAdOverlay.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/PopupLayout.h"

namespace ads {

namespace {

using language::LanguageManager;
namespace pl = popup_layout;

const eng::Color kBackdrop{0.03f, 0.04f, 0.08f, 1};
const eng::Color kSoftText{0.78f, 0.82f, 0.92f, 1};

std::string formatKey(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "ads_test_app_open";
    case AdFormat::Banner: return "ads_test_banner";
    case AdFormat::Interstitial: return "ads_test_interstitial";
    case AdFormat::Rewarded: return "ads_test_rewarded";
  }
  // Reached only by a value outside the four cases above; it gets the interstitial text so that a
  // key is returned on each path.
  return "ads_test_interstitial";
}

}  // namespace

// Creates both trees switched off and keeps handles to the parts that change later. Call it once:
// a second call would add another pair of trees and leave the first without handles.
void TestAdOverlay::Build() {
  eng::Transform& root = transform();

  // The full-screen ad: its backdrop takes every press, so nothing beneath
  // hears one while the ad is up.
  eng::SceneObject& ad = eng::createUiObject("TestAd", &root);
  eng::rectTransformOf(ad).stretchToParent();
  ad.addComponent<eng::Image>().color = kBackdrop;
  fullScreen = ad;

  eng::SceneObject& card = pl::node(ad.transform(), "Card", {0, 0}, {1180, 660});
  card.addComponent<eng::Image>().setSprite("ads_test_card");
  eng::Button& body = card.addComponent<eng::Button>();
  // The network is looked up at the press and not captured, so a press with no network does
  // nothing.
  body.onClick.add(
      [] {
        if (LocalAdNetwork* net = LocalAdNetwork::Instance()) net->ClickShowing();
      },
      this);

  pl::picture(card.transform(), "Badge", "ads_test_badge", {-440, 130}, {130, 130});
  eng::Text& title = pl::label(card.transform(), "Title", {0, 130}, {760, 110}, 76, pl::kTitleColor);
  titleText = title;
  eng::Text& fmt = pl::label(card.transform(), "Format", {0, 20}, {1000, 90}, 54);
  formatText = fmt;
  eng::Text& info = pl::label(card.transform(), "Info", {0, -90}, {1000, 120}, 34, kSoftText);
  infoText = info;
  eng::Text& count = pl::label(card.transform(), "Countdown", {0, -205}, {1000, 70}, 40, pl::kTitleColor);
  countdownText = count;

  // The close button and the ring that holds it back share one place.
  eng::SceneObject& holder = pl::node(ad.transform(), "CloseHolder", {0, -420}, {360, 120});
  eng::Image& ring = pl::picture(holder.transform(), "Ring", "ads_close_ring", {0, 0}, {120, 120});
  ring.type = eng::ImageType::Filled;
  ring.fillMethod = eng::FillMethod::Radial360;
  ring.fillOrigin = 2;  // from the top, clockwise
  // The ring and its disc lie where the close button is, so they are taken out of hit testing and
  // can't swallow its presses.
  ring.raycastTarget = false;
  pl::picture(ring.transform(), "Disc", "ads_close_ring_disc", {0, 0}, {84, 84}).raycastTarget = false;
  eng::Text& seconds = pl::label(ring.transform(), "Seconds", {0, 0}, {84, 70}, 44, pl::kTitleColor);

  eng::Text* closeLabel = nullptr;
  eng::Button& close =
      pl::button(holder.transform(), "ButtonClose", "popup_button_red", {0, 0}, {360, 100}, &closeLabel, 42);
  CircleDelay& delay = holder.addComponent<CircleDelay>();
  delay.circleImg = ring;
  delay.timeText = seconds;
  // SetCountdown looks at this object's active state to tell whether the ring still holds the
  // button back.
  delay.closeObject = close.gameObject();
  closeDelay = delay;
  closeText = closeLabel;
  close.onClick.add(
      [] {
        if (LocalAdNetwork* net = LocalAdNetwork::Instance()) net->CloseShowing();
      },
      this);
  closeButton = close;
  // isOpen reads this active state, so the ad counts as closed until Open.
  ad.setActive(false);

  // The banner: a strip along the bottom edge.
  eng::SceneObject& strip = eng::createUiObject("TestBanner", &root);
  eng::RectTransform& srt = eng::rectTransformOf(strip);
  // Anchors on the two bottom corners tie the width to the parent: a size delta of 0 across means
  // full width, and 120 is the height. The pivot on the lower edge makes the strip grow upwards
  // from the screen's border.
  srt.setAnchors({0, 0}, {1, 0});
  srt.setPivot({0.5f, 0});
  srt.setSizeDelta({0, 120});
  srt.setAnchoredPosition({0, 0});
  strip.addComponent<eng::Image>().setSprite("ads_test_banner");
  eng::Text& stripText = pl::label(strip.transform(), "Text", {0, 0}, {1200, 90}, 40);
  stripText.rectTransform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  bannerText = stripText;
  bannerStrip = strip;
  strip.setActive(false);
}

bool TestAdOverlay::isOpen() const {
  eng::SceneObject* o = fullScreen.get();
  return o && o->activeSelf();
}

void TestAdOverlay::Open(AdFormat format, const std::string& unitId, bool personalised, bool closesByItself) {
  format_ = format;
  closesByItself_ = closesByItself;
  // No count from zero up equals -1, so the last ad's final count can't make the first one of this
  // ad look already drawn.
  shownSeconds_ = -1;
  // Texts in the player's language of the moment.
  if (eng::Text* t = titleText.get()) t->setText(LanguageManager::GetText("ads_test_title"));
  if (eng::Text* t = closeText.get()) t->setText(LanguageManager::GetText("ads_test_close"));
  if (eng::Text* t = formatText.get()) t->setText(LanguageManager::GetText(formatKey(format)));
  if (eng::Text* t = infoText.get())
    t->setText(FormatText(LanguageManager::GetText(personalised ? "ads_test_info_personal" : "ads_test_info_general"),
                          unitId));
  // Whole seconds of the network's countdown, so the ring never outlasts it
  // while the game runs.
  if (CircleDelay* d = closeDelay.get()) {
    const float wait = LocalAdNetwork::Instance() ? LocalAdNetwork::Instance()->settings.countdownSeconds : 0.0f;
    // Rounded down here while SetCountdown rounds up: a setting of 5.7 gives a ring of 5 seconds
    // and a text that starts at 6. Without a network, or with a setting of zero or less, the ring
    // gets 0.
    d->timeDelay = wait > 0 ? static_cast<int>(std::floor(wait)) : 0;
  }
  if (eng::SceneObject* o = fullScreen.get()) {
    o->setActive(true);
    // The banner strip was created after the ad under the same parent, so the ad is moved behind
    // it in the order to be drawn on top.
    o->transform().setAsLastSibling();
  }
  // A value this large stands for "not counting yet": it locks the close button and writes no
  // countdown text.
  SetCountdown(1e9f);
}

// Works in whole seconds, rounded up, and returns early while the number stays the same: 2.1 shows
// 3, 0.4 shows 1, and 0 unlocks the button. From 1e8 up the count becomes -2, which skips the
// repeat test and so locks the button on each such call.
void TestAdOverlay::SetCountdown(float secondsLeft) {
  const int seconds = secondsLeft >= 1e8f ? -2 : static_cast<int>(std::ceil(secondsLeft));
  if (seconds == shownSeconds_ && seconds != -2) return;
  shownSeconds_ = seconds;
  const bool done = seconds == 0;
  // A frozen game never fills the ring: the close button comes with the
  // countdown.
  if (CircleDelay* d = closeDelay.get(); d && done)
    if (eng::SceneObject* c = d->closeObject.get(); c && !c->activeSelf()) d->OnEnDelayTime();
  if (eng::Button* b = closeButton.get()) {
    b->interactable = done;
    if (eng::Graphic* g = b->targetGraphic.get()) g->color = done ? eng::Color::white() : eng::Color{0.5f, 0.5f, 0.5f, 1};
  }
  eng::Text* t = countdownText.get();
  // The button has been dealt with by now; only the text is left out for a negative count.
  if (!t || seconds < 0) return;
  if (done)
    t->setText(LanguageManager::GetText(format_ == AdFormat::Rewarded ? "ads_test_reward_earned" : "ads_test_can_close"));
  else
    t->setText(FormatText(
        LanguageManager::GetText(format_ == AdFormat::Rewarded ? "ads_test_reward_in" : "ads_test_close_in"),
        std::to_string(seconds)));
}

void TestAdOverlay::Close() {
  if (eng::SceneObject* o = fullScreen.get()) o->setActive(false);
}

// The text is fetched again at each showing, so a language changed meanwhile is picked up; hiding
// leaves it alone.
void TestAdOverlay::ShowBanner(bool shown) {
  if (eng::Text* t = bannerText.get(); t && shown) t->setText(LanguageManager::GetText("ads_test_banner"));
  if (eng::SceneObject* o = bannerStrip.get()) o->setActive(shown);
}

}  // namespace ads
