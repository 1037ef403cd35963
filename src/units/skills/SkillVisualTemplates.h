#pragma once
#include "engine/core/Template.h"

// Template names of the hero skill visuals built here. Timed particle
// visuals land their hit after a set time; skeleton visuals on the "hit"
// event of their "activateSkill" animation.
namespace skill_vfx {
constexpr const char* kSkillDrop = "SkillDrop";  // the default: a golden strike falling on the point (timed)
constexpr const char* kArrowRain = "SkillArrowRain";        // a volley of arrows raining down (timed)
constexpr const char* kBloodScythe = "SkillBloodScythe";    // a crimson crescent sweeping across (skeleton)
constexpr const char* kFrostMoon = "SkillFrostMoon";        // a moon falling and bursting into ice (skeleton)
constexpr const char* kArcaneNova = "SkillArcaneNova";      // a magic circle and its orb bursting (timed)
constexpr const char* kGroundSlam = "SkillGroundSlam";      // the ground cracking under a blow (skeleton)
constexpr const char* kShadowSpikes = "SkillShadowSpikes";  // spikes of shadow breaking out (skeleton)
constexpr const char* kShurikenStorm = "SkillShurikenStorm";  // smoke and throwing stars flying out (timed)
constexpr const char* kBoulder = "SkillBoulder";            // a falling boulder that breaks (skeleton)
constexpr const char* kFirePot = "SkillFirePot";            // a thrown fire pot bursting into flames (timed)
constexpr const char* kTeslaField = "SkillTeslaField";      // bolts striking and an electric ring (skeleton)
constexpr const char* kGravityApple = "SkillGravityApple";  // a falling apple and its wave (timed)
constexpr const char* kGoldRain = "SkillGoldRain";          // a rain of gold coins (timed)
constexpr const char* kInkSlash = "SkillInkSlash";          // two brush strokes of ink crossing (skeleton)

inline constexpr const char* kAll[] = {kSkillDrop,    kArrowRain,     kBloodScythe, kFrostMoon, kArcaneNova,
                                       kGroundSlam,   kShadowSpikes,  kShurikenStorm, kBoulder, kFirePot,
                                       kTeslaField,   kGravityApple,  kGoldRain,    kInkSlash};
}  // namespace skill_vfx

// Registers the skill visual templates; names registered already are kept.
void RegisterSkillVisualTemplates(eng::Templates& templates);
