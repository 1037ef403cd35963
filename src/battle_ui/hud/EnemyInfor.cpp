/*
 * Plays the new-enemy banner in and out with a timed routine, and draws its skeleton within the UI
 * rectangle.
 */
#include "battle_ui/hud/EnemyInfor.h"

#include "battle_ui/hud/HudWidgets.h"
#include "engine/ui/RectTransform.h"

void EnemyInfor::Show(std::string_view sprite) {
  if (!gameObject().activeInHierarchy()) return;
  if (eng::SkeletonGraphic* g = graphic.get()) {
    g->gameObject().setActive(true);
    g->setAnimation(0, kShowAnimation, false);
  }
  if (eng::Image* a = Avatar.get()) SetSpriteOr(*a, sprite, EnemyPreviewElement::kNoIcon);
  _isShow = true;
  // Without this the earlier routine would hide the new picture too soon: a second enemy at 3
  // seconds now keeps the banner until 8.
  stopRoutine(hide_);
  hide_ = startRoutine(Hide());
}

eng::Routine EnemyInfor::Hide() {
  co_await eng::waitSeconds(kShowSeconds);
  if (eng::SkeletonGraphic* g = graphic.get()) g->setAnimation(0, kHideAnimation, false);
  _isShow = false;
  co_await eng::waitSeconds(kLeaveSeconds);
  if (eng::SkeletonGraphic* g = graphic.get()) g->gameObject().setActive(false);
}

void SkeletonGraphicImage::draw(eng::UiDrawContext& ctx) {
  const eng::SkeletonGraphic* g = getComponent<eng::SkeletonGraphic>();
  if (!g || !ctx.renderer) return;
  eng::Rect r = rectTransform().worldRect();
  // The UI counts y upwards, SDL downwards from the top. A rectangle at y 100, 170 high, on a 1080
  // screen starts at 810.
  SDL_FRect px{r.x, ctx.screenHeight - (r.y + r.height), r.width, r.height};
  g->drawAt(ctx.renderer, px);
}
