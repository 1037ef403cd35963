/*
 * Builds the objects that reward flights need, in two groups with different lifetimes. The effect,
 * on its own canvas with its own target plates, lives for the whole run, while the counters and
 * the EffectManager belong to the scene being built. Build registers the icon template first, then
 * makes the effect, then the scene's part. The icons themselves are made later, when a volley
 * spawns them from the template.
 */
#include "menu/rewards/RewardFlights.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "menu/counters/CounterPlates.h"
#include "menu/rewards/BonusIconEffect.h"
#include "menu/rewards/EffectManager.h"
#include "menu/rewards/IconMove.h"

namespace RewardFlights {

namespace {

constexpr const char* kEffectName = "BonusIconEffect";

// Runs as the template's builder, so it wires the handles IconMove works through: the image it
// fades and the trail it switches.
void buildIcon(eng::SceneObject& o) {
  eng::RectTransform& rt = o.addComponent<eng::RectTransform>();
  rt.setSizeDelta({56, 56});
  // The trail first, so the icon draws over it.
  eng::SceneObject& trail = eng::createUiObject("Trail", &o.transform());
  eng::RectTransform& trt = eng::rectTransformOf(trail);
  trt.setSizeDelta({96, 96});
  eng::Image& glow = trail.addComponent<eng::Image>();
  glow.setSprite("rewards_trail");
  // Neither the trail nor the icon catches taps, so a stream of icons crossing the screen does not
  // block the buttons beneath it.
  glow.raycastTarget = false;
  // Starts hidden; IconMove switches it on when the curve ends and homing begins.
  trail.setActive(false);

  eng::Image& image = o.addComponent<eng::Image>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  IconMove& move = o.addComponent<IconMove>();
  move.iconImage = image;
  move.trail = trail;
}

// A plate over the top bar's, hidden until a pop flies to it.
eng::Transform& target(const char* name, eng::Transform& bar, CounterPlates::Kind kind) {
  eng::SceneObject& plate = CounterPlates::Build(name, bar, kind);
  plate.setActive(false);
  return plate.transform();
}

void buildEffect(eng::World& world) {
  eng::Canvas& canvas = eng::createCanvas(kEffectName, kSortingOrder);
  eng::SceneObject& o = canvas.gameObject();
  BE::BonusIconEffect& effect = o.addComponent<BE::BonusIconEffect>();
  // The run has one already: this copy destroys itself as it wakes (which,
  // while a scene is being built, is only once the build is done).
  if (BE::BonusIconEffect* kept = BE::BonusIconEffect::Instance(); kept && kept != &effect) return;

  // The bar is a child of the effect's object, so the target plates are kept across scene loads
  // together with it.
  eng::SceneObject& bar = eng::createUiObject("Wallet", &o.transform());
  eng::RectTransform& brt = eng::rectTransformOf(bar);
  // Both anchors sit on the top edge, from left to right. A width delta of 0 therefore means the
  // full canvas width, and the top pivot lets the 96-high bar hang down from the edge.
  brt.setAnchors({0, 1}, {1, 1});
  brt.setPivot({0.5f, 1});
  brt.setSizeDelta({0, 96});
  brt.setAnchoredPosition({0, 0});
  effect.gemTrans = target("GemTarget", bar.transform(), CounterPlates::Kind::Gem);
  effect.crystalTrans = target("CrystalTarget", bar.transform(), CounterPlates::Kind::Crystal);
  // The template must be registered by now. A null here would make every volley log an error and
  // fly nothing.
  effect.iconMove = world.templates().find(IconMove::kTemplateName);
  effect.gemIcon = CounterPlates::IconOf(CounterPlates::Kind::Gem);
  effect.crystalIcon = CounterPlates::IconOf(CounterPlates::Kind::Crystal);
  effect.battlePassPointIcon = "rewards_icon_battle_pass";
  effect.vipPointIcon = "rewards_icon_vip";
  effect.coinIcon = "rewards_icon_coin";
}

}  // namespace

void RegisterTemplates(eng::World& world) {
  // Templates are kept by name in the world, so a second menu build finds the first registration
  // and adds nothing.
  if (world.templates().find(IconMove::kTemplateName)) return;
  world.templates().add({IconMove::kTemplateName, &buildIcon});
}

void Build(eng::World& world, eng::Transform& root, eng::Transform& topBar) {
  // Has to come before buildEffect, which looks the template up by name.
  RegisterTemplates(world);
  buildEffect(world);

  eng::SceneObject& counters = eng::createUiObject("Counters", &topBar);
  eng::rectTransformOf(counters).stretchToParent();
  eng::Transform& gem = CounterPlates::Build("Gem", counters.transform(), CounterPlates::Kind::Gem).transform();
  eng::Transform& crystal =
      CounterPlates::Build("Crystal", counters.transform(), CounterPlates::Kind::Crystal).transform();
  CounterPlates::Build("Badges", counters.transform(), CounterPlates::Kind::Badges);

  eng::SceneObject& o = eng::createUiObject("EffectManager", &root);
  EffectManager& manager = o.addComponent<EffectManager>();
  // The manager aims at this scene's own counters. The effect cannot use them, as it outlives the
  // scene, and so has plates of its own.
  manager.gemTrans = gem;
  manager.crystalTrans = crystal;
  manager.gemIcon = CounterPlates::IconOf(CounterPlates::Kind::Gem);
  manager.crystalIcon = CounterPlates::IconOf(CounterPlates::Kind::Crystal);
  manager.battlePassPointIcon = "rewards_icon_battle_pass";
  manager.vipPointIcon = "rewards_icon_vip";
  manager.goldIcon = "rewards_icon_coin";
}

}  // namespace RewardFlights
