#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Gift;

namespace BE {
class BonusIconEffect;
}

// The menu's entry point for currency pops and for the short hint step the
// forge and the pet list run before they refresh. Pops fly through the run's
// one BonusIconEffect.
class EffectManager : public eng::Component {
 public:
  // The counters' places and the icons that fly to them.
  eng::Handle<eng::Transform> gemTrans, crystalTrans, battlePassPointTrans, vipPointTrans, goldTrans;
  std::string gemIcon, crystalIcon, battlePassPointIcon, vipPointIcon, goldIcon;
  // Hint templates and where they go (the hint step shows nothing yet).
  std::string hintBoardSource, hintSource;
  eng::Handle<eng::Transform> hintBoardParent, hintParent;
  // The run's effect object; looked up again when it has gone.
  eng::Handle<BE::BonusIconEffect> bonusEffect;

  static EffectManager* Instance() { return instance_.get(); }

  // Runs `callback` at once.
  void Hint(eng::Transform* from, eng::Transform* posHint, std::function<void()> callback);
  // Crystals from `from` into `to`; each icon's landing sounds "crystal".
  void CrystalPop(eng::Transform* from, eng::Transform* to);
  // Battle-pass points from `from` into `to`, sounding "battlePassPoint".
  void BattlePassPointPop(eng::Transform* from, eng::Transform* to);
  // Kept for the boards that call them; they show nothing.
  void GemPop(eng::Transform* from);
  void VipPointPop(eng::Transform* from);
  void GoldPop(eng::Transform* from);
  void CrystalPop(eng::Transform* from);
  void BattlePassPointPop(eng::Transform* from);
  void BoardHint(eng::Transform* from);
  // Writes "gift pop..." to the development log.
  void GiftPop(const Gift& gift);

  void awake() override;
  void onDestroy() override;

 private:
  BE::BonusIconEffect* effect();
  static inline eng::Handle<EffectManager> instance_;
};
