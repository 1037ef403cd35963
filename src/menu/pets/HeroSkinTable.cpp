/*
 * Rebuilds a row of skin cells from a pooled template whenever the table gets a hero or is
 * enabled, and lets each cell sell or wear its own skin. A cell changes the shared hero record and
 * does not redraw itself at that point; it draws again when a hero event carries its hero's id.
 * Setup decides which button is offered, and the button handlers test ownership again before they
 * act.
 */
#include "menu/pets/HeroSkinTable.h"

#include <fmt/format.h>

#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextIcon.h"
#include "menu/loadout/HeroEquip.h"

namespace {
void show(const eng::Handle<eng::SceneObject>& h, bool shown) {
  if (eng::SceneObject* o = h.get()) o->setActive(shown);
}
// Switches the object that holds the text, not just the text component.
void show(const eng::Handle<eng::Text>& h, bool shown) {
  if (eng::Text* t = h.get()) t->gameObject().setActive(shown);
}
}  // namespace

// ---- one skin

void HeroSkinItemElement::Setup(std::shared_ptr<HeroCloudData> hero, int index) {
  if (!hero) return;
  database = std::move(hero);
  skinIndex = index;
  const bool heroOwned = database->unlocked();
  const bool skinOwned = database->IsUnlockSkin(skinIndex);
  const bool worn = skinIndex == database->skinIndex();
  if (eng::Text* t = titleText.get()) t->setText(database->Name);
  if (eng::Image* img = preview.get()) {
    const auto& icons = database->iconIntrinsics;
    // With 3 icons, indexes 0 to 2 have a picture; 3 or -1 is logged and falls back to the hero's
    // own icon.
    if (skinIndex >= 0 && skinIndex < static_cast<int>(icons.size())) {
      img->setSprite(icons[static_cast<size_t>(skinIndex)]);
    } else {
      eng::log::error("Hero {}: no picture for skin {} (it has {})", database->Name, skinIndex, icons.size());
      img->setSprite(HeroIconSprite(database.get()));
    }
  }
  // At most one of the three is shown. On a locked hero all are hidden; on an owned hero a locked
  // skin shows the buy button, an owned one the select button, and the worn one its mark.
  show(buttonUnlockByCrystal, heroOwned && !skinOwned);
  show(buttonSelect, heroOwned && skinOwned && !worn);
  show(selectedObj, heroOwned && skinOwned && worn);
  if (!skinOwned) {
    const auto& prices = database->priceUnlockSkins;
    // A skin beyond the price list reads 0 here, but UnlockByCrystal refuses to sell it.
    const int price = skinIndex >= 0 && skinIndex < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(skinIndex)] : 0;
    if (eng::Text* t = priceUnlockText.get()) t->setText(fmt::format("{0} {1}", TextIcon::crystal, price));
  }
  show(priceUnlockText, !skinOwned);
}

void HeroSkinItemElement::UnlockByCrystal() {
  if (!database || !database->unlocked() || database->IsUnlockSkin(skinIndex)) return;
  const auto& prices = database->priceUnlockSkins;
  if (skinIndex < 0 || skinIndex >= static_cast<int>(prices.size())) {
    // A skin without a price is never given away.
    eng::log::error("Hero {}: skin {} has no price; it stays locked", database->Name, skinIndex);
    return;
  }
  eng::Handle<HeroSkinItemElement> self(this);
  GamePurchaser::UseCrystal(prices[static_cast<size_t>(skinIndex)], [self] {
    if (HeroSkinItemElement* cell = self.get()) cell->Unlock();
  });
}

void HeroSkinItemElement::Unlock() {
  // No payment is taken here, so a caller that must charge goes through UnlockByCrystal.
  if (database) database->UnlockSkin(skinIndex);
}

void HeroSkinItemElement::Select() {
  if (!database || !database->unlocked() || !database->IsUnlockSkin(skinIndex)) return;
  database->skinIndex(skinIndex);
}

void HeroSkinItemElement::start() {
  // The subscription lasts from start to onDestroy and does not follow enabling, so each AddEvent
  // needs its matching RemoveEvent below.
  EventDispatcher::AddEvent(EventID::HeroUnlocked, this, &HeroSkinItemElement::OnHeroChanged);
  EventDispatcher::AddEvent(EventID::HeroSkinChanged, this, &HeroSkinItemElement::OnHeroChanged);
}

void HeroSkinItemElement::onDestroy() {
  EventDispatcher::RemoveEvent(EventID::HeroUnlocked, this, &HeroSkinItemElement::OnHeroChanged);
  EventDispatcher::RemoveEvent(EventID::HeroSkinChanged, this, &HeroSkinItemElement::OnHeroChanged);
}

void HeroSkinItemElement::OnHeroChanged(const EventParam& e) {
  const HeroID* id = EventParamAs<HeroID>(e);
  // Events about other heroes are ignored. Setup takes the pointer by value, so passing the cell
  // its own database is harmless.
  if (database && id && *id == database->heroID) Setup(database, skinIndex);
}

// ---- the table

void HeroSkinTable::GenerateSkin() {
  // The old cells go back before the hero is tested, so a null hero leaves an empty table.
  for (auto& cell : _skins) SceneObjectExtension::Despawn(cell);
  _skins.clear();
  if (!_dataSkill) return;
  eng::SceneObject* parent = skinItemHodle.get();
  if (!skinItemSource) {
    eng::log::error("HeroSkinTable: no cell template to show the skins of {} with", _dataSkill->Name);
    return;
  }
  for (int i = 0; i < _dataSkill->maxSkin(); ++i) {
    eng::SceneObject* o = SceneObjectExtension::SpawnLocal(skinItemSource, {}, parent ? &parent->transform() : nullptr);
    HeroSkinItemElement* cell = o ? o->getComponent<HeroSkinItemElement>() : nullptr;
    if (!cell) {
      eng::log::error("HeroSkinTable: the cell template makes no skin cell");
      if (o) SceneObjectExtension::Despawn(o);
      continue;
    }
    // The cells are put at the end in skin order, so the row reads from skin 0.
    o->transform().setAsLastSibling();
    // Any shrinking to fit is done by the parent's scale, so the cells themselves stay at one.
    o->transform().setLocalScale(eng::Vec3::one());
    _skins.emplace_back(o);
    cell->Setup(_dataSkill, i);
  }
  // Placed once after the loop, when the whole row is in its final order.
  if (parent) ArrangeGrid(parent->transform(), columns, cellSize);
}

HeroSkinItemElement* HeroSkinTable::Cell(int index) const {
  // Searches by skinIndex, not by position: a cell that failed to spawn is left out of _skins,
  // which shifts the ones after it.
  for (const auto& h : _skins)
    if (eng::SceneObject* o = h.get())
      if (auto* cell = o->getComponent<HeroSkinItemElement>(); cell && cell->skinIndex == index) return cell;
  return nullptr;
}

void HeroSkinTable::onEnable() {
  // Setup may already have built the row; building again is harmless because GenerateSkin first
  // returns the old cells.
  if (_dataSkill) GenerateSkin();
}
