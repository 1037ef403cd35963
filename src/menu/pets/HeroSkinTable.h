#pragma once
#include <memory>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

// One skin of the selected hero: its picture, its crystal price while it is
// not owned, and the buttons to buy it or to wear it. Nothing is offered on a
// hero the player does not own yet.
class HeroSkinItemElement : public eng::Component {
 public:
  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::Text> priceUnlockText;
  eng::Handle<eng::Image> preview;
  eng::Handle<eng::SceneObject> buttonUnlockByCrystal;
  eng::Handle<eng::SceneObject> buttonSelect;
  eng::Handle<eng::SceneObject> selectedObj;  // the skin worn
  std::shared_ptr<HeroCloudData> database;
  int skinIndex = 0;  // 0 is the hero's base skin

  void Setup(std::shared_ptr<HeroCloudData> hero, int skinIndex);
  // Bound to the unlock button: pays the skin's crystals, then Unlock.
  void UnlockByCrystal();
  void Unlock();
  // Bound to the select button: the hero wears this skin from now on.
  void Select();

  void start() override;
  void onDestroy() override;

 private:
  void OnHeroChanged(const EventParam& e);
};

// The selected hero's skins: one cell per skin, taken from the pool and
// given back at each rebuild.
class HeroSkinTable : public eng::Component {
 public:
  const eng::Template* skinItemSource = nullptr;
  eng::Handle<eng::SceneObject> skinItemHodle;
  std::vector<eng::Handle<eng::SceneObject>> _skins;
  std::shared_ptr<HeroCloudData> _dataSkill;
  eng::Vec2 cellSize{248, 112};  // the cells' step on their grid
  int columns = 2;

  void Setup(std::shared_ptr<HeroCloudData> hero) {
    _dataSkill = std::move(hero);
    GenerateSkin();
  }
  void GenerateSkin();
  // The cell of skin `index` now shown, or nullptr.
  HeroSkinItemElement* Cell(int index) const;

  void onEnable() override;
};
