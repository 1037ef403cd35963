/*
 * Builds three attack effects in code, each by a function that its template is registered with.
 * The muzzle's two systems stay idle until ConeMuzzle::Setup gives them lifetimes and speeds and
 * plays them, while the bolt's flipbook advances by itself on each update. The bolt's builder can
 * also be called directly on a unit's own object.
 */
#include "units/visuals/AttackVfxTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "units/visuals/ConeMuzzle.h"
#include "units/visuals/LineRendererAnimation.h"
#include "units/visuals/ParticleBurst.h"

namespace {

// Over the units, under their health bars.
constexpr int kEffectOrder = 7050;
constexpr int kBoltFrames = 4;

eng::ParticleSystem& puffSystem(eng::SceneObject& parent, const char* name) {
  auto& o = eng::world().createObject(name, &parent.transform());
  auto& system = o.addComponent<eng::ParticleSystem>();
  system.playOnAwake = false;
  system.looping = false;
  // ConeMuzzle reads this at its first Setup as the base angle and adds the muzzle's z rotation:
  // with 0 here, a muzzle turned to 90 sprays at 90.
  system.direction = 0;  // along the muzzle
  system.setSortingOrder(kEffectOrder);
  return system;
}

// Snow flakes and a frosty cloud thrown forward in a 90 degree fan.
void buildFrostMuzzle(eng::SceneObject& o) {
  auto& muzzle = o.addComponent<ConeMuzzle>();
  auto& snow = puffSystem(o, "Snow");
  snow.spriteName = "bolt_snowflake";
  snow.duration = 0.3f;
  // 90 a second over 0.3 seconds is about 27 flakes, within the cap of 40; the cloud's 60 over 0.2
  // is about 12 of 16.
  snow.emissionRate = 90;
  snow.spread = 80;
  snow.maxParticles = 40;
  snow.startSize = 0.14f;
  snow.endSize = 0.06f;
  snow.startColor = {1, 1, 1, 1};
  snow.endColor = {0.8f, 0.9f, 1, 0};
  auto& cloud = puffSystem(o, "Cloud");
  cloud.spriteName = "bolt_frost_puff";
  cloud.duration = 0.2f;
  cloud.emissionRate = 60;
  cloud.spread = 70;
  cloud.maxParticles = 16;
  cloud.startSize = 0.3f;
  cloud.endSize = 0.7f;
  cloud.startColor = {0.75f, 0.9f, 1, 0.8f};
  cloud.endColor = {0.75f, 0.9f, 1, 0};
  // Setup passes over a system whose handle is empty, so without these links nothing would spray.
  muzzle.Snow = &snow;
  muzzle.Cloud = &cloud;
}

// A flash and a ring of sparks where a bolt lands.
void buildExplosion(eng::SceneObject& o) {
  AddParticleBurst(o,
                   {.sprite = "bolt_blast", .duration = 0.3f, .count = 1, .lifetime = 0.25f, .startSize = 0.4f,
                    .endSize = 0.9f, .startColor = {0.85f, 0.95f, 1, 1}, .endColor = {0.5f, 0.7f, 1, 0}},
                   kEffectOrder);
  // The sparks get a child object of their own, one sorting order above the flash.
  AddParticleBurst(eng::world().createObject("Sparks", &o.transform()),
                   {.sprite = "bolt_spark", .duration = 0.3f, .count = 10, .speed = 1.2f, .speedMax = 2.4f,
                    .lifetime = 0.2f, .lifetimeMax = 0.4f, .startSize = 0.12f, .endSize = 0.04f,
                    .startColor = {0.9f, 0.95f, 1, 1}, .endColor = {0.4f, 0.6f, 1, 0}},
                   kEffectOrder + 1);
}

}  // namespace

void BuildLightningLine(eng::SceneObject& o) {
  auto& line = o.addComponent<eng::LineRenderer>();
  line.useWorldSpace = true;
  line.setWidth(0.3f);
  line.setColor({0.85f, 0.92f, 1, 1});
  // Same picture as the flipbook's step 0, so the line is textured before the first step, which
  // goes on to bolt_line_1.
  line.spriteName = "bolt_line_0";
  line.tileLength = 1.2f;
  line.setSortingOrder(kEffectOrder);
  auto& flipbook = o.addComponent<LineRendererAnimation>();
  flipbook.lineRenderer = &line;
  for (int i = 0; i < kBoltFrames; ++i) flipbook.textures.push_back("bolt_line_" + std::to_string(i));
  // Four pictures at 0.05 loop every 0.2 seconds.
  flipbook.fps = 0.05f;  // seconds per picture
}

void RegisterAttackVfxTemplates(eng::Templates& templates) {
  // The lookup before each add means a second call adds nothing.
  if (!templates.find(attack_vfx::kFrostMuzzle)) templates.add(eng::Template(attack_vfx::kFrostMuzzle, buildFrostMuzzle));
  if (!templates.find(attack_vfx::kLightningLine))
    templates.add(eng::Template(attack_vfx::kLightningLine, BuildLightningLine));
  if (!templates.find(attack_vfx::kExplosion)) templates.add(eng::Template(attack_vfx::kExplosion, buildExplosion));
}
