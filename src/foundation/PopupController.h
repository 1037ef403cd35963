#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/Popup.h"

// The older, name-keyed popup switcher of one menu board: its direct children
// are its popups, opened by name. When it starts, every IPopup below its
// popups (inactive ones included) is told to set itself up.
class PopupController : public eng::Component {
 public:
  ~PopupController() override;

  static PopupController* Instance() { return instance; }

  // The direct children by name, in child order.
  std::vector<std::pair<std::string, eng::Handle<eng::SceneObject>>> dicPopups;

  // Activates the child recorded under `popupName` and returns its T
  // (nullptr, with an error logged, when there is no such child or no T on it).
  template <class T> static T* OpenPopup(std::string_view popupName) {
    eng::SceneObject* child = instance ? instance->Find(popupName) : nullptr;
    if (!child) {
      eng::log::error("No popup named \"{}\" in the popup controller", popupName);
      return nullptr;
    }
    child->setActive(true);
    return child->getComponent<T>();
  }

  eng::SceneObject* Find(std::string_view popupName) const;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  static PopupController* instance;
};
