#include "battle_ui/hud/SpawnNoti.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void SpawnNoti::Spawn() {
  const double now = eng::world().time().time;
  if (CurrentTarget >= now || !notiObj) return;
  // Not pooled: each notice destroys itself when its life ends.
  eng::world().instantiate(*notiObj, &transform());
  CurrentTarget = now + rate;
}

void Noti_CantBuy::start() {
  std::vector<eng::Handle<eng::Graphic>> all = images;
  for (auto& t : texts) all.emplace_back(t.get());
  for (auto& h : all)
    if (eng::Graphic* g = h.get()) g->color.a = 1;
  if (eng::RectTransform* icon = Icon.get()) {
    icon->setAnchoredPosition({0, 0});
    eng::tween::anchorMoveY(*icon, kRise, liveTime).setEase(MoveType);
  }
  // The fade ignores the time scale, so a notice never hangs on a paused screen.
  eng::tween::value(1, 0, kFadePart * liveTime,
                    [all](float a) {
                      for (auto& h : all)
                        if (eng::Graphic* g = h.get()) g->color.a = a;
                    })
      .setUnscaled();
  eng::world().destroy(&gameObject(), liveTime);
}
