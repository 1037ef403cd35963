/*
 * Builds and drives a development panel whose buttons choose a stage and load the battle scene.
 * CreateInstance makes a canvas carrying Popups and, below it, the hidden panel carrying
 * PopupStart. Popups sits on the canvas and not on the panel, so its update() still hears the key
 * while the panel is off. A stage button stores the stage in GameSetup first and then goes through
 * ResetMap, which reads nothing but that stored choice.
 */
#include "menu/widgets/Popups.h"

#ifdef VARDEL_DEV
#include <string>

#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "services/Consent.h"

namespace {

const eng::Color kPanel{0.05f, 0.05f, 0.08f, 0.9f};
const eng::Color kButton{0.25f, 0.27f, 0.33f, 1};

// Makes a UI child of the given size at the given offset; both the panel and its buttons come from
// here.
eng::SceneObject& place(const char* name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o;
}

template <class Fn>
void button(eng::Transform& parent, const char* name, const char* label, eng::Vec2 pos, Fn onClick,
            eng::Object* owner) {
  eng::SceneObject& o = place(name, parent, pos, {360, 80});
  eng::Image& look = o.addComponent<eng::Image>();
  look.color = kButton;
  eng::Button& b = o.addComponent<eng::Button>();
  b.targetGraphic = look;
  b.onClick.add(onClick, owner);
  eng::SceneObject& t = eng::createUiObject("Text", &o.transform());
  eng::rectTransformOf(t).stretchToParent();
  eng::Text& text = t.addComponent<eng::Text>();
  // The label covers the whole button, so it must let the tap through to the image below.
  text.raycastTarget = false;
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  text.setFontSize(34);
  text.setText(label);
}

}  // namespace

void PopupStart::Play(int stage) {
  GameSetup::stageSelect(stage);
  ResetMap();
}

void PopupStart::ResetMap() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("PopupStart: no scene loader; stage {} not started", GameSetup::stageSelect());
    return;
  }
  // The panel outlives scene changes, so it has to be hidden here or it would still lie over the
  // battle. Without a loader it stays open.
  if (Popups* p = Popups::Instance()) p->ShowPopupStart(false);
  loader->LoadScene(LoadingManager::kSceneBattle);
}

void Popups::CreateInstance() {
  if (Instance()) return;
  eng::Canvas& canvas = eng::createCanvas(kObjectName, kSortingOrder);
  Popups& popups = canvas.gameObject().addComponent<Popups>();

  eng::SceneObject& panel = place("PopupStart", canvas.transform(), {0, 0}, {440, 620});
  panel.addComponent<eng::Image>().color = kPanel;
  PopupStart& start = panel.addComponent<PopupStart>();
  // The click handlers outlive this function, so they copy a pointer to the component.
  PopupStart* s = &start;
  eng::Transform& p = panel.transform();
  button(p, "Map1", "Stage 1", {0, 230}, [s] { s->Map1(); }, s);
  button(p, "Map2", "Stage 2", {0, 140}, [s] { s->Map2(); }, s);
  button(p, "Map3", "Stage 3", {0, 50}, [s] { s->Map3(); }, s);
  button(p, "ResetMap", "Replay", {0, -40}, [s] { s->ResetMap(); }, s);
  // The ad consent question asked again at the next start.
  button(p, "ResetConsent", "Reset consent", {0, -130}, [] {
    consent::Reset();
    eng::log::info("Consent: forgotten; asked again at the next start");
  }, s);
  Popups* owner = &popups;
  button(p, "Close", "Close", {0, -240}, [owner] { owner->ShowPopupStart(false); }, owner);
  popups.popupStart = start;
  // Starts hidden; the first key press then finds it off and shows it.
  panel.setActive(false);
}

void Popups::awake() {
  // A second instance removes its whole object, but one already being destroyed gives way to the
  // newcomer.
  if (Popups* kept = Instance(); kept && kept != this && !kept->isDestroying()) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance_ = this;
  eng::world().dontDestroyOnLoad(gameObject());
}

void Popups::onDestroy() {
  // A rejected duplicate is destroyed too and must not clear the handle of the kept instance.
  if (instance_.get() == this) instance_.reset();
}

void Popups::update() {
  if (Instance() != this || !eng::input().getKeyDown(kKey)) return;
  PopupStart* start = popupStart.get();
  // Asks for the opposite of the panel's own active flag.
  ShowPopupStart(!(start && start->gameObject().activeSelf()));
}

void Popups::ShowPopupStart(bool show) {
  if (PopupStart* start = popupStart.get()) start->gameObject().setActive(show);
}
#endif
