#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class ImageSmooth;
class TowerDatabase;
class TowerAbilityTable;

// One ability cell of the tower board's ability row. Ability n of a tower is
// bought when the tower's saved ability level is n or more; abilities are
// bought strictly in order, so only the one after the last bought is for
// sale. The cell shows the ability's icon (grey until bought), a lock until
// it can be bought, a marker while it can, and the level once bought; its
// selection frame carries the ability's name and text.
class TowerAbilityItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> selectObj;
  eng::Handle<eng::SceneObject> lockObj;
  eng::Handle<eng::SceneObject> avaiableObj;  // can be bought now
  eng::Handle<ImageSmooth> icon;
  eng::Handle<eng::Image> detailIcon;  // the ability's picture beside its text
  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> nameText;
  eng::Handle<eng::Text> LevelText;
  int index = 1;  // ability number, from 1
  std::shared_ptr<TowerDatabase> towerDatabase;
  eng::Handle<TowerAbilityTable> towerAbilityTable;
  bool selected = false;

  // The tower is owned and the ability before this one (if any) is bought.
  bool available() const;
  // This ability is bought.
  bool unlocked() const;
  // Badges it costs; 0 when the tower has no price for it (see hasPrice).
  int price() const;
  bool hasPrice() const;
  bool enoughPointUpgrade() const;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void Setup(std::shared_ptr<TowerDatabase> tower);
  // The cell's tap: its row selects it.
  void Select();
  void SetStateSelect(bool select);
  // Buys the ability with badges when it is for sale.
  void Upgrade();

 private:
  void ShowState();
  void OnAbilityTowerUnlocked(const EventParam& parameter);
};
