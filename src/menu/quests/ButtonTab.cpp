/*
 * Tints the emblem by tab state, fetching the image on demand so Activate works before awake.
 */
#include "menu/quests/ButtonTab.h"

void ButtonTab::awake() {
  if (!image) image = gameObject().getComponent<eng::Image>();
}

void ButtonTab::Activate(bool active) {
  if (!image) image = gameObject().getComponent<eng::Image>();
  if (eng::Image* i = image.get()) i->color = colors[active ? 1 : 0];
}
