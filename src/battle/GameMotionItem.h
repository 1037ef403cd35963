#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

// What the pickups need of the battle HUD; the HUD fills these when it
// starts, an unset entry is skipped.
struct GameMotionItemHooks {
  // One talent key to the key meter.
  static inline std::function<void()> TailentUpdateKey;
  // Souls to the talent meter.
  static inline std::function<void(int value)> SoulTailent;
  // Restarts the gold counter's coin-gain effect.
  static inline std::function<void()> ShowEFXCoinGEt;
};

// The battle's flyer of pickups: coins to the gold counter, the stage's
// talent key and souls to the talent meter. Each flight scatters its icons
// around the source and pays its reward when its first icon lands. Keeps the
// talent-key count in the plain preference entry "CurrentKeyTailent".
class GameMotionItem : public eng::Component {
 public:
  static constexpr const char* kCurrentKeyTailent = "CurrentKeyTailent";

  eng::Handle<eng::Transform> keyRecTrans;
  eng::Handle<eng::Transform> coinRecTrans;
  std::string IconKey, IconCoin, IconSoul;
  const eng::Template* itemKey = nullptr;
  const eng::Template* itemCoin = nullptr;
  const eng::Template* itemSoul = nullptr;
  float range = 1;
  std::function<void()> onEnd;
  int maxKey = 3;
  bool KeyFull = false;

  static constexpr float kIconInterval = 0.02f;

  static GameMotionItem* Instance() { return instance_.get(); }

  void GetKey(eng::Transform* from, int TotalValue);
  void GetCoin(eng::Transform* from, int TotalValue, int moneyValue);
  void GetEFXCoin(eng::Transform* from, int TotalValue);
  void GetSoul(eng::Transform* from, int value);
  void Get(const eng::Template* item, eng::Transform* start, eng::Transform* target, const std::string& icon,
           int TotalValue, std::function<void()> callBack);

  void awake() override;
  void onDestroy() override;

 private:
  eng::Routine GetItem(const eng::Template* item, eng::Vec2 p, eng::Handle<eng::Transform> target, int TotalValue,
                       std::function<void()> reward);
  static inline eng::Handle<GameMotionItem> instance_;
};

// A floating label that shows a gained amount ("+25"); scene animations set it.
class CoinPop : public eng::Component {
 public:
  eng::Handle<eng::Text> countText;
  void SetValue(int value);
};

#ifdef VARDEL_DEV
// Development button: 1000 gold at once.
class BuffCoin : public eng::Component {
 public:
  void OnBuffCoin();
};
#endif
