#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/AnimatorForSkeleton.h"

// Plays one of a list of sounds at random, drawn from a source of its own so
// that voices never move the battle's rolls.
class BaseSoundObject : public eng::Component {
 public:
  // Nothing for an empty list; an unset entry drawn logs an error.
  static void PlaySound(const std::vector<std::string>& names);
};

// A soldier's voice, cued by its body's animations: "attack" and "die".
class ArmySoundController : public BaseSoundObject {
 public:
  std::vector<std::string> attackSounds;
  std::vector<std::string> dieSounds;
  eng::Handle<AnimatorForSkeleton> animator;  // the one on its own object when unset

  void PlaySoundAttack() { PlaySound(attackSounds); }
  void PlaySoundDie() { PlaySound(dieSounds); }

  void onEnable() override;
  void onDisable() override;

 protected:
  virtual void OnAnim(const std::string& name);

 private:
  void onPlayAnim(const std::string& name) { OnAnim(name); }
  bool listening_ = false;
};

// A hero's voice: a soldier's, and its skill cast ("attack_skill").
class HeroSoundController : public ArmySoundController {
 public:
  std::vector<std::string> attackSkillSounds;

  void PlaySoundSkill() { PlaySound(attackSkillSounds); }

 protected:
  void OnAnim(const std::string& name) override;
};

// An enemy's voice: play operations its template binds to its events.
class EnemySound : public BaseSoundObject {
 public:
  std::vector<std::string> dieSounds;
  std::vector<std::string> attackSounds;
  std::vector<std::string> AwakeSounds;
  std::vector<std::string> skillSounds;
  bool SelfAwake = false;  // the awake sound when the object wakes

  void PlaySoundAwake() { PlaySound(AwakeSounds); }
  void PlaySoundSkill() { PlaySound(skillSounds); }
  void PlaySoundDie() { PlaySound(dieSounds); }
  void PlaySoundAttack() { PlaySound(attackSounds); }

  void onEnable() override;
};

// Plays the one sound it is given.
class OneSoundObject : public eng::Component {
 public:
  static void PlaySound(const std::string& name);
};
