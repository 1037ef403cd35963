#pragma once
#include "tutorial/boards/TalkBoardBase.h"

// A talk board of a lesson, placed in a scene: the same behaviour as the
// drag lesson's board.
class BoardTalk_Tus : public TalkBoardBase {};
