#pragma once
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// The battle's hero registry. So far it takes the battle's hero deck and
// logs it to the battle record; the heroes themselves join with the units.
class HeroManager : public eng::Component {
 public:
  static HeroManager* Instance();

  eng::Handle<eng::SceneObject> AddHeroUI;  // shown while fewer than 3 heroes fight
  std::vector<HeroID> heroIDs;
  eng::Vec3 startPosition;

  virtual void Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<HeroManager> instance_;
};
