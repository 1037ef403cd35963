#pragma once
#include "engine/core/Template.h"

// Template names of the hero skill visuals built here.
namespace skill_vfx {
constexpr const char* kSkillDrop = "SkillDrop";  // the default: a strike falling on the point (timed particles)
}  // namespace skill_vfx

// Registers the skill visual templates; names registered already are kept.
void RegisterSkillVisualTemplates(eng::Templates& templates);
