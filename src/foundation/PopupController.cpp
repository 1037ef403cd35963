/*
 * Records the controller's direct children by name in awake, then has the IPopup components below
 * them set themselves up in start. Lookups go through the recorded names, so a child added or
 * renamed later is not noticed.
 */
#include "foundation/PopupController.h"

PopupController* PopupController::instance = nullptr;

PopupController::~PopupController() {
  // Another controller may have woken since and taken over instance; that one must stay
  // registered.
  if (instance == this) instance = nullptr;
}

void PopupController::awake() {
  instance = this;
  dicPopups.clear();
  for (eng::Transform* child : transform().children()) {
    const std::string& name = child->gameObject().name();
    if (Find(name)) {
      eng::log::error("Two popups named \"{}\" in the popup controller; the first is kept", name);
      continue;
    }
    dicPopups.emplace_back(name, eng::Handle<eng::SceneObject>(child->gameObject()));
  }
}

void PopupController::start() {
  std::vector<IPopup*> popups;
  for (auto& [name, handle] : dicPopups) {
    eng::SceneObject* child = handle.get();
    // A child destroyed between awake and start leaves an empty handle.
    if (!child) continue;
    popups.clear();
    child->getComponentsInChildren<IPopup>(popups, true);  // depth first, parents first
    for (IPopup* p : popups) p->InitPopup();
  }
}

void PopupController::onDestroy() {
  if (instance == this) instance = nullptr;
}

eng::SceneObject* PopupController::Find(std::string_view popupName) const {
  for (const auto& [name, handle] : dicPopups)
    if (name == popupName) return handle.get();
  return nullptr;
}
