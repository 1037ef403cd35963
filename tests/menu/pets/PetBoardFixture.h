#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/heroes/HeroBoardParts.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/pets/PetInventory.h"
#include "menu/stage/StagePopupFixture.h"

// The hero panel as far as these parts need it: the hero it has selected.
class PickedHeroPanel : public HeroInventory {
 public:
  void Pick(HeroID id) { selected_ = ResourcesData::GetHeroDatabase(id); }
};

// The skin table, the pet picture and the pet list built as the hero board
// builds them (into a template, then instantiated on the menu's canvas),
// beside a hero panel the test picks heroes on.
class PetBoardTest : public StagePopupTest {
 protected:
  static constexpr eng::Vec2 kBoard{1400, 960};
  static constexpr eng::Vec2 kPage{1000, 560};

  using StagePopupTest::tap;
  // A finger on a button object's centre.
  void tap(eng::SceneObject& o) { StagePopupTest::tap(o.transform()); }

  void openBoard() {
    eng::Templates& t = world->templates();
    if (!t.find("PetBoardTest")) t.add(eng::Template("PetBoardTest", &buildBoard, true));
    eng::Canvas* canvas = world->findObjectOfType<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    eng::SceneObject& o = world->instantiate(*t.find("PetBoardTest"), &canvas->transform());
    board = &o;
    panel = o.getComponent<PickedHeroPanel>();
    skins = o.getComponentInChildren<HeroSkinTable>(true);
    pet = o.getComponentInChildren<HeroEquippedPet>(true);
    pets = o.getComponentInChildren<PetInventory>(true);
    world->step();
    // The stand-in hero panel has no hero list of its own to build.
    std::erase_if(problems, [](const std::string& m) { return m.rfind("HeroInventory:", 0) == 0; });
  }
  // The hero panel's selection: the skin table and the picture follow it.
  void pick(HeroID id) {
    panel->Pick(id);
    skins->Setup(panel->heroSelected());
    pet->Setup(panel->heroSelected());
    world->step();
  }
  HeroSkinItemElement& skin(int i) {
    HeroSkinItemElement* cell = skins->Cell(i);
    EXPECT_NE(cell, nullptr) << "no cell for skin " << i;
    return *cell;
  }
  PetInventoryItem& cell(PetID id) {
    PetInventoryItem* item = pets->Item(id);
    EXPECT_NE(item, nullptr) << ExtensionMethods::ToStringCached(id);
    return *item;
  }
  // Scrolls the list so the pet's cell is in view, then lets the glide end.
  void scrollTo(PetID id) {
    pets->ShowPet(id);
    run(2.0);
  }
  // The shop's offer that comes with a shortage of gems or crystals.
  bool shortageShown() {
    auto* p = manager().FindInstance(typeid(PopupConfirm));
    return p && p->gameObject().activeSelf();
  }
  static std::string text(const eng::Handle<eng::Text>& t) { return t ? t->text() : "<none>"; }
  // The sprite an image shows, "<missing>" when the art has no such sprite.
  static std::string spriteOf(const eng::Handle<eng::Image>& i) {
    if (!i) return "<none>";
    return i->sprite() ? i->sprite()->name : "<missing>";
  }

  eng::SceneObject* board = nullptr;
  PickedHeroPanel* panel = nullptr;
  HeroSkinTable* skins = nullptr;
  HeroEquippedPet* pet = nullptr;
  PetInventory* pets = nullptr;

 private:
  static void buildBoard(eng::SceneObject& o) {
    eng::rectTransformOf(o).setSizeDelta(kBoard);
    o.addComponent<eng::Image>().setSprite("popup_panel_settings");
    PickedHeroPanel& heroes = o.addComponent<PickedHeroPanel>();
    heroes.skinTable = hero_board::BuildSkinTable(o.transform(), {-200, 360}, {540, 110});
    heroes.heroEquippedPet = hero_board::BuildEquippedPet(o.transform(), {420, 340}, {160, 160});
    eng::SceneObject& page = popup_layout::node(o.transform(), "PetPage", {0, -160}, kPage);
    hero_board::BuildPetTab(page.transform(), kPage);
  }
};
