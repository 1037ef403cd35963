#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class HeroCloudData;
class HeroUI;
class Setup_Hero;
class SkillActiveController;
namespace eng {
class Image;
class Text;
}  // namespace eng

// A part of a hero's skill button that needs the portrait it belongs to.
class IHeroSkillUI {
 public:
  virtual ~IHeroSkillUI() = default;
  virtual void Init(HeroUI* heroUI) = 0;
};

// A hero's skill button: its icon, and every part of it told which
// portrait (and so which hero) it serves.
class HeroSkillUI : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<::HeroUI> heroUI;

  // Shown only with a record; the record's skill icon.
  void Setup(const std::shared_ptr<HeroCloudData>& data, HeroUI* heroUI);
};

// The charge display of a skill button, and the reload that gives the
// hero's skill its charges back: after each spent charge the use fill runs
// down over the action time, then the reload fill runs up over the reload
// time, and one charge returns with a flash. Game time: it stops with the
// pause and hurries at 2.5x.
class HeroSkillUI_SkillManager : public eng::Component, public IHeroSkillUI {
 public:
  static constexpr float kHighLightSeconds = 0.4f;
  static constexpr const char* kLoadedSound = "hero_skill_loaded";

  eng::Handle<eng::Image> load;        // reload fill
  eng::Handle<eng::Image> loadUsing;   // use fill
  eng::Handle<eng::Image> icon;        // greys while no charge is ready
  eng::Handle<eng::SceneObject> countSkillObj;
  eng::Handle<eng::SceneObject> loadedObj;  // the charge-ready flash
  eng::Handle<eng::Text> countText;
  float timeAction = 0;  // action time of the last use
  int max = 0;           // charges at most
  eng::Handle<::HeroUI> _heroUI;
  eng::Handle<::Setup_Hero> _Setup_Hero;
  float t = 0;  // phase clock
  bool skillUsing = false;
  int c = 0;  // charges shown

  int count() const { return c; }
  // Charges shown, kept within 0..max; the icon greys while none is ready
  // or a use runs.
  void count(int v);
  HeroUI* heroUI() const;

  void Init(HeroUI* heroUI) override;
  // Full charges, on the display and on the skill, and the reload loop
  // started over `timeLoad` seconds a charge.
  void Action(float timeLoad, int max);
  void StopAction();
  void HighLight();
  void OffHighLight();
  void SetupDefault();
  bool reloading() const { return static_cast<bool>(loop_); }

  // A loop that stopped with its hidden button starts again when the button
  // shows, so the skill is never left without its reload.
  void onEnable() override;

 private:
  SkillActiveController* skill() const;
  eng::Routine Reload(float timeLoad);
  eng::RoutineId loop_;
  float timeLoad_ = 0;
  bool wanted_ = false;  // Action has run and no StopAction since
};
