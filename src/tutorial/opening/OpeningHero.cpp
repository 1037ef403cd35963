/*
 * Converts a hero for the opening by replacing its animator, moving the users of the old one over,
 * and adding the skeleton swap and the event relay. The dresser gets at new heroes by wrapping
 * HeroManager::spawnHero when it wakes.
 */
#include "tutorial/opening/OpeningHero.h"

#include <string>
#include <vector>

#include "battle_ui/HeroManager.h"
#include "engine/core/World.h"
#include "units/BaseObject.h"
#include "units/sounds/UnitSounds.h"
#include "tutorial/opening/AnimatorForSkeleton_Tutorial.h"
#include "tutorial/opening/MainCharacterSkeleton_Tutorial.h"
#include "tutorial/opening/SkeletonEventMainPlayer_Tus.h"

void DressOpeningHero(BaseObject& hero) {
  AnimatorForSkeleton* old = hero.Animator.get();
  // A hero that already has the tutorial animator has been dressed, so a second call changes
  // nothing.
  if (!old || dynamic_cast<AnimatorForSkeleton_Tutorial*>(old)) return;
  eng::SceneObject& body = old->gameObject();
  auto& anim = body.addComponent<AnimatorForSkeleton_Tutorial>();
  anim.Skeleton = old->Skeleton;
  using T = AnimatorForSkeleton_Tutorial;
  std::vector<std::pair<std::string, bool>> names(old->KeyAnims.begin(), old->KeyAnims.end());
  names.emplace_back(T::AnimDealLoveName, false);
  names.emplace_back("buon", false);
  // Each name is entered plain and with the variant suffix, both with the same loop flag.
  for (const auto& [name, loop] : names) {
    anim.KeyAnims.set(name, loop);
    anim.KeyAnims.set(name + T::kVariantSuffix, loop);
  }
  // The voice follows the new animator.
  std::vector<ArmySoundController*> voices;
  body.getComponents(voices);
  for (ArmySoundController* voice : voices) {
    // Voices tied to another animator are left alone. The others are off while the animator
    // changes and then get back their earlier enabled state.
    if (voice->animator.get() != old) continue;
    const bool on = voice->enabled();
    voice->setEnabled(false);
    voice->animator = &anim;
    voice->setEnabled(on);
  }
  hero.Animator = &anim;
  // Must come after the voices and hero.Animator point to the new animator; the old one may not be
  // used from here on.
  eng::world().destroyImmediate(old);
  body.addComponent<MainCharacterSkeleton_Tutorial>(anim.Skeleton.get(), OpeningHeroDresser::kOpeningSkeleton);
  body.addComponent<SkeletonEventMainPlayer_Tus>();
  // What it plays now, in the opening's variant.
  anim.CallAnime(AnimatorForSkeleton::AnimIdleName);
}

void OpeningHeroDresser::awake() {
  auto inner = HeroManager::spawnHero;
  if (!inner) return;
  // The hook can outlive this component, so it holds a handle; once the component is gone, heroes
  // still spawn through the inner hook but stay undressed.
  eng::Handle<OpeningHeroDresser> self(this);
  HeroManager::spawnHero = [inner, self](HeroID id, eng::Vec3 at) -> BaseObject* {
    BaseObject* hero = inner(id, at);
    if (hero && id == HeroID::Arden && self) DressOpeningHero(*hero);
    return hero;
  };
}
