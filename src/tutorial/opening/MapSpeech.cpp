/*
 * Creates a label on a canvas of its own and, in each lateUpdate, projects the bubble's world
 * position to the screen and from there into the canvas. The canvas is a separate object, so
 * showing, hiding and destroying have to be passed on to it by hand.
 */
#include "tutorial/opening/MapSpeech.h"

#include "battle_ui/CameraManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"

namespace {
// Over the map, under the HUD.
constexpr int kSpeechCanvasOrder = -5;
}  // namespace

void MapSpeech::awake() {
  eng::Canvas& canvas = eng::createCanvas(gameObject().name() + "Words", kSpeechCanvasOrder);
  canvas_ = &canvas.gameObject();
  eng::Text& text = popup_layout::keyLabel(canvas.transform(), "Words", key.c_str(), {0, 0}, size, fontSize,
                                           {0.96f, 0.94f, 1, 1});
  text.setWrap(true);
  // Made outside a template, the label's text is not in yet.
  if (LanguageText* words = text.gameObject().getComponent<LanguageText>()) words->SetTextLanguage();
  label_ = &text.gameObject();
  // Matches the bubble's state from the start, so a bubble that is still hidden shows no words.
  label_->setActive(gameObject().activeInHierarchy());
}

void MapSpeech::onEnable() {
  if (eng::SceneObject* l = label_.get()) l->setActive(true);
  // Placed at once, so the label does not appear where the bubble was when it was last shown.
  lateUpdate();
}

void MapSpeech::onDisable() {
  if (eng::SceneObject* l = label_.get()) l->setActive(false);
}

void MapSpeech::lateUpdate() {
  eng::SceneObject* l = label_.get();
  const eng::Camera* camera = CameraManager::GetCamera("main");
  if (!l || !camera) return;
  const eng::SceneObject* c = canvas_.get();
  if (!c) return;
  const eng::Vec3 screen = camera->worldToScreenPoint(transform().position() + offset);
  // If the screen point has no place in the canvas, the label keeps its last position.
  if (auto local = eng::screenPointToLocalPointInRectangle(c->transform(), {screen.x, screen.y}, nullptr))
    eng::rectTransformOf(*l).setAnchoredPosition(*local);
}

void MapSpeech::onDestroy() {
  if (eng::SceneObject* c = canvas_.get()) eng::world().destroy(c);
}
