#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

class BaseObject;
class GamePlay_UIControll;
class HeroUI;
class HeroSkillUI_SkillManager;
class Setup_Hero;
namespace eng {
class World;
}

// The battle's hero registry and the maker of the heroes' HUD: it puts the
// deck's heroes on the map, gives every hero that reports in its portrait
// and its skill button, and finds heroes and their charge displays by id.
class HeroManager : public eng::Component {
 public:
  // Object templates of a portrait and of a skill button.
  static constexpr const char* kHeroUITemplate = "HeroUI";
  static constexpr const char* kSkillUITemplate = "HeroSkillUI";
  // Spacing of the portraits and of the skill buttons in their rows.
  static constexpr float kPortraitStep = 128;
  static constexpr float kSkillStep = 128;

  static HeroManager* Instance();

  const eng::Template* SkillUITemplates = nullptr;  // unset: the registered skill button
  eng::Handle<eng::Transform> ParentSkillUI;
  const eng::Template* HeroUITemplates = nullptr;  // unset: the registered portrait
  eng::Handle<eng::Transform> ParentHeroUI;
  eng::Handle<eng::SceneObject> AddHeroUI;  // shown while fewer than 3 heroes fight
  std::vector<HeroID> heroIDs;              // the deck
  eng::Vec3 startPosition;
  std::vector<HeroID> HeroIDs;  // heroes with a portrait, in order of arrival
  std::map<HeroID, eng::Handle<Setup_Hero>> HeroLives;
  std::map<HeroID, eng::Handle<BaseObject>> rawHeroLives;
  std::map<HeroID, eng::Handle<HeroSkillUI_SkillManager>> HeroSkillUIs;
  std::map<HeroID, eng::Handle<::HeroUI>> portraits;
  // Makes a hero's unit at a point; unset: the deck is only recorded.
  static inline std::function<BaseObject*(HeroID, eng::Vec3)> spawnHero;
  // When set, every battle takes this deck instead of the saved one (the
  // balance tests and the battle benchmark play with none).
  static inline std::optional<std::vector<HeroID>> deckOverride;

  virtual void Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal);
  // A hero's set-up has finished: its portrait is made (once per hero).
  virtual void InitAddHero(HeroID id, Setup_Hero& infor);
  static Setup_Hero* GetHero(HeroID id);
  // A skill button for the hero under ParentSkillUI, its charge display
  // registered under the hero's id.
  static HeroSkillUI_SkillManager* CreateSkillUI(BaseObject& baseObject);
  // A charge the skill gave back (its visual was missing) shows on its button.
  void OnChargeRefunded(HeroID id);

  // The battle's heroes: the manager on the HUD's hero rows, with the add-hero
  // slot, and the hooks through which the wave spawner, the heroes' set-up,
  // their skills and the map's touch control reach it. The heroes spawn from
  // their records' templates through the pool, under the map.
  static HeroManager& Install(eng::World& world, GamePlay_UIControll* hud);
  static HeroManager& Install(eng::World& world, eng::Transform* heroRow, eng::Transform* skillRow);
  // The portrait, skill button, grave and tap-marker templates (kept when
  // registered already).
  static void RegisterTemplates(eng::World& world);
  // The hero of a record's template, spawned at `at` under the map; none
  // (logged) without a record or a template.
  static BaseObject* SpawnFromRecord(HeroID id, eng::Vec3 at);

  void awake() override;
  void onDestroy() override;

 protected:
  // What Install does to a manager already made (of this kind or a derived
  // one): its rows, its add-hero slot and the hooks.
  static void InstallOn(eng::World& world, HeroManager& m, eng::Transform* heroRow, eng::Transform* skillRow);

 private:
  // Places the row's children side by side, first at the left.
  static void layoutRow(eng::Transform* row, float step);
  static inline eng::Handle<HeroManager> instance_;
};
