/*
 * Builds an equipment tab and a worn row for one hero on a booted menu and gives tests short ways
 * to drive and read them. A test calls open() first, since it fills hero, tab and row, which the
 * other helpers reach through. Actions go in through give(), openForge() and tapCard(); results
 * are read back from the forge's cells as piece keys or counts, or from the text now active on the
 * popup canvas.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "menu/MenuPopupFixture.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentInfomation.h"
#include "menu/equipment/HeroEquipmentSmithy.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "menu/heroes/HeroBoardParts.h"

// The equipment tab and the worn row as the hero board builds them, on the
// popup canvas of a booted menu, set up with Arden (stage 19 reached).
class EquipmentTest : public MenuPopupTest {
 protected:
  using Piece = HeroCloudData::Equipment;
  static constexpr eng::Vec2 kPage{1180, 660};

  // The saved stage and the unlocked hero are set before the hero is fetched and handed to both
  // Setup calls. ASSERT_TRUE returns from open() only, so after a failure there the test body
  // carries on with tab and row still null.
  void open(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    boot(screen, draw);
    RegisterFoundationPopups(*world);
    GameDatas::StageCurrent(19);
    GameDatas::UnlockHero(HeroID::Arden);
    hero = ResourcesData::GetHeroDatabase(HeroID::Arden);
    ASSERT_TRUE(hero);
    eng::Transform& canvas = manager().transform();
    eng::SceneObject& page = eng::createUiObject("Page", &canvas);
    eng::rectTransformOf(page).setSizeDelta(kPage);
    eng::rectTransformOf(page).setAnchoredPosition({0, -60});
    tab = hero_board::BuildEquipmentTab(page.transform(), kPage);
    row = hero_board::BuildUsedRow(canvas, {0, 440}, {8 * 100, 100});
    world->step();
    tab->Setup(hero);
    row->Setup(hero);
    world->step();
  }
  void give(const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) hero->AddEquipment(p);
  }

  HeroEquipmentSmithy& forge() { return *tab->equipmentSmithy; }
  HeroEquipmentInfomation& info() { return *tab->equipmentInfomation; }
  void openForge() { tap(named(*tab, "ButtonSmithy")); }
  // The forge's piece cell showing `key`.
  HeroEquipmentSmithyItem& cell(int key) {
    // A match needs a cell in the list whose preview holds the key. With none, the test is marked
    // failed and the first cell is returned, because a reference must refer to something; that
    // needs a non-empty list.
    for (auto& h : forge().equipmentItems)
      if (h->preview->key() == key) return *h;
    ADD_FAILURE() << "no forge cell for piece " << key;
    return *forge().equipmentItems.front();
  }
  int emptyCells() {
    int n = 0;
    // Counts the cells' own active flag, so a hidden parent does not change the result, unlike
    // shown().
    for (auto& h : forge().equipmentEmptyObjs)
      if (h->activeSelf()) ++n;
    return n;
  }
  std::vector<int> chosenKeys() {
    std::vector<int> keys;
    for (auto& h : forge().packs) keys.push_back(h->preview->key());
    return keys;
  }
  std::vector<int> lockedKeys() {
    std::vector<int> keys;
    for (auto& h : forge().equipmentItems)
      if (h->locked) keys.push_back(h->preview->key());
    return keys;
  }
  // Taps the tab's card of piece `key`.
  void tapCard(int key) {
    auto it = tab->previews.find(key);
    // Stops before the end iterator could be dereferenced for a key that has no card.
    ASSERT_NE(it, tab->previews.end()) << "no card for piece " << key;
    tap(*it->second);
  }
  static bool shown(const eng::Handle<eng::SceneObject>& h) { return h && h->activeInHierarchy(); }
  // Notices shown so far: the popup manager logs none, so count them by text.
  std::vector<std::string> notices() {
    std::vector<std::string> out;
    std::vector<eng::Text*> texts;
    manager().gameObject().getComponentsInChildren(texts, false);
    for (eng::Text* t : texts)
      if (t->gameObject().activeInHierarchy()) out.push_back(t->text());
    return out;
  }
  bool noticeShows(const std::string& key) {
    // The key is turned into its display text, and a notice must equal that text in full.
    const std::string text = language::LanguageManager::GetText(key);
    for (const std::string& t : notices())
      if (t == text) return true;
    return false;
  }

  std::shared_ptr<HeroCloudData> hero;
  eng::Handle<HeroEquipment> tab;
  eng::Handle<HeroEquipmentUsedTable> row;
};
