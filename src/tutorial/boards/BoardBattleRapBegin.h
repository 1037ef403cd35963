#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class AnimatorUIForSkeleton;
namespace eng {
class Button;
class Image;
struct Template;
}  // namespace eng

// The hero-versus-boss talk before the first battle: both portraits come in,
// punch lines pile up in two columns (newest on top), the player taps twice,
// and the board leaves by itself and reports it is done.
class BoardBattleRapBegin : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 0.66f;  // real time
  static constexpr int kExchangeLines = 6;
  static constexpr float kHeroColumnRise = 1000;
  static constexpr float kBossColumnRise = 600;
  // The bubbles' lines: the key and the number of the line said ("1".."7").
  static constexpr const char* kHeroLineKey = "tus_rap_hero_";
  static constexpr const char* kBossLineKey = "tus_rap_boss_";
  static constexpr int kPunchLines = 1 + kExchangeLines;

  bool isDoneRapBattle = false;
  eng::Handle<eng::Button> NextStep;
  eng::Handle<eng::Image> Bg;
  eng::Handle<AnimatorUIForSkeleton> HeroAnimator;
  eng::Handle<AnimatorUIForSkeleton> BossAnimator;
  eng::Handle<eng::Transform> ParentHeroTalk;
  eng::Handle<eng::Transform> ParentBossTalk;
  const eng::Template* HeroRap = nullptr;
  const eng::Template* BossRap = nullptr;
  int step = 0;
  eng::Vec3 originStartPosHero;
  eng::Vec3 originStartPosBoss;

  // One tap further: the boss's reply, then the exchange, then the leaving.
  void TapToNext();
  // A bubble from the pool at the top of its column.
  eng::SceneObject* SpawnPunchLine(const eng::Template* tmpl, eng::Transform& column);

  void awake() override;
  void onEnable() override;

 private:
  eng::Routine Opening();
  eng::Routine BossReply();
  eng::Routine Exchange();
  eng::Routine Leaving();
  void ShowNext(bool show);
  float bgAlpha_ = 1;
  eng::Vec2 heroAnchor_;
  eng::Vec2 bossAnchor_;
  int heroLines_ = 0;
  int bossLines_ = 0;
};
