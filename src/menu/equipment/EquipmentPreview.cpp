/*
 * Fills a piece card and its star row from one equipment piece. EquipmentPreview keeps the piece
 * it was given and draws it, then passes the rank on to the star row. Lists that reuse cards call
 * Setup again for each new piece, and other code reads the stored piece back to learn which one
 * was tapped.
 */
#include "menu/equipment/EquipmentPreview.h"

#include <algorithm>

#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/TextFormat.h"

void EquipmentStar::Setup(int star) {
  // The stars shown stand centred in the row, as far apart as the first two.
  float step = 0;
  if (starObjs.size() > 1 && starObjs[0] && starObjs[1])
    step = eng::rectTransformOf(*starObjs[1]).anchoredPosition().x - eng::rectTransformOf(*starObjs[0]).anchoredPosition().x;
  const int shown = std::clamp(star, 0, static_cast<int>(starObjs.size()));
  for (size_t i = 0; i < starObjs.size(); ++i) {
    eng::SceneObject* o = starObjs[i].get();
    if (!o) continue;
    const bool on = static_cast<int>(i) < star;
    o->setActive(on);
    if (on && step != 0) {
      eng::RectTransform& rt = eng::rectTransformOf(*o);
      // With three stars shown and a step of 20, indexes 0, 1 and 2 land at x -20, 0 and 20; the
      // height is kept.
      rt.setAnchoredPosition({(static_cast<float>(i) - (shown - 1) / 2.0f) * step, rt.anchoredPosition().y});
    }
  }
  if (starSprs.empty()) return;
  // A rank of 0 takes the first sprite and one past the list takes the last. The return above
  // keeps the clamp's upper bound from falling below 1.
  const int index = std::clamp(star, 1, static_cast<int>(starSprs.size())) - 1;
  for (auto& h : starImages)
    if (eng::Image* img = h.get()) img->setSprite(starSprs[static_cast<size_t>(index)]);
}

// Setup does not write this colour, so a greyed row stays grey until Activate(true).
void EquipmentStar::Activate(bool active) {
  const eng::Color colour = active ? eng::Color::white() : eng::Color{0.5f, 0.5f, 0.5f, 1};
  for (auto& h : starImages)
    if (eng::Image* img = h.get()) img->color = colour;
}

void EquipmentPreview::awake() {
  if (!star) star = gameObject().getComponentInChildren<EquipmentStar>(true);
}

void EquipmentPreview::Setup(const EquipmentPiece& piece) {
  // Stored before drawing, since key() and the forge read the piece from the card.
  equipment = piece;
  const EquipmentID kind = pieceKind(piece);
  if (eng::Image* img = image.get()) {
    if (auto database = ResourcesData::GetEquipmentDatabase(kind)) {
      img->setSprite(database->icon);
    } else {
      eng::log::error("EquipmentPreview: no equipment kind \"{}\" to show", ExtensionMethods::ToStringCached(kind));
      img->setSprite(std::string_view{});
    }
  }
  if (eng::Text* t = levelText.get()) t->setText(FormatText("Lv.{0}", pieceLevel(piece)));
  if (eng::SceneObject* o = equippedObj.get()) o->setActive(pieceWorn(piece));
  // A rank out of the table (an edited save) shows the nearest background.
  if (eng::Image* bg = bgImage.get(); bg && !bgs.empty())
    bg->setSprite(bgs[static_cast<size_t>(std::clamp(pieceRank(piece), 1, static_cast<int>(bgs.size())) - 1)]);
  if (EquipmentStar* s = star.get()) s->Setup(pieceRank(piece));
}
