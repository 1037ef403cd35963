#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Dictionary.h"
#include "foundation/Pool.h"

// Plays a skeleton's animations by name: only the names configured in
// `KeyAnims`, each with its configured loop flag, and never restarts the one
// already playing. Units and boards time their steps by the durations it
// reports.
class AnimatorForSkeleton : public eng::Component {
 public:
  static constexpr const char* AnimMoveName = "run";
  static constexpr const char* AnimAtkName = "attack";
  static constexpr const char* AnimAtkskill = "attack_skill";
  static constexpr const char* AnimIdleName = "idle";
  static constexpr const char* AnimDieName = "die";
  static constexpr const char* AnimSpawnName = "build";
  static constexpr const char* AnimBuildName = "die";  // the same text as the death animation

  eng::Handle<eng::SkeletonAnimation> Skeleton;
  Dictionary<std::string, bool> KeyAnims;
  // Raised with the animation's name after a new animation was started.
  eng::Event<const std::string&> OnPlayAnim;

  // False (nothing done) when `anim` already plays or is not configured.
  virtual bool CallAnime(const std::string& anim);
  virtual bool ContainsAnim(const std::string& anim) const;
  // Seconds, from the skeleton data whether or not configured; -1 when the
  // data has no such animation (or there is no skeleton).
  virtual float GetAnimationDuration(const std::string& animName) const;
  // What plays on track 0 (empty when nothing does).
  std::string CurrentAnim() const;
};

// A UI figure's animator: the same rules over a skeleton graphic.
class AnimatorUIForSkeleton : public AnimatorForSkeleton {
 public:
  eng::Handle<eng::SkeletonGraphic> Graphic;

  bool CallAnime(const std::string& anim) override;
  float GetAnimationDuration(const std::string& animName) const override;
};

struct DataAnime_RunLine {
  bool UseTimeOfAnim = true;
  bool Loop = false;
  float TimeScale = 1;
  float TimeLive = 0;
};

// Plays a fixed sequence of animations on a UI figure, then switches its
// object off.
class AnimatorRunLine : public eng::Component {
 public:
  eng::Handle<eng::SkeletonGraphic> skeleton;
  bool StartInAwake = false;
  Dictionary<std::string, DataAnime_RunLine> Steps;

  virtual float GetAnimationDuration(const std::string& animName) const;
  eng::Routine StartAnimation();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  eng::RoutineId running_;
};

// Keeps a sorting group's order following the object's height, so lower
// objects draw in front.
class SpriteOrderWithYAxis : public eng::Component {
 public:
  eng::Handle<eng::SortingGroup> group;
  float orderBonus = 0;
  bool isPause = false;

  void SetSortingOrder();
  void awake() override;
  void update() override;
};

// A marker component with no behaviour.
class SpriteWithYAxis : public eng::Component {};

struct DataSprite {
  std::string CodeName;
  std::string Source;  // sprite name; empty for none
  std::string CompareName() const { return !CodeName.empty() ? CodeName : Source; }
};

// A named list of sprites.
class SpriteCollection {
 public:
  std::vector<DataSprite> sprites;
  // The sprite name of the first entry matching `spriteName`; empty when none.
  std::string GetSprite(std::string_view spriteName) const;
};

// Marks the parent whose renderer gives children their sorting layer.
class SpriteMaskRangeFixer : public eng::Component {
 public:
  eng::Handle<eng::RendererComponent> rendererClothes;
  std::string sortingLayerName;
};

// Copies the sorting layer of the nearest SpriteMaskRangeFixer's renderer to
// `sprite` when spawned from the pool (and at start when `isAwake`).
class MatchSortingParent : public eng::Component, public IPoolObject {
 public:
  eng::Handle<eng::RendererComponent> sprite;
  bool isAwake = false;

  void start() override;
  void OnSpawn() override { Match(); }
  void OnDespawn() override {}
  void OnCreated() override {}
  void Match();
};
