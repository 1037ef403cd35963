/*
 * Builds the small reward cell and fills it with a gift. RegisterTemplates has to run on a world
 * before cells can be made there from kCellTemplate; buildCell then gives each one a plate, an
 * "Icon" child and a GiftPreview that owns the count label. Show later finds those same parts
 * again, the icon by its child name, so renaming "Icon" in one place leaves the picture unchanged.
 */
#include "menu/gifts/GiftCells.h"

#include "data/Gift.h"
#include "data/rewards/GiftPreview.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/popups/PopupLayout.h"

namespace pl = popup_layout;

namespace gift_cells {

namespace {

constexpr float kCell = 110;

void buildCell(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({kCell, kCell});
  eng::Image& plate = o.addComponent<eng::Image>();
  // The plate takes no raycasts, so it does not catch taps meant for what lies behind it.
  plate.setSprite("gifts_reward_plate");
  plate.raycastTarget = false;
  GiftPreview& preview = o.addComponent<GiftPreview>();
  pl::picture(o.transform(), "Icon", "icon_gem", {0, 10}, {72, 72});
  preview.countText = pl::label(o.transform(), "Count", {0, -36}, {kCell, 34}, 28);
}

}  // namespace

void RegisterTemplates(eng::World& world) {
  if (!world.templates().find(kCellTemplate)) world.templates().add(eng::Template(kCellTemplate, &buildCell));
}

// The authored sprite wins over the kind; a gift that matches none of the casts gets the star.
std::string Sprite(const Gift& gift) {
  if (!gift.templates.empty()) return gift.templates;
  if (dynamic_cast<const GemGift*>(&gift)) return "icon_gem";
  if (dynamic_cast<const CrystalGift*>(&gift)) return "board_gift_crystal";
  if (dynamic_cast<const BadgesGift*>(&gift)) return "icon_shield";
  if (auto* item = dynamic_cast<const ItemGift*>(&gift)) return "icon_item_" + ExtensionMethods::ToStringCached(item->itemID);
  return "icon_star";
}

// A null gift leaves the cell as it was.
void Show(eng::SceneObject& cell, std::shared_ptr<Gift> gift) {
  if (!gift) return;
  if (eng::Transform* icon = cell.transform().find("Icon"))
    if (eng::Image* image = icon->gameObject().getComponent<eng::Image>()) image->setSprite(Sprite(*gift));
  // The gift is moved away here, so the picture has to be read from it first.
  if (GiftPreview* preview = cell.getComponent<GiftPreview>()) preview->Setup(std::move(gift));
}

}  // namespace gift_cells
