#pragma once
#include <functional>
#include <map>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class BaseObject;
class HeroUI;
class Setup_Hero;

// The battle's hero registry: it takes the battle's hero deck, logs it to
// the battle record, and gives every hero that reports in its portrait.
class HeroManager : public eng::Component {
 public:
  static HeroManager* Instance();

  eng::Handle<eng::SceneObject> AddHeroUI;  // shown while fewer than 3 heroes fight
  eng::Handle<eng::Transform> ParentHeroUI;  // parent of the portraits
  std::vector<HeroID> heroIDs;               // the deck
  eng::Vec3 startPosition;
  std::vector<HeroID> HeroIDs;               // heroes with a portrait, in order of arrival
  std::map<HeroID, eng::Handle<Setup_Hero>> HeroLives;
  std::map<HeroID, eng::Handle<BaseObject>> rawHeroLives;
  std::map<HeroID, eng::Handle<::HeroUI>> portraits;
  // Makes a hero's unit at a point; unset: the deck is only recorded.
  static inline std::function<BaseObject*(HeroID, eng::Vec3)> spawnHero;

  virtual void Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal);
  // A hero's set-up has finished: its portrait is made (once per hero).
  virtual void InitAddHero(HeroID id, Setup_Hero& infor);
  static Setup_Hero* GetHero(HeroID id);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<HeroManager> instance_;
};
