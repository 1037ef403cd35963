/*
 * Pays out a gem gift that comes back after a fixed wait. LoadData() puts the board in its claim
 * state; Claim() adds the gems, saves when the next gift is due, switches to the waiting state and
 * starts Countdown(). The saved time links these steps: Countdown() reads it for its end and
 * canClaim() compares the clock with it, so it has to be written before the routine starts.
 */
#include "menu/boards/PopupThankYou.h"

#include <cmath>
#include <cstdio>

#include "data/GameDatas.h"
#include "engine/core/Prefs.h"
#include "foundation/DateTime.h"
#include "foundation/Extensions.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/UiParts.h"
#include "menu/boards/BoardShell.h"
#include "menu/rewards/BonusIconEffect.h"
#include "services/NotificationDevice.h"

using language::LanguageManager;

namespace {

// The game's title in the gift's thanks, in gold.
constexpr const char* kGameTitle = "TORVALE";
constexpr const char* kTitleColor = "FFEB04FF";

void build(eng::SceneObject& o) {
  PopupThankYou& popup = board_shell::frame<PopupThankYou>(o, {"menu_thank_you", "thankyou", menu_colors::thankyou},
                                                           {1000, 600});
  eng::Transform& panel = popup_layout::panelOf(o);
  eng::Text& des = popup_layout::label(panel, "Description", {0, 110}, {860, 150}, 42);
  des.setLineSpacing(1.15f);
  popup.des = des;
  eng::SceneObject& gift = eng::createUiObject("Gift", &panel);
  eng::RectTransform& grt = eng::rectTransformOf(gift);
  grt.setSizeDelta({150, 150});
  grt.setAnchoredPosition({-90, -40});
  eng::Image& giftImage = gift.addComponent<eng::Image>();
  giftImage.setSprite("icon_gem");
  giftImage.raycastTarget = false;
  // Written once from bonus as it stands at build time, whereas Claim() reads bonus when tapped; a
  // later change of bonus would not reach this label.
  popup_layout::label(panel, "Amount", {60, -40}, {200, 90}, 56).setText("x" + std::to_string(popup.bonus));

  eng::Text& timeText = popup_layout::label(panel, "Time", {0, -130}, {600, 60}, 38, popup_layout::kTitleColor);
  popup.time = timeText.gameObject();
  popup.timeText = timeText;

  // Claim and OK share one position, so just one of them may be active at a time; LoadData() and
  // Claim() switch them as a pair.
  eng::Button& claim =
      board_shell::keyButton(panel, "ButtonClaim", "popup_button_green", "menu_claim", {0, -215}, {300, 96});
  claim.onClick.add(&popup, &PopupThankYou::Claim);
  popup.buttonClaim = claim.gameObject();
  eng::Button& ok = board_shell::keyButton(panel, "ButtonOk", "popup_button_blue", "menu_ok", {0, -215}, {300, 96});
  ok.onClick.add(static_cast<Popup*>(&popup), &Popup::HidePopup);
  popup.buttonOK = ok.gameObject();
}

// Sets the object's active state, or does nothing for an empty handle.
void setActive(const eng::Handle<eng::SceneObject>& o, bool active) {
  if (eng::SceneObject* so = o.get()) so->setActive(active);
}

}  // namespace

// The comparison is strict: at exactly the saved time the gift is not yet due.
bool PopupThankYou::canClaim() { return DateTime::now() > GameDatas::timeThankYou(); }

std::string PopupThankYou::CountdownText(double secondsLeft) {
  // Negative time counts as zero and fractions are cut off, so 125.9 becomes 125 and reads
  // 02':05''.
  const long long total = secondsLeft > 0 ? static_cast<long long>(secondsLeft) : 0;
  // The minutes part of the time left, as the gift is never more than half
  // an hour away; the hours part is not shown.
  char text[48];
  std::snprintf(text, sizeof text, "Gift: %02lld':%02lld''", total / 60 % 60, total % 60);
  return text;
}

// Undoes the state a previous Claim() left behind, so a reused board starts with the claim button
// again.
void PopupThankYou::LoadData() {
  setActive(buttonOK, false);
  setActive(buttonClaim, true);
  setActive(time, false);
  if (eng::Text* t = des.get())
    t->setText(FormatText("{0}: {1}", LanguageManager::GetText("thank_notice"),
                          Extensions::ForceColorText(std::string(kGameTitle), kTitleColor)));
}

void PopupThankYou::Claim() {
  GameDatas::Gem(GameDatas::Gem() + bonus);
  // The effect starts from the claim button's place, before that button is hidden below.
  if (eng::SceneObject* from = buttonClaim.get()) BE::BonusIconEffect::GemPop(&from->transform());
  foundationPrefs().setInt(kCanShowThankYouKey, 1);
  NotificationDevice::ScheduleNotification(NotificationDevice::kGiftTitle, NotificationDevice::kGiftMessage,
                                           static_cast<int>(kSecondsBetweenGifts));
  GameDatas::timeThankYou(DateTime::now().addSeconds(kSecondsBetweenGifts));
  setActive(time, true);
  // Ends any countdown still running, so that two routines never write the same text.
  stopAllRoutines();
  startRoutine(Countdown());
  setActive(buttonOK, true);
  setActive(buttonClaim, false);
}

// Measures the time left from the clock on each pass instead of counting down a number, so late
// wake-ups do not add up. The loop ends once the due time is reached.
eng::Routine PopupThankYou::Countdown() {
  const DateTime due = GameDatas::timeThankYou();
  // The first text is the time left just after the claim, so a fresh gift
  // reads 29':59'' however fast the clock ticks; then one a second.
  bool first = true;
  for (;;) {
    const DateTime now = DateTime::now();
    if (!(now < due)) break;
    const double left = static_cast<double>(due.ticks() - now.ticks()) / DateTime::kTicksPerSecond;
    // Exactly 1800.0 seconds would read 30':00''. The nearest double below it is cut to 1799,
    // which reads 29':59''.
    ui_parts::setText(timeText, CountdownText(first ? std::nextafter(left, 0.0) : left));
    first = false;
    co_await eng::waitRealSeconds(1);
  }
}

void PopupThankYou::OnHideComplete() {
  Popup::OnHideComplete();
  // Nothing needs the text once the board is hidden; the due time itself stays saved.
  stopAllRoutines();
}

void PopupThankYou::Register(eng::World& world) {
  board_shell::registerBoard<PopupThankYou>(world, kTemplateName, &build);
}
