#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/PerkCloudData.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class ImageMaterial;
class ImageUI;
class Perk;
class PopupSelectTalent;

// One level pip of a talent card: on once the perk has that level, and a
// preview mark on the level a pick would reach.
class ToggleTailentLevel : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> review;  // the preview mark
  eng::Handle<eng::SceneObject> Toggle;  // the reached look

  // On or off; the preview hidden.
  void SetToggle(bool on);
  void SetPreview(bool on);
  // The level is reached now: preview hidden, on.
  void UpdateTailent();
  bool isOn() const;
  bool isPreview() const;
};

// Marks a picture as belonging to one perk type; nothing reads it.
class HintTalent : public eng::Component {
 public:
  PerkCloudData::TypePerk talentType = PerkCloudData::TypePerk::Generic;
};

// A card of the talent board: the perk's icon, name, what the pick would
// give, its levels, and the free or paid pick (or the taken mark).
class TalentItemElement : public eng::Component {
 public:
  // Card states.
  static constexpr int kFree = 0;
  static constexpr int kPaid = 1;
  static constexpr int kTaken = 2;
  static constexpr int kLocked = 3;

  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> nameText;
  eng::Handle<eng::Text> priceRefreshText;  // the paid pick's price
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> iconHero;
  eng::Handle<ImageUI> iconTitle, bg, desBg, SelectByVideoButton, SelectButton, iconTypePerk;
  eng::Handle<ImageMaterial> bgMaterial;
  eng::Handle<eng::SceneObject> buttonSelect;       // free pick
  eng::Handle<eng::SceneObject> buttonSelectByAds;  // paid pick
  eng::Handle<eng::SceneObject> selectedObj;        // taken mark
  eng::Handle<eng::SceneObject> levelObject;        // the pips' group
  std::vector<eng::Handle<ToggleTailentLevel>> toggleLevels;
  std::vector<eng::Color> paticalColors;  // by perk type
  std::vector<eng::Handle<eng::Image>> paticals;  // the sparkles of a pick
  std::shared_ptr<const PerkCloudData> database;  // the perk shown
  eng::Handle<Perk> _curentPerk;                  // owned, or empty
  eng::Handle<PopupSelectTalent> _popup;
  eng::Handle<eng::Animator> anim;
  int _price = 2500;     // gems for the paid pick
  int _perkLevel = -1;   // the owned level shown; -1 for a new perk
  int state = kFree;

  // Shows the perk: the owned one at its level, else its definition. False
  // (logged, nothing shown) for a perk without definition.
  bool Setup(PerkID id);
  void SetState(int state);
  // The pick controls.
  void Select();
  void SelectByAds();
  // The pips for the perk's levels; the preview on the level a pick gives.
  void SetupLevel(bool isFirst);
  // The preview mark on pip `index` only.
  void Preview(int index);
  // The pip of the level being gained is reached.
  void UpdateToggleLevel();
  void SetIconTypePerk(int type);
  void SetParticalColor(int type);
  // The perk type's index (0 generic, 1 hero, 2 tower).
  int TypeIndex() const;

  // The free-pick steps once the pick is granted.
  void TakePick();

 private:
  eng::Routine IdleStart(float delay);
  eng::RoutineId idle_;
};
