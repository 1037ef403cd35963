/*
 * Fills a reward cell from a gift: the picture comes from the current world's templates, the count
 * from the gift itself.
 */
#include "data/rewards/GiftPreview.h"

#include "engine/core/World.h"
#include "foundation/TextFormat.h"

void GiftPreview::Setup(std::shared_ptr<Gift> shown) {
  gift = std::move(shown);
  // A null gift is stored, but the picture and text stay as they were.
  if (!gift) return;
  if (objectRenderer) {
    const eng::Template* picture = nullptr;
    if (eng::World* world = eng::World::currentOrNull()) picture = world->templates().find(gift->templates);
    if (!picture && !gift->templates.empty())
      eng::log::error("GiftPreview: no template \"{}\" for gift {}", gift->templates, gift->name);
    objectRenderer->templates(picture);
  }
  if (!countText) return;
  if (gift->count <= 0) countText->setText("");
  else countText->setText(FormatText("{1}{0}", gift->count, showExtension ? "x" : ""));
}
