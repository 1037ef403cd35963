#include "units/skills/SkillVisualTemplates.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "units/skills/ObjectSkillActive.h"

namespace {

// Over the units, under their health bars.
constexpr int kEffectOrder = 7050;

// A beam of light falling on the point, a ring spreading on the ground and
// embers thrown out: the hit comes as the beam lands.
void buildSkillDrop(eng::SceneObject& o) {
  auto& visual = o.addComponent<ObjectSkillActiveVFX>();
  visual.DurationDealDmg = 0.2f;
  visual.DurationEndskill = 1.0f;
  auto& flash = o.addComponent<eng::ParticleSystem>();
  flash.spriteName = "skill_drop_strike";
  flash.looping = false;
  flash.duration = 0.4f;
  flash.emissionRate = 0;
  flash.bursts = {{0.15f, 1}};
  flash.startSpeed = 0;
  flash.startLifetime = 0.4f;
  flash.startSize = 0.9f;
  flash.endSize = 0.9f;
  flash.startColor = {1, 0.95f, 0.7f, 1};
  flash.endColor = {1, 0.6f, 0.2f, 0};
  flash.maxParticles = 1;
  flash.setSortingOrder(kEffectOrder);
  auto& sparksObj = eng::world().createObject("Sparks", &o.transform());
  auto& sparks = sparksObj.addComponent<eng::ParticleSystem>();
  sparks.spriteName = "skill_drop_ember";
  sparks.looping = false;
  sparks.duration = 0.5f;
  sparks.emissionRate = 0;
  sparks.bursts = {{0.2f, 16}};
  sparks.spread = 360;
  sparks.startSpeed = 1.5f;
  sparks.startSpeedMax = 3.0f;
  sparks.startLifetime = 0.3f;
  sparks.startLifetimeMax = 0.6f;
  sparks.startSize = 0.12f;
  sparks.endSize = 0.04f;
  sparks.startColor = {1, 0.9f, 0.5f, 1};
  sparks.endColor = {1, 0.5f, 0.1f, 0};
  sparks.maxParticles = 16;
  sparks.setSortingOrder(kEffectOrder + 1);
  auto& ringObj = eng::world().createObject("Ring", &o.transform());
  auto& ring = ringObj.addComponent<eng::ParticleSystem>();
  ring.spriteName = "skill_drop_ring";
  ring.looping = false;
  ring.duration = 0.8f;
  ring.emissionRate = 0;
  ring.bursts = {{0.2f, 1}};
  ring.startSpeed = 0;
  ring.startLifetime = 0.6f;
  ring.startSize = 0.4f;
  ring.endSize = 1.4f;
  ring.startColor = {1, 0.9f, 0.6f, 0.9f};
  ring.endColor = {1, 0.7f, 0.3f, 0};
  ring.maxParticles = 1;
  ring.setSortingOrder(kEffectOrder - 1);
}

}  // namespace

void RegisterSkillVisualTemplates(eng::Templates& templates) {
  if (!templates.find(skill_vfx::kSkillDrop)) templates.add(eng::Template(skill_vfx::kSkillDrop, &buildSkillDrop));
}
