/*
 * Small HUD helpers: picture fallback, stage hiding, aspect stretch, world points pinned under HUD
 * elements, and timed flashes. The components share no state; apart from the preview row, which is
 * filled through Setup, they act from engine callbacks on their own object.
 */
#include "battle_ui/hud/HudWidgets.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

void SetSpriteOr(eng::Image& image, std::string_view sprite, std::string_view fallback) {
  eng::SpriteLibrary* lib = eng::world().service<eng::UiSystem>().spriteLibrary();
  // An empty name takes the fallback without a warning. With no library to ask, the name is set as
  // given.
  if (sprite.empty() || (lib && !lib->has(sprite))) {
    static std::set<std::string, std::less<>> warned;
    if (!sprite.empty() && warned.emplace(sprite).second)
      eng::log::warning("HUD: no picture \"{}\"; showing \"{}\" in its place", sprite, fallback);
    image.setSprite(fallback);
    return;
  }
  image.setSprite(sprite);
}

void EnemyPreviewElement::Setup(std::string_view iconSpr, int count) {
  if (eng::Image* i = icon.get()) SetSpriteOr(*i, iconSpr, kNoIcon);
  if (eng::Text* t = countText.get()) t->setText(std::to_string(count));
}

void BlockObjInStage::start() {
  if (std::find(stages.begin(), stages.end(), GameSetup::stageSelect()) != stages.end())
    gameObject().setActive(false);
}

// Kept once as the base, because lateUpdate multiplies it anew each frame; scaling the current
// value instead would compound the stretch.
void DirectBoundScaler::awake() { scale = transform().localScale(); }

void DirectBoundScaler::lateUpdate() {
  const eng::Vec2 screen = eng::world().service<eng::UiSystem>().screenSize();
  if (screen.y <= 0 || resolution.x <= 0) return;
  // The screen's aspect over the reference's: 2400x1080 against 1920x1080 gives 2592000 / 2073600
  // = 1.25, so the bar is a quarter wider.
  const float k = (resolution.y * screen.x) / (resolution.x * screen.y);
  transform().setLocalScale({scale.x * k, scale.y, scale.z});
}

void HudWorldTarget::Follow() {
  eng::Transform* element = nullptr;
  for (auto& h : hudElements) {
    eng::Transform* t = h.get();
    if (t && t->gameObject().activeInHierarchy()) {
      element = t;
      break;
    }
  }
  const eng::Camera* cam = eng::Camera::main();
  if (!element || !cam) return;
  // Under a screen-space canvas a world position is a screen pixel.
  const eng::Vec3 screen = element->position();
  const eng::Vec3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
  transform().setPosition({p.x, p.y, 0});
}

void HudFlash::onEnable() {
  eng::tween::killOf(transform());
  transform().setLocalScale(eng::Vec3::one() * swell);
  eng::tween::scale(transform(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
  stopRoutine(life_);
  if (lifeSeconds <= 0) return;
  const float life = lifeSeconds;
  // The routine gets a handle and its own copy of the seconds, so it touches nothing if the object
  // is gone when the wait ends.
  eng::Handle<eng::SceneObject> self(&gameObject());
  life_ = startRoutine([](float seconds, eng::Handle<eng::SceneObject> o) -> eng::Routine {
    co_await eng::waitSeconds(seconds);
    if (eng::SceneObject* obj = o.get()) obj->setActive(false);
  }(life, self));
}

void HudFlash::onDisable() { eng::tween::killOf(transform()); }
