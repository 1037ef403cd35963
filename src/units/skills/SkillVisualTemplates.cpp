#include "units/skills/SkillVisualTemplates.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "units/skills/ObjectSkillActive.h"
#include "units/visuals/ParticleBurst.h"

namespace {

// Over the units, under their health bars.
constexpr int kEffectOrder = 7050;
// On the ground, under the units.
constexpr int kGroundOrder = -28400;
// Skeleton frames are drawn this much larger, to cover the skill's area.
constexpr float kSkeletonScale = 1.5f;

using Burst = eng::ParticleSystem::Burst;

// A particle part of a timed visual: on the visual's own object when `name`
// is null, else on a child placed at `at`.
eng::ParticleSystem& part(eng::SceneObject& o, const char* name, eng::Vec3 at, const ParticleBurst& look, int order) {
  eng::SceneObject* holder = &o;
  if (name) {
    holder = &eng::world().createObject(name, &o.transform());
    holder->transform().setLocalPosition(at);
  }
  return AddParticleBurst(*holder, look, order);
}

// Several bursts in place of the look's one.
void burstsAt(eng::ParticleSystem& system, std::initializer_list<Burst> bursts) {
  system.bursts = bursts;
  int total = 0;
  for (const Burst& b : bursts) total += b.count;
  system.maxParticles = total;
}

ObjectSkillActiveVFX& timed(eng::SceneObject& o, float dealDmg, float endSkill) {
  auto& visual = o.addComponent<ObjectSkillActiveVFX>();
  visual.DurationDealDmg = dealDmg;
  visual.DurationEndskill = endSkill;
  return visual;
}

// A beam of light falling on the point, a ring spreading on the ground and
// embers thrown out: the hit comes as the beam lands.
void buildSkillDrop(eng::SceneObject& o) {
  timed(o, 0.2f, 1.0f);
  part(o, nullptr, {},
       {.sprite = "skill_drop_strike", .duration = 0.4f, .at = 0.15f, .count = 1, .lifetime = 0.4f, .startSize = 0.9f,
        .endSize = 0.9f, .startColor = {1, 0.95f, 0.7f, 1}, .endColor = {1, 0.6f, 0.2f, 0}},
       kEffectOrder);
  part(o, "Sparks", {},
       {.sprite = "skill_drop_ember", .duration = 0.5f, .at = 0.2f, .count = 16, .speed = 1.5f, .speedMax = 3.0f,
        .lifetime = 0.3f, .lifetimeMax = 0.6f, .startSize = 0.12f, .endSize = 0.04f, .startColor = {1, 0.9f, 0.5f, 1},
        .endColor = {1, 0.5f, 0.1f, 0}},
       kEffectOrder + 1);
  part(o, "Ring", {},
       {.sprite = "skill_drop_ring", .duration = 0.8f, .at = 0.2f, .count = 1, .lifetime = 0.6f, .startSize = 0.4f,
        .endSize = 1.4f, .startColor = {1, 0.9f, 0.6f, 0.9f}, .endColor = {1, 0.7f, 0.3f, 0}},
       kEffectOrder - 1);
}

// Three volleys of arrows fall over the area; the hit as the first lands,
// dust kicked up where they strike.
void buildArrowRain(eng::SceneObject& o) {
  timed(o, 0.3f, 1.0f);
  auto& arrows = part(o, "Arrows", {0, 2.4f, 0},
                      {.sprite = "skill_arrow_down", .duration = 0.5f, .spread = 4, .speed = 9, .lifetime = 0.26f,
                       .startSize = 0.2f, .endSize = 0.2f, .startColor = eng::Color::white(),
                       .endColor = eng::Color::white()},
                      kEffectOrder);
  arrows.direction = -90;
  arrows.radius = 1.0f;
  burstsAt(arrows, {{0, 5}, {0.08f, 5}, {0.16f, 5}});
  auto& dust = part(o, "Dust", {},
                    {.sprite = "skill_dust", .duration = 0.8f, .speed = 0.2f, .speedMax = 0.5f, .lifetime = 0.4f,
                     .lifetimeMax = 0.6f, .startSize = 0.4f, .endSize = 0.8f, .startColor = {1, 1, 1, 0.9f},
                     .endColor = {1, 1, 1, 0}},
                    kEffectOrder - 1);
  dust.radius = 1.0f;
  burstsAt(dust, {{0.26f, 5}, {0.34f, 5}, {0.42f, 5}});
}

// A magic circle opens on the ground, an orb swells over it and bursts
// into sparks: the hit with the burst.
void buildArcaneNova(eng::SceneObject& o) {
  timed(o, 0.35f, 1.0f);
  part(o, "Circle", {},
       {.sprite = "skill_arcane_circle", .duration = 1.0f, .count = 1, .lifetime = 0.95f, .startSize = 2.3f,
        .endSize = 2.6f, .startColor = {1, 1, 1, 1}, .endColor = {1, 1, 1, 0}},
       kGroundOrder);
  part(o, "Orb", {0, 0.4f, 0},
       {.sprite = "skill_arcane_orb", .duration = 0.5f, .count = 1, .lifetime = 0.38f, .startSize = 0.3f,
        .endSize = 1.4f, .startColor = {1, 1, 1, 1}, .endColor = {1, 1, 1, 0.3f}},
       kEffectOrder);
  part(o, "Sparks", {0, 0.4f, 0},
       {.sprite = "skill_arcane_spark", .duration = 0.9f, .at = 0.35f, .count = 20, .speed = 2, .speedMax = 4,
        .lifetime = 0.3f, .lifetimeMax = 0.5f, .startSize = 0.16f, .endSize = 0.05f, .startColor = {1, 1, 1, 1},
        .endColor = {0.8f, 0.5f, 1, 0}},
       kEffectOrder + 1);
}

// A puff of smoke, then throwing stars flying out through the area.
void buildShurikenStorm(eng::SceneObject& o) {
  timed(o, 0.15f, 0.9f);
  auto& smoke = part(o, "Smoke", {0, 0.2f, 0},
                     {.sprite = "skill_smoke", .duration = 0.8f, .count = 6, .speed = 0.2f, .speedMax = 0.5f,
                      .lifetime = 0.6f, .startSize = 0.5f, .endSize = 1.1f, .startColor = {1, 1, 1, 0.85f},
                      .endColor = {1, 1, 1, 0}},
                     kEffectOrder);
  smoke.radius = 0.4f;
  part(o, "Stars", {0, 0.3f, 0},
       {.sprite = "skill_shuriken", .duration = 0.6f, .at = 0.1f, .count = 10, .speed = 3, .speedMax = 4.2f,
        .lifetime = 0.3f, .startSize = 0.3f, .endSize = 0.3f, .startColor = eng::Color::white(),
        .endColor = {1, 1, 1, 0.6f}},
       kEffectOrder + 1);
}

// A clay pot thrown from above bursts on the point into flames and embers.
void buildFirePot(eng::SceneObject& o) {
  timed(o, 0.32f, 1.3f);
  auto& pot = part(o, "Pot", {0, 1.8f, 0},
                   {.sprite = "skill_fire_pot", .duration = 0.4f, .count = 1, .spread = 0, .speed = 6,
                    .lifetime = 0.3f, .startSize = 0.32f, .endSize = 0.32f, .startColor = eng::Color::white(),
                    .endColor = eng::Color::white()},
                   kEffectOrder);
  pot.direction = -90;
  auto& flames = part(o, "Flames", {},
                      {.sprite = "skill_flame", .duration = 1.2f, .at = 0.3f, .count = 14, .spread = 30, .speed = 0.6f,
                       .speedMax = 1.2f, .lifetime = 0.4f, .lifetimeMax = 0.7f, .startSize = 0.5f, .endSize = 0.2f,
                       .startColor = {1, 1, 1, 1}, .endColor = {1, 0.4f, 0.1f, 0}},
                      kEffectOrder);
  flames.radius = 0.9f;
  part(o, "Embers", {},
       {.sprite = "skill_drop_ember", .duration = 1.0f, .at = 0.32f, .count = 12, .speed = 1.5f, .speedMax = 3,
        .lifetime = 0.3f, .lifetimeMax = 0.6f, .startSize = 0.12f, .endSize = 0.04f, .startColor = {1, 0.8f, 0.4f, 1},
        .endColor = {1, 0.3f, 0.1f, 0}},
       kEffectOrder + 1);
}

// An apple falls on the point and a wave runs out from where it lands,
// motes rising from the ground behind it.
void buildGravityApple(eng::SceneObject& o) {
  timed(o, 0.48f, 1.3f);
  auto& apple = part(o, "Apple", {0, 2.2f, 0},
                     {.sprite = "skill_apple", .duration = 0.6f, .count = 1, .spread = 0, .lifetime = 0.47f,
                      .startSize = 0.36f, .endSize = 0.36f, .startColor = eng::Color::white(),
                      .endColor = eng::Color::white()},
                     kEffectOrder);
  apple.gravity = {0, -20};
  part(o, "Wave", {},
       {.sprite = "skill_gravity_ring", .duration = 1.0f, .at = 0.47f, .count = 1, .lifetime = 0.5f, .startSize = 0.3f,
        .endSize = 2.6f, .startColor = {1, 1, 1, 1}, .endColor = {1, 1, 1, 0}},
       kGroundOrder);
  auto& motes = part(o, "Motes", {},
                     {.sprite = "skill_gravity_mote", .duration = 1.2f, .at = 0.5f, .count = 16, .spread = 20,
                      .speed = 0.4f, .speedMax = 0.9f, .lifetime = 0.5f, .lifetimeMax = 0.8f, .startSize = 0.14f,
                      .endSize = 0.04f, .startColor = {1, 1, 1, 1}, .endColor = {0.6f, 1, 0.9f, 0}},
                     kEffectOrder);
  motes.radius = 1.2f;
}

// Gold coins rain over the area in three showers; glints where they land.
void buildGoldRain(eng::SceneObject& o) {
  timed(o, 0.4f, 1.1f);
  auto& coins = part(o, "Coins", {0, 2.2f, 0},
                     {.sprite = "skill_coin", .duration = 0.6f, .spread = 6, .speed = 5, .lifetime = 0.34f,
                      .startSize = 0.3f, .endSize = 0.3f, .startColor = eng::Color::white(),
                      .endColor = eng::Color::white()},
                     kEffectOrder);
  coins.direction = -90;
  coins.radius = 1.1f;
  coins.gravity = {0, -8};
  burstsAt(coins, {{0, 6}, {0.1f, 6}, {0.2f, 6}});
  auto& glints = part(o, "Glints", {},
                      {.sprite = "skill_gold_glint", .duration = 0.9f, .at = 0.36f, .count = 12, .speed = 0.2f,
                       .lifetime = 0.4f, .lifetimeMax = 0.6f, .startSize = 0.24f, .endSize = 0.08f,
                       .startColor = {1, 1, 1, 1}, .endColor = {1, 0.9f, 0.5f, 0}},
                      kEffectOrder + 1);
  glints.radius = 1.1f;
}

// A visual drawn by a skeleton: "activateSkill" once, the hit on its "hit"
// event. The skeleton sits on a child that draws it larger.
void buildSkeletonVisual(eng::SceneObject& o, const char* skeleton) {
  auto& body = eng::world().createObject("Visual", &o.transform());
  body.transform().setLocalScale({kSkeletonScale, kSkeletonScale, 1});
  auto& sk = body.addComponent<eng::SkeletonAnimation>(skeleton);
  sk.setSortingOrder(kEffectOrder);
  o.addComponent<ObjectSkillActiveSkeleton>().skeletonAnimation = &sk;
}

struct SkeletonVisual {
  const char* name;
  const char* skeleton;
};

constexpr SkeletonVisual kSkeletonVisuals[] = {
    {skill_vfx::kBloodScythe, "skill_blood_scythe"}, {skill_vfx::kFrostMoon, "skill_frost_moon"},
    {skill_vfx::kGroundSlam, "skill_ground_slam"},   {skill_vfx::kShadowSpikes, "skill_shadow_spikes"},
    {skill_vfx::kBoulder, "skill_boulder"},          {skill_vfx::kTeslaField, "skill_tesla_field"},
    {skill_vfx::kInkSlash, "skill_ink_slash"},
};

void add(eng::Templates& templates, const char* name, std::function<void(eng::SceneObject&)> build) {
  if (!templates.find(name)) templates.add(eng::Template(name, std::move(build)));
}

}  // namespace

void RegisterSkillVisualTemplates(eng::Templates& templates) {
  add(templates, skill_vfx::kSkillDrop, &buildSkillDrop);
  add(templates, skill_vfx::kArrowRain, &buildArrowRain);
  add(templates, skill_vfx::kArcaneNova, &buildArcaneNova);
  add(templates, skill_vfx::kShurikenStorm, &buildShurikenStorm);
  add(templates, skill_vfx::kFirePot, &buildFirePot);
  add(templates, skill_vfx::kGravityApple, &buildGravityApple);
  add(templates, skill_vfx::kGoldRain, &buildGoldRain);
  for (const SkeletonVisual& v : kSkeletonVisuals) {
    const char* skeleton = v.skeleton;
    add(templates, v.name, [skeleton](eng::SceneObject& o) { buildSkeletonVisual(o, skeleton); });
  }
}
