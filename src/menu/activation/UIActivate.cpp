/*
 * Shows or hides menu items by the player's current stage: with `stage` 5, an item is hidden at 4
 * and shown from 5 on.
 */
#include "menu/activation/UIActivate.h"

#include "data/GameDatas.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupQuest.h"

void UIActivate::Setup() { gameObject().setActive(activate()); }

bool ButtonStageActivate::activate() const { return GameDatas::StageCurrent() >= stage; }

bool ButtonQuestActivate::activate() const { return GameDatas::StageCurrent() > 0; }

void ButtonQuestActivate::Select() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupQuest>();
}
