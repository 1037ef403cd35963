#pragma once
#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "foundation/Popup.h"

// Which object template makes each popup type. The game's popups are listed
// once, by the code that defines them, in the catalog:
//
//   eng::world().templates().add(eng::Template("PopupSettingsMenu", buildSettings, false));
//   PopupHolder::Register<PopupSettingsMenu>("PopupSettingsMenu");
//
// A holder's own popupList is searched first, then the catalog. The template's
// root object must carry the popup component of that type.
class PopupHolder : public eng::Component {
 public:
  struct Entry {
    std::type_index type;
    std::string templateName;
  };

  std::vector<Entry> popupList;

  // Adds popup type T, made from the template named `templateName`, to the
  // game-wide catalog. A type listed already keeps its first template.
  template <class T> static void Register(std::string templateName) {
    static_assert(std::is_base_of_v<Popup, T>, "popups derive from Popup");
    RegisterType(std::type_index(typeid(T)), std::move(templateName));
  }
  static const std::vector<Entry>& Catalog();

  // Adds popup type T to this holder's own list.
  template <class T> void Add(std::string templateName) {
    static_assert(std::is_base_of_v<Popup, T>, "popups derive from Popup");
    popupList.push_back({std::type_index(typeid(T)), std::move(templateName)});
  }
  // Stores in `value`, and returns, the template of popup type T (nullptr
  // when there is none).
  template <class T> const eng::Template* GetPopup(const eng::Template*& value) const {
    value = GetFirstElementOfType(std::type_index(typeid(T)));
    return value;
  }
  // The template listed first for `type`: this holder's list, then the
  // catalog; nullptr when neither lists it or the template does not exist.
  const eng::Template* GetFirstElementOfType(std::type_index type) const;

 private:
  static void RegisterType(std::type_index type, std::string templateName);
};

// A popup waiting in the queue, with the data it is to be shown with.
struct PopupQueueConfig {
  eng::Handle<::Popup> Popup;
  std::any Data;
};

// The persistent popup service: one instance per popup type, made from its
// template on the first request as a child of the manager (inactive until it
// is shown) and kept, with its state, across scene loads; later requests
// reuse it with new data. The first manager to wake is the one; later ones
// destroy their own objects.
class PopupManager : public eng::Component {
 public:
  static constexpr const char* kObjectName = "PopupManager";
  static constexpr int kSortingOrder = 100;  // popups draw above the scenes' canvases

  ~PopupManager() override;

  static PopupManager* Instance() { return instance; }
  // Makes the persistent manager (a screen canvas with a PopupHolder) unless
  // one exists; a start hook, or called by the scene that holds it.
  static void CreateInstance();

  eng::Handle<PopupHolder> popupHolder;  // nullptr: the catalog alone
  // The popup most recently shown by ShowImmediately.
  eng::Handle<Popup> CurentPopup;
  // Every popup ShowImmediately has shown, each once, in order of first showing.
  std::vector<eng::Handle<Popup>> ListCurentPopup;

  // The one popup of type T, given `data` and shown; it becomes CurentPopup.
  // nullptr (nothing shown) when type T has no template.
  template <class T> T* ShowImmediately(std::any data = {}) {
    T* popup = InstantiatePopup<T>();
    if (!popup) return nullptr;
    Show(*popup, std::move(data));
    return popup;
  }
  // The one instance of popup type T, made (inactive) when there is none yet;
  // nullptr, with "Popup is not existed" logged, when T has no template.
  template <class T> T* InstantiatePopup() {
    static_assert(std::is_base_of_v<Popup, T>, "popups derive from Popup");
    Popup* p = Instantiate(std::type_index(typeid(T)),
                           [](eng::SceneObject& o) -> Popup* { return o.getComponent<T>(); });
    return dynamic_cast<T*>(p);
  }
  // Queues popup type T with `data`; shown at once when no queued popup is
  // showing, else once the ones before it have hidden.
  template <class T> T* ShowPopupInQueue(std::any data = {}) {
    T* popup = InstantiatePopup<T>();
    if (!popup) return nullptr;
    Enqueue(*popup, std::move(data));
    return popup;
  }
  void ShowNextPopupInQueue();
  void OnClosePopupInQueue();
  // Hides CurentPopup with its animation and forgets it.
  void CloseCurentPopups();
  // Deactivates every shown popup at once: no animation, no callbacks.
  void HideAllPopup();
  // Destroys the instance of popup type T and forgets it.
  template <class T> void InvokeCloseAndDestroyPopup(Popup* popup) {
    InvokeCloseAndDestroyPopup(std::type_index(typeid(T)), popup);
  }
  void InvokeCloseAndDestroyPopup(std::type_index type, Popup* popup);

  // The live instance of a popup type, or nullptr.
  Popup* FindInstance(std::type_index type) const;
  size_t QueueCount() const { return _popupQueue.size(); }

  void awake() override;
  void onDestroy() override;

 private:
  Popup* Instantiate(std::type_index type, const std::function<Popup*(eng::SceneObject&)>& pick);
  void Show(Popup& popup, std::any data);
  void Enqueue(Popup& popup, std::any data);
  // A queued popup is on screen (shown and not yet hidden).
  bool QueueBusy() const;

  static PopupManager* instance;
  std::deque<PopupQueueConfig> _popupQueue;
  std::optional<PopupQueueConfig> _currentPopupQueueConfig;
  std::unordered_map<std::type_index, eng::Handle<Popup>> _popupInstance;
};
