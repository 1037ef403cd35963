#include "menu/lobby/OnlineManager.h"

bool OnlineManager::IsRecord() const { return false; }
void OnlineManager::ClickMatch() {}
void OnlineManager::ClickStopMatching() {}
void OnlineManager::ClickExit() {}
void OnlineManager::ClickReward() {}
bool OnlineManager::IsMatching() const { return false; }
void OnlineManager::update() {}
eng::Routine OnlineManager::Matching() { co_return; }
