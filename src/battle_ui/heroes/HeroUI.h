#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BaseObject;
class HeathObject;
class HeroUI;
class HeroUIGetMovement;
class HeroCloudData;
namespace eng {
class Image;
}

// A portrait's health bar: the fill follows the hero's hit points, the
// low-health marker shows under a fifth, and both hide while it is dead.
class HeroUI_Blood : public eng::Component {
 public:
  static constexpr float kLowHealth = 0.2f;

  eng::Handle<eng::Image> bloodBar;
  eng::Handle<eng::Image> Bg_bloodBar;
  eng::Handle<eng::SceneObject> sos;
  eng::Handle<::HeroUI> heroUI;
  eng::Handle<::HeathObject> HeathObject;

  // Listens to the portrait's hero (one subscription however often called).
  void Init();
  void OnHpChanged(float currentHp, float maxHp);
  void OnDeath(BaseObject* killer);
  void onDestroy() override { unhook(); }

 private:
  void unhook();
};

// A portrait's revive countdown: the icon greys and the fill empties over
// the revive time (game time), then the portrait is set up again.
class HeroUI_Reborn : public eng::Component {
 public:
  eng::Handle<eng::Image> load;
  eng::Handle<eng::Image> icon;
  eng::Handle<::HeroUI> heroUI;
  bool skipReborn = false;

  bool running() const { return running_; }
  void Init();  // stops a countdown, fill empty, icon in colour
  void IEReborn(float timeReborn);
  void Reborn(float timeReborn) { IEReborn(timeReborn); }
  void SkipReborn() { skipReborn = true; }
  void update() override;

 private:
  bool running_ = false;
  float timeReborn_ = 0;
  float t_ = 0;
};

// A hero's portrait on the HUD: icon, health bar, revive countdown.
class HeroUI : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<HeroUI_Blood> blood;
  eng::Handle<BaseObject> hero;
  eng::Handle<HeroUI_Reborn> rebornManager;
  eng::Handle<HeroUIGetMovement> moveButton;  // the portrait is the hero's move button
  std::shared_ptr<HeroCloudData> heroDatabase;

  // On arrival and after every revive countdown.
  void Setup(std::shared_ptr<HeroCloudData> data, BaseObject* unit);
  void Setup() { Setup(heroDatabase, hero.get()); }
  void ReplaceHero();
  void OnHeroDestroyed(BaseObject* killer);

  void awake() override;
  void onDestroy() override { unhook(); }

 private:
  void unhook();
  eng::Handle<::HeathObject> hooked_;
};
