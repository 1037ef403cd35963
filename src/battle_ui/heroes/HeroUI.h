#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"

class BaseObject;
class HeathObject;
class HeroUI;
class HeroUIGetMovement;
class HeroCloudData;
class HeroSkillUI;
class HeroSkillUI_SkillManager;
class SkillActiveController;
namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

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

// The grave left where a hero fell, while it waits to revive; it knows the
// portrait it belongs to, so a portrait never takes back a grave that has
// gone to another hero since.
class HeroGrave : public eng::Component, public IPoolObject {
 public:
  eng::Handle<::HeroUI> owner;
  eng::Handle<eng::SpriteRenderer> Sprite;

  // Drawn by its height on the map, as the units are.
  void OnSpawn() override;
  void OnDespawn() override { owner.reset(); }
  void OnCreated() override {}
};

// A hero's portrait on the HUD: icon, health bar, revive countdown, its
// move button and, outside the tutorial, the hero's skill button. At its
// first set-up the hero walks in from the map's start point.
class HeroUI : public eng::Component {
 public:
  static constexpr const char* kRipDie = "RipDie";  // the grave (VFX)
  // Shown when a record names an icon the sprite sheets lack.
  static constexpr const char* kBlankIcon = "hero_ui_portrait_blank";
  static constexpr const char* kBlankSkillIcon = "hero_ui_skill_blank";
  // How far from the start point the walk-in looks for walkable ground.
  static constexpr float kWalkInSearch = 100.0f;

  eng::Handle<eng::Image> icon;
  eng::Handle<::HeroSkillUI> skillUI;
  eng::Handle<HeroUI_Blood> blood;
  eng::Handle<BaseObject> hero;
  eng::Handle<::HeroSkillUI_SkillManager> skillManager;
  eng::Handle<HeroUI_Reborn> rebornManager;
  std::shared_ptr<HeroCloudData> heroDatabase;
  eng::Handle<eng::SceneObject> ripDie;  // the grave while one is shown
  eng::Handle<HeroUIGetMovement> moveButton;  // the portrait is the hero's move button

  // On arrival and after every revive countdown.
  void Setup(std::shared_ptr<HeroCloudData> data, BaseObject* unit);
  void Setup() { Setup(heroDatabase, hero.get()); }
  // The skill button, made on first use, with full charges (the tutorial
  // calls it once its skill lesson begins).
  void SetUpSkill();
  void ActiveSkillUI(bool value);
  void ReplaceHero();
  void OnHeroDestroyed(BaseObject* killer);
  // The hero's active skill, if any.
  SkillActiveController* heroSkill() const;
  bool graveShown() const;

  // `sprite` on the image, or `blank` (with a warning) when the sheets lack it.
  static void SetIcon(eng::Image& image, std::string_view sprite, std::string_view blank);

  void awake() override;
  void onDestroy() override { unhook(); }

 private:
  void unhook();
  void walkIn(BaseObject& unit);
  void takeGraveBack();
  eng::Handle<::HeathObject> hooked_;
};
