/*
 * Passes a click on to OnClick's listeners with the stored TowerID.
 */
#include "menu/widgets/TapToToggle.h"

void TapToToggle::onPointerClick(eng::PointerEventData&) { OnClick.invoke(TowerID); }
