#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "units/BaseObject.h"
#include "units/combat/BaseAttack.h"
#include "units/skills/ObjectSkillActive.h"

class TeleObject;

// A hero's active skill. The player spends one of its charges to cast at a
// point: the hero stands, is immortal and plays "attack_skill"; that
// animation's "skill" event places the skill's visual at the point, and the
// visual's hit delivers the skill's attack there. The skill panel of the
// battle interface reloads the charges over TotalRateReloadSkill seconds.
class SkillActiveController : public eng::Component {
 public:
  static constexpr const char* kDefaultSkillName = "SkillDrop";
  // The event of "attack_skill" that places the visual.
  static constexpr const char* kCastEvent = "skill";
  // Pause after the cast animation before the cast is closed.
  static constexpr float kEndDelay = 0.25f;

  // The battle interface's skill panel of this hero takes its refunded
  // charge back and highlights (a cast whose visual is missing). Set by the
  // interface; unset, only the count is refunded.
  static inline std::function<void(const std::string& heroID)> onChargeRefunded;

  eng::Handle<::BaseObject> BaseObject;
  eng::Handle<BaseAttack> hit;
  float SkillShowingTime = 0;
  float RateReloadSkill = 0;
  float BonusRateReloadSkill = 0;
  float currentReload = 0;
  int Stack = 1;
  int currentStack = 0;
  float rangeToUse = 0;
  bool SkillRunning = false;
  eng::Event<bool> OnChangeSkill;
  std::function<void(float)> callBackSkillDone;
  std::function<void()> callBackSkillFailure;
  bool isOutRange = false;
  eng::Vec3 targetAtk;
  eng::Handle<eng::SceneObject> _skillActiveObj;
  eng::Handle<ObjectSkillActiveBase> curSkillActive;
  std::string _skillName = kDefaultSkillName;

  // Charges full; the attack owned by the hero. Called by the hero's set-up.
  void Init();
  // No cast running, a charge left and the hero alive.
  bool IsCanAction() const;
  int CurrentStack() const { return currentStack; }
  // Stores the count, kept within 0..Stack so the panel never shows more
  // charges than the skill holds, and tells the listeners.
  void CurrentStack(int value);
  float TotalRateReloadSkill() const { return RateReloadSkill + BonusRateReloadSkill; }
  BaseAttack* Hit() const { return hit.get(); }

  // Casts at a world point; ignored (no callback) when the skill cannot act.
  virtual void ActiveSkill(eng::Vec3 pivot, std::function<void(float)> SkillDone,
                           std::function<void()> SkillFailure);
  // Places the visual at the target (the cast animation's event).
  virtual void GetSkillActiveObj();
  // The hit at the target; called back by the visual.
  void OnDealSkill();
  void EndSkill();

  void awake() override;
  void onDisable() override;

 protected:
  // Immortal, callbacks kept, target set.
  void beginCast(eng::Vec3 pivot, std::function<void(float)> SkillDone, std::function<void()> SkillFailure);
  void UseSkill();
  void DelayCheck();
  float animDuration(const char* name) const;

 private:
  void bindCastEvent();
  bool castBound_ = false;
  bool curSkillPlaced_ = false;  // one visual per cast
};

// A hero that first teleports to the chosen point, then casts there.
class SkillActiveTele : public SkillActiveController {
 public:
  static constexpr float kTeleGap = 0.15f;
  eng::Handle<TeleObject> teleObject;

  void ActiveSkill(eng::Vec3 pivot, std::function<void(float)> SkillDone,
                   std::function<void()> SkillFailure) override;
};
