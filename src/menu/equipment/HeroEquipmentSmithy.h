#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"
#include "menu/equipment/EquipmentPreview.h"

class HeroEquipmentSmithy;
class BoardEquipmentUnlocked;

// A piece cell of the forge grid.
class HeroEquipmentSmithyItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> usedObj;    // chosen for the forge
  eng::Handle<eng::SceneObject> lockedObj;  // cannot be chosen with what is chosen
  eng::Handle<EquipmentStar> star;
  eng::Handle<EquipmentPreview> preview;
  eng::Handle<HeroEquipmentSmithy> smithy;
  bool locked = false;
  bool used = false;

  void Select();
};

// One of the three input cards: tapped, its piece goes back to the grid.
class HeroEquipmentSmithyUsingItem : public eng::Component {
 public:
  eng::Handle<EquipmentPreview> preview;
  eng::Handle<HeroEquipmentSmithy> smithy;

  void Select();
};

// The forge: the hero's pieces in a grid (at least 28 cells), three alike
// chosen into the input cards, forged free into one of the next rank.
class HeroEquipmentSmithy : public eng::Component {
 public:
  static constexpr int kMinCells = 28;

  const eng::Template* equimentItemSource = nullptr;
  const eng::Template* equimentItemEmptySource = nullptr;
  eng::Handle<eng::SceneObject> equipmentItemParent;
  std::vector<eng::Handle<HeroEquipmentSmithyUsingItem>> equipmentIns;
  eng::Handle<EquipmentPreview> equipmentOut;
  eng::Handle<eng::Text> describeAbilitiesCurrent;
  eng::Handle<eng::Text> describeAbilitiesNext;
  eng::Handle<eng::SceneObject> maskButtonUpgrade;
  eng::Handle<eng::SceneObject> information;
  eng::Handle<BoardEquipmentUnlocked> boardUnlocked;
  std::vector<eng::Handle<eng::SceneObject>> equipmentObjs;
  std::vector<eng::Handle<eng::SceneObject>> equipmentEmptyObjs;
  std::vector<eng::Handle<HeroEquipmentSmithyItem>> equipmentItems;
  std::vector<eng::Handle<HeroEquipmentSmithyItem>> packs;
  std::shared_ptr<HeroCloudData> heroDatabase;
  int columns = 7;
  float cellSize = 104;

  void Show(std::shared_ptr<HeroCloudData> hero);
  void Close();
  void Add(HeroEquipmentSmithyItem& cell);
  void Remove(HeroEquipmentSmithyUsingItem& card);
  void Upgrade();
  static EquipmentPiece GetEquipmentCombine(const std::vector<EquipmentPiece>& packs);
  // The cells shown now (piece cells, then empty ones).
  int cellCount() const;

 private:
  void GenerateEquipments();
  void Setup();
  void SetupSmithy();
  std::vector<EquipmentPiece> chosen() const;
};

// The forge's result: the new piece on a small board over the forge.
class BoardEquipmentUnlocked : public eng::Component, public IPopup {
 public:
  eng::Handle<EquipmentPreview> preview;
  eng::Handle<eng::Text> describeText;

  void InitPopup() override {}
  void Setup(const EquipmentPiece& piece);
  void Close();
};
