/*
 * Ties the lobby button to stage progress: closed at stage 5, open from stage 6.
 */
#include "menu/lobby/ButtonLobby.h"

#include "data/GameDatas.h"

bool ButtonLobby::IsOpen() { return GameDatas::StageCurrent() >= kOpenStage; }

bool ButtonLobby::activate() const { return IsOpen(); }
