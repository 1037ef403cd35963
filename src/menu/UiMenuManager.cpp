#include "menu/UiMenuManager.h"

void UiMenuManager::awake() {
  if (!instance) instance = this;
}

void UiMenuManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void UiMenuManager::ShowHintPopup(UiMenuReferenceButtton) {}

void UiMenuManager::ShowHint(UiMenuReferenceButtton button) {
  if (instance) instance->ShowHintPopup(button);
}
