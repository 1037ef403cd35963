#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}
class HeroEquipInventory;
class HeroEquipTable;
class HeroesDeck;
class HeroesInventory;
class MapInfomation;

// The popup that prepares one stage for battle: the stage's name, its three
// difficulties, the rule for two stars, the rewards of a win, the loadout
// of heroes and battle items, the tower board and feedback buttons, and two
// ways to play: at once, or after a rewarded ad with four times the start
// gold. Its data is the stage number (an int); anything else shows stage 1.
class PopupSelectStage : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupSelectStage";
  static constexpr const char* kAdPlacement = "play_battle_x3";
  // The start-gold bonus the ad brings: gold x (1 + bonus).
  static constexpr int kAdBonus = 3;

  eng::Handle<eng::Text> verText;
  eng::Handle<HeroEquipInventory> heroEquipInventory;
  eng::Handle<HeroEquipTable> heroEquipTable;
  eng::Handle<HeroesDeck> heroesDeck;
  eng::Handle<HeroesInventory> heroesInventory;
  eng::Handle<MapInfomation> mapInfomation;
  int _stage = 1;

  void LoadData() override;
  void OnShowComplete() override;

  // The stage the popup prepares: the battle set-up's stage and mode, and
  // the stage side shown for it.
  void SelectStage(int stage);

  // Buttons.
  void OnClickPlay();
  void OnCLickPlayEz();
  void OnClickTower();
  void OnClickFeedBack();
  void OnClickClose();
  void GoToGroup() {}

  // Adds the popup's templates to `world` and lists it for the popup manager.
  static void Register(eng::World& world);

 private:
  // Starts the battle of the selected stage and difficulty with `bonus`;
  // nothing starts on a locked difficulty or a stage without a battle map.
  void Launch(int bonus);
  // Whether the selected stage has a battle map; tells the player when not.
  static bool CheckStageHasMap();
};
