#include "tutorial/lesson/TutorialMapTwo.h"

void TutorialMapTwo::RegisterMap(eng::Templates&) {}
