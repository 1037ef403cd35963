/*
 * Writes the star total to the label when started or asked.
 */
#include "menu/widgets/Star.h"

#include <string>

#include "data/GameDatas.h"

void Star::awake() { text = getComponent<eng::Text>(); }

void Star::Setup() {
  if (eng::Text* t = text.get()) t->setText(std::to_string(GameDatas::GetStars()));
}
