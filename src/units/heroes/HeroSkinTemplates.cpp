/*
 * Derives skin templates from hero templates already registered. Each skin's builder runs the base
 * hero's build function first and then changes the skeleton data on the "Visual" child, so a skin
 * differs from its hero only in its body look.
 */
#include "units/heroes/HeroSkinTemplates.h"

#include <fmt/format.h>

#include <string>

#include "data/ContentIDs.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ExtensionMethods.h"

namespace {

// The heroes with a second look, and how many extra skins each has; the hero
// records name the same templates in their skin lists.
struct SkinSet {
  HeroID hero;
  int extra;
};
constexpr SkinSet kSkins[] = {
    {HeroID::Arden, 1},
    {HeroID::fariosArcher, 1},
    {HeroID::RedDeath, 1},
    {HeroID::MoonFang, 1},
};

}  // namespace

void RegisterHeroSkinTemplates(eng::Templates& templates) {
  for (const SkinSet& set : kSkins) {
    const std::string& id = ExtensionMethods::ToStringCached(set.hero);
    const eng::Template* base = templates.find("Hero_" + id);
    if (!base) {
      eng::log::error("Hero skins of {}: no hero template \"Hero_{}\" to dress", id, id);
      continue;
    }
    // Numbering starts at 1, so an extra of 2 would give _Skin1 and _Skin2.
    for (int i = 1; i <= set.extra; ++i) {
      const std::string name = fmt::format("Hero_{}_Skin{}", id, i);
      if (templates.find(name)) continue;
      const std::string look = fmt::format("skin_{}_{}", id, i);
      // The builder runs at spawn, after this loop has ended, so it captures its own build
      // function and look name.
      eng::Template skin(name, [build = base->build, look](eng::SceneObject& o) {
        build(o);
        eng::Transform* visual = o.transform().find("Visual");
        auto* body = visual ? visual->gameObject().getComponent<eng::SkeletonAnimation>() : nullptr;
        if (!body || !body->setSkeletonData(look))
          eng::log::error("Hero skin {}: no body look \"{}\"; it keeps the hero's own", o.name(), look);
      }, base->active);
      // Rotation and scale belong to the template, not to its build function, so they have to be
      // carried over separately.
      skin.eulerAngles = base->eulerAngles;
      skin.scale = base->scale;
      templates.add(std::move(skin));
    }
  }
}
