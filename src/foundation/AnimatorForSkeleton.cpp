/*
 * Drives skeleton animations by name on track 0, for world figures and for UI figures, and keeps
 * sprite drawing order and sorting layers up to date. A request passes from the configured names
 * to the skeleton, and listeners hear of it only once the skeleton has accepted it. The sequence
 * player instead walks its own step list in a routine, with step times settled beforehand in
 * awake. Targets are held as handles and resolved at each use, so a missing one turns a call into
 * a no-op or a fallback value.
 */
#include "foundation/AnimatorForSkeleton.h"

#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

// ---------------------------------------------------------------- AnimatorForSkeleton

bool AnimatorForSkeleton::CallAnime(const std::string& anim) {
  eng::SkeletonAnimation* skeleton = Skeleton.get();
  if (!skeleton) return false;
  if (skeleton->currentAnimation(0) == anim) return false;
  // The pointer tells "not configured" (null) from "configured not to loop" (points to false), so
  // test the pointer before its value.
  const bool* loop = KeyAnims.tryGet(anim);
  if (!loop) return false;
  // A configured name can still be refused by the skeleton; then no event goes out.
  if (!skeleton->setAnimation(0, anim, *loop)) return false;
  OnPlayAnim(anim);
  return true;
}

bool AnimatorForSkeleton::ContainsAnim(const std::string& anim) const { return KeyAnims.contains(anim); }

float AnimatorForSkeleton::GetAnimationDuration(const std::string& animName) const {
  eng::SkeletonAnimation* skeleton = Skeleton.get();
  return skeleton ? skeleton->animationDuration(animName) : -1.0f;
}

std::string AnimatorForSkeleton::CurrentAnim() const {
  eng::SkeletonAnimation* skeleton = Skeleton.get();
  return skeleton ? std::string(skeleton->currentAnimation(0)) : std::string();
}

// ---------------------------------------------------------------- AnimatorUIForSkeleton

bool AnimatorUIForSkeleton::CallAnime(const std::string& anim) {
  eng::SkeletonGraphic* graphic = Graphic.get();
  if (!graphic) return false;
  if (graphic->currentAnimation(0) == anim) return false;
  const bool* loop = KeyAnims.tryGet(anim);
  if (!loop) return false;
  if (!graphic->setAnimation(0, anim, *loop)) return false;
  OnPlayAnim(anim);
  return true;
}

float AnimatorUIForSkeleton::GetAnimationDuration(const std::string& animName) const {
  eng::SkeletonGraphic* graphic = Graphic.get();
  return graphic ? graphic->animationDuration(animName) : -1.0f;
}

// ---------------------------------------------------------------- AnimatorRunLine

float AnimatorRunLine::GetAnimationDuration(const std::string& animName) const {
  eng::SkeletonGraphic* graphic = skeleton.get();
  return graphic ? graphic->animationDuration(animName) : -1.0f;
}

void AnimatorRunLine::awake() {
  // A step with UseTimeOfAnim loses its authored TimeLive here: 5 becomes 1.2 if the animation
  // lasts 1.2 s. Other steps keep theirs.
  for (auto& [name, step] : Steps)
    if (step.UseTimeOfAnim) step.TimeLive = GetAnimationDuration(name);
}

void AnimatorRunLine::onEnable() {
  if (StartInAwake) running_ = startRoutine(StartAnimation());
}

void AnimatorRunLine::onDisable() {
  if (running_) stopRoutine(running_);
  running_ = {};
}

eng::Routine AnimatorRunLine::StartAnimation() {
  // The steps are copied so that an edit while the sequence plays cannot
  // pull the list from under it.
  std::vector<std::pair<std::string, DataAnime_RunLine>> steps(Steps.begin(), Steps.end());
  for (const auto& [name, step] : steps) {
    // Resolved again for each step, since the figure may vanish during a wait; the timing then
    // runs on without it.
    if (eng::SkeletonGraphic* graphic = skeleton.get()) graphic->setAnimation(0, name, step.Loop);
    co_await eng::waitSeconds(step.TimeLive);
  }
  // Steps of 1.0 s and 0.5 s switch the object off after about 1.75 s.
  co_await eng::waitSeconds(0.25);
  // Cleared before the object is switched off, so that onDisable finds no routine to stop while
  // this one is still executing.
  running_ = {};
  gameObject().setActive(false);
}

// ---------------------------------------------------------------- SpriteOrderWithYAxis

void SpriteOrderWithYAxis::awake() {
  if (!group) group = getComponentInChildren<eng::SortingGroup>(true);
}

void SpriteOrderWithYAxis::update() {
  if (!isPause) SetSortingOrder();
}

void SpriteOrderWithYAxis::SetSortingOrder() {
  if (eng::SortingGroup* g = group.get()) g->setSortingOrder(ExtensionMethods::OrderInSprite(transform(), orderBonus));
}

// ---------------------------------------------------------------- SpriteCollection

std::string SpriteCollection::GetSprite(std::string_view spriteName) const {
  // The first match wins. An entry with CodeName "a" and Source "b" answers to "a" only.
  for (const DataSprite& s : sprites)
    if (s.CompareName() == spriteName) return s.Source;
  return {};
}

// ---------------------------------------------------------------- MatchSortingParent

void MatchSortingParent::start() {
  if (isAwake) Match();
}

void MatchSortingParent::Match() {
  eng::RendererComponent* target = sprite.get();
  if (!target) return;
  SpriteMaskRangeFixer* fixer = getComponentInParent<SpriteMaskRangeFixer>();
  if (!fixer) return;
  // The layer comes from a renderer on the fixer's own object, not from its rendererClothes
  // handle.
  eng::RendererComponent* source = fixer->getComponent<eng::RendererComponent>();
  if (!source) return;
  target->setSortingLayerID(source->sortingLayerID());
}
