#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "menu/rewards/DualValue.h"

class Gift;

namespace BE {

// Volleys of reward icons flying from where a reward was granted to the
// wallet: each pop lets out `countSeed` icons, one a frame, scattered a
// little around the source, each curving through a point `radius` away to
// the target and running the pop's callback as it lands. One effect object
// for the whole run: it is kept across scene loads and a later copy destroys
// itself. The targets of the one-argument pops are children of it, so they
// survive with it.
class BonusIconEffect : public eng::Component {
 public:
  // Flight lengths are in units of this many reference pixels, scaled with
  // the effect's canvas.
  static constexpr float kUnitPixels = 100;

  float radius = 1;
  int countSeed = 50;
  DualValue speedSeed{1.2f, 1.8f};
  DualValue size{0.8f, 1.1f};
  const eng::Template* iconMove = nullptr;
  eng::Handle<eng::Transform> gemTrans, crystalTrans, battlePassPointTrans, vipPointTrans, coinTrans;
  std::string gemIcon, crystalIcon, battlePassPointIcon, vipPointIcon, coinIcon;
  // The callback of the last pop started; icons take it as they are made.
  std::function<void()> onEnd;

  static BonusIconEffect* Instance() { return instance_.get(); }

  // Starts a volley from `start` to `target` showing `icon`.
  void Show(eng::Transform* start, eng::Transform* target, const std::string& icon, std::function<void()> callBack);

  // The pops of the reward boards; all do nothing when there is no effect.
  // The one-argument forms fly to the effect's own target, shown first.
  static void GemPop(eng::Transform* from);
  static void GemPop(eng::Transform* from, eng::Transform* to);
  static void CrystalPop(eng::Transform* from);
  static void CrystalPop(eng::Transform* from, eng::Transform* to);
  static void VipPointPop(eng::Transform* from);
  static void VipPointPop(eng::Transform* from, eng::Transform* to);
  static void CoinPop(eng::Transform* from);
  static void CoinPointPop(eng::Transform* from, eng::Transform* to);
  static void BattlePassPointPop(eng::Transform* from);
  static void BattlePassPointPop(eng::Transform* from, eng::Transform* to);
  static void GiftPop(const Gift& gift);
  // Pays each reward in order (`Use`) and starts its flight: gems and
  // crystals from `from` to their counters, battle-pass points likewise, any
  // other reward its own pop.
  static void UseAndFly(const std::vector<std::shared_ptr<Gift>>& gifts, eng::Transform* from);

  // The icons' own random source: decoration, apart from the game's rolls.
  static eng::Random& FlightRandom() {
    static eng::Random random(0x51ab1e5eedULL);
    return random;
  }

  void awake() override;
  void onDestroy() override;

 private:
  eng::Routine Volley(eng::Handle<eng::Transform> source, eng::Vec3 start, eng::Handle<eng::Transform> target,
                      std::string icon);
  float unitPixels() const;
  static void show(const eng::Handle<eng::Transform>& t, bool on);
  static inline eng::Handle<BonusIconEffect> instance_;
};

}  // namespace BE
