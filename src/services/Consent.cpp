#include "services/Consent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/PopupManager.h"
#include "foundation/LanguageText.h"
#include "foundation/SavePrefs.h"
#include "foundation/popups/PopupLayout.h"

namespace pl = popup_layout;

namespace consent {

namespace {
constexpr const char* kKey = "AdsConsent";
}

Answer Stored() {
  const int v = SavePrefs::GetInt(kKey, 0);
  return v == 1 ? Answer::Accepted : v == 2 ? Answer::Refused : Answer::Unknown;
}

void Store(Answer answer) { SavePrefs::SetInt(kKey, static_cast<int>(answer)); }

void Ask(std::function<void(Answer)> done) {
  const Answer stored = Stored();
  if (stored != Answer::Unknown) {
    if (done) done(stored);
    return;
  }
  PopupManager* popups = PopupManager::Instance();
  PopupConsent::Register();
  PopupConsent* dialog = popups ? popups->InstantiatePopup<PopupConsent>() : nullptr;
  if (!dialog) {
    // Nowhere to ask: the question stays open for the next run.
    eng::log::warning("Consent: no popup manager to ask with; the answer stays unknown for now");
    if (done) done(Answer::Unknown);
    return;
  }
  if (done) dialog->AddWaiting(std::move(done));
  // Already up (or going): the one dialog answers every caller.
  if (dialog->gameObject().activeSelf() && !dialog->IsHiding()) return;
  popups->ShowImmediately<PopupConsent>();
}

void Reset() { Store(Answer::Unknown); }

}  // namespace consent

namespace {

void buildConsent(eng::SceneObject& o) {
  constexpr eng::Vec2 size{1040, 700};
  PopupConsent& popup = pl::root<PopupConsent>(o, "popup_panel_confirm", size);
  eng::Transform& panel = pl::panelOf(o);
  // The title on the panel's band (15 of frame, then 96 of band).
  pl::keyLabel(panel, "Title", "consent_title", {0, size.y / 2 - 63}, {940, 84}, 50, pl::kTitleColor);
  pl::picture(panel, "Icon", "ads_consent_icon", {-390, 20}, {150, 170});
  // Between the band and the buttons, room for the longer French text.
  eng::Text& message = pl::keyLabel(panel, "Description", "consent_message", {90, 20}, {760, 380}, 36);
  message.setLineSpacing(1.1f);
  eng::Text* acceptText = nullptr;
  eng::Text* refuseText = nullptr;
  pl::button(panel, "ButtonAccept", "popup_button_green", {-190, -255}, {300, 96}, &acceptText)
      .onClick.add(&popup, &PopupConsent::OnAccept);
  pl::button(panel, "ButtonRefuse", "popup_button_red", {190, -255}, {300, 96}, &refuseText)
      .onClick.add(&popup, &PopupConsent::OnRefuse);
  acceptText->gameObject().addComponent<LanguageText>().key = "consent_accept";
  refuseText->gameObject().addComponent<LanguageText>().key = "consent_refuse";
}

}  // namespace

void PopupConsent::Register() {
  eng::World* world = eng::World::currentOrNull();
  if (!world) return;
  if (!world->templates().find(kTemplateName)) world->templates().add(eng::Template(kTemplateName, &buildConsent, false));
  PopupHolder::Register<PopupConsent>(kTemplateName);
}

void PopupConsent::Answer(consent::Answer answer) {
  if (answer_ != consent::Answer::Unknown) return;  // one answer per showing
  answer_ = answer;
  // Saved at once: the answer holds even if the game stops before the
  // dialog has gone.
  consent::Store(answer);
  eng::log::info("Consent: {}", answer == consent::Answer::Accepted ? "accepted" : "refused");
  HidePopup();
}

void PopupConsent::OnHideComplete() {
  Popup::OnHideComplete();
  const consent::Answer answer = answer_;
  answer_ = consent::Answer::Unknown;
  if (answer == consent::Answer::Unknown) return;  // hidden by other means: still to be asked
  // Taken out first: a caller may ask again.
  std::vector<std::function<void(consent::Answer)>> waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& done : waiting)
    if (done) done(answer);
}
