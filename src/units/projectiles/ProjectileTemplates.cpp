/*
 * Builds the towers' projectiles and their hit bursts as named templates. A projectile is an
 * object with a mover and child sprites: the builder hands the children to the mover, which shows
 * or hides them as the flight goes on. A burst is looked up by name while its projectile is being
 * built, so it has to be reachable through the VFX collection by then.
 */
#include "units/projectiles/ProjectileTemplates.h"

#include "battle/CollectionManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "units/projectiles/ArrowMovement.h"
#include "units/projectiles/LineProjectileMovement.h"

namespace {

namespace names = projectile_names;

// In flight over the units, under their health bars; a missed arrow lies on
// the ground under them.
constexpr int kFlyingOrder = 7090;
constexpr int kHitOrder = 7095;
constexpr int kGroundOrder = -28500;

eng::SceneObject& look(eng::SceneObject& parent, const char* name, const char* sprite, int order, bool active) {
  auto& o = eng::world().createObject(name, &parent.transform());
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(sprite);
  sr.setSortingOrder(order);
  o.setActive(active);
  return o;
}

const eng::Template* hitBurst(const char* name) {
  return CollectionManager::Instance().TemplatesPool.GetTemplate(name, TemplatesCollectionsType::VFX);
}

// The flight time goes with one over the square root of gravityScale, so 2.5 cuts it to about 63%
// of what gravity 1 would give for the same launch.
void buildArrow(eng::SceneObject& o) {
  auto& mover = o.addComponent<ArrowMovement>();
  mover.visual = &look(o, "Visual", "attack_arrow", kFlyingOrder, false);
  mover.broken = &look(o, "Broken", "attack_arrow_broken", kGroundOrder, false);
  mover.efxHit = hitBurst(names::kHitArrow);
  // A light arrow: a quick, fairly flat flight.
  mover.gravityScale = 2.5f;
}

void buildCannonBall(eng::SceneObject& o) {
  auto& mover = o.addComponent<BombMove>();
  mover.visual = &look(o, "Visual", "attack_cannonball", kFlyingOrder, false);
  mover.efxHit = hitBurst(names::kHitBomb);
  mover.soundHit = "explosion";
  // A heavy shell: a slow, high lob.
  mover.timeScale = 0.5f;
}

void buildMagicBolt(eng::SceneObject& o) {
  auto& mover = o.addComponent<LineProjectileMovement>();
  // The line flight does not switch its visual on as the arc does, so the sprite has to be built
  // active.
  mover.visual = &look(o, "Visual", "attack_magic_bolt", kFlyingOrder, true);  // shown from its launch
  mover.efxHit = hitBurst(names::kHitMagic);
  // With a 0.02 s step the first share is 0.02 x 3 = 0.06 of the way left; the bonus then grows by
  // 0.6, making the next share 0.072.
  mover.speed = 3;
}

eng::Template burst(const char* name, const char* sprite) {
  // Only the pointer is captured, so the sprite name must outlive the template; the string
  // literals passed below do.
  return eng::Template(name, [sprite](eng::SceneObject& o) {
    auto& sr = o.addComponent<eng::SpriteRenderer>();
    sr.setSprite(sprite);
    sr.setSortingOrder(kHitOrder);
  });
}

}  // namespace

void RegisterProjectileTemplates(eng::Templates& templates) {
  auto add = [&](eng::Template t) {
    if (!templates.find(t.name)) templates.add(std::move(t));
  };
  add(burst(names::kHitArrow, "attack_hit_arrow"));
  add(burst(names::kHitBomb, "attack_hit_bomb"));
  add(burst(names::kHitMagic, "attack_hit_magic"));
  add(eng::Template(names::kArrow, &buildArrow));
  add(eng::Template(names::kCannonBall, &buildCannonBall));
  add(eng::Template(names::kMagicBolt, &buildMagicBolt));
}
