#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}
class ButtonSelectUi;
class HeroInventory;

// The hero board: the player's heroes, their levels, skills and gear.
class PopupHeroSetup : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupHeroSetup";
  // The stage from which the equipment tab opens.
  static constexpr int kStageEquipment = 19;
  static constexpr int kTabHeroes = 1, kTabPets = 2, kTabEquipment = 3;

  // Tab n (from 1) is page n - 1; its button is at the same place.
  std::vector<eng::Handle<eng::SceneObject>> tabs;
  std::vector<eng::Handle<ButtonSelectUi>> buttons;
  eng::Handle<HeroInventory> heroInventory;

  // Tab 1 and its first hero.
  void LoadData() override;
  // Shows tab page `tabIndex` (counted from 1) and marks its button; every
  // other page is hidden.
  void SelectTab(int tabIndex);
  // The equipment tab's button: opens tab 3 from stage 19, else says at which
  // stage it opens.
  void SelectTabEquipment();
  void SelectTabHeroes() { SelectTab(kTabHeroes); }
  void SelectTabPets() { SelectTab(kTabPets); }
  // The tab shown now (0 before any).
  int tabShown() const { return tabShown_; }

  // Red dot: some unlocked hero has upgrade points to spend on a skill that
  // is not yet at its top.
  bool NoticeActivate() override { return HasNotice(); }
  static bool HasNotice();
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);

 private:
  int tabShown_ = 0;
};
