#pragma once
#include "tutorial/boards/TalkBoardBase.h"

// The drag lesson's board: the hero tells the player to drag him.
class BoardMove_Tus : public TalkBoardBase {};
