#include "units/skills/SkillVisualTemplates.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "units/skills/ObjectSkillActive.h"
#include "units/visuals/ParticleBurst.h"

namespace {

// Over the units, under their health bars.
constexpr int kEffectOrder = 7050;

// A beam of light falling on the point, a ring spreading on the ground and
// embers thrown out: the hit comes as the beam lands.
void buildSkillDrop(eng::SceneObject& o) {
  auto& visual = o.addComponent<ObjectSkillActiveVFX>();
  visual.DurationDealDmg = 0.2f;
  visual.DurationEndskill = 1.0f;
  AddParticleBurst(o,
                   {.sprite = "skill_drop_strike", .duration = 0.4f, .at = 0.15f, .count = 1, .lifetime = 0.4f,
                    .startSize = 0.9f, .endSize = 0.9f, .startColor = {1, 0.95f, 0.7f, 1}, .endColor = {1, 0.6f, 0.2f, 0}},
                   kEffectOrder);
  AddParticleBurst(eng::world().createObject("Sparks", &o.transform()),
                   {.sprite = "skill_drop_ember", .duration = 0.5f, .at = 0.2f, .count = 16, .speed = 1.5f,
                    .speedMax = 3.0f, .lifetime = 0.3f, .lifetimeMax = 0.6f, .startSize = 0.12f, .endSize = 0.04f,
                    .startColor = {1, 0.9f, 0.5f, 1}, .endColor = {1, 0.5f, 0.1f, 0}},
                   kEffectOrder + 1);
  AddParticleBurst(eng::world().createObject("Ring", &o.transform()),
                   {.sprite = "skill_drop_ring", .duration = 0.8f, .at = 0.2f, .count = 1, .lifetime = 0.6f,
                    .startSize = 0.4f, .endSize = 1.4f, .startColor = {1, 0.9f, 0.6f, 0.9f}, .endColor = {1, 0.7f, 0.3f, 0}},
                   kEffectOrder - 1);
}

}  // namespace

void RegisterSkillVisualTemplates(eng::Templates& templates) {
  if (!templates.find(skill_vfx::kSkillDrop)) templates.add(eng::Template(skill_vfx::kSkillDrop, &buildSkillDrop));
}
