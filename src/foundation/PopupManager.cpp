/*
 * Keeps one instance per popup type and shows it either at once or through a queue. Both ways get
 * the object from Instantiate, which looks up the template in the holder or the catalog. Show
 * records the popup in CurentPopup and ListCurentPopup; the queue keeps its own current entry and
 * moves on when that popup raises OnHideCompleteAction. Instances are held by handle, so one
 * destroyed elsewhere is detected and made again on the next request.
 */
#include "foundation/PopupManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

// ---------------------------------------------------------------- holder

namespace {
std::vector<PopupHolder::Entry>& catalog() {
  // Created on the first call, so types can be registered during static initialization, whatever
  // order the source files run in.
  static std::vector<PopupHolder::Entry> entries;
  return entries;
}
}  // namespace

const std::vector<PopupHolder::Entry>& PopupHolder::Catalog() { return catalog(); }

void PopupHolder::RegisterType(std::type_index type, std::string templateName) {
  for (const Entry& e : catalog()) {
    if (e.type != type) continue;
    if (e.templateName != templateName)
      eng::log::warning("Popup type {} is made from \"{}\" already; \"{}\" is ignored", type.name(),
                        e.templateName, templateName);
    return;
  }
  catalog().push_back({type, std::move(templateName)});
}

const eng::Template* PopupHolder::GetFirstElementOfType(std::type_index type) const {
  auto find = [type](const std::vector<Entry>& list) -> const Entry* {
    for (const Entry& e : list)
      if (e.type == type) return &e;
    return nullptr;
  };
  const Entry* e = find(popupList);
  // The catalog is asked only when the holder does not list the type; a holder entry whose
  // template is missing gives nullptr without a second try.
  if (!e) e = find(catalog());
  if (!e) return nullptr;
  const eng::Template* t = eng::world().templates().find(e->templateName);
  if (!t) eng::log::error("Popup template \"{}\" does not exist", e->templateName);
  return t;
}

// ---------------------------------------------------------------- manager

PopupManager* PopupManager::instance = nullptr;

PopupManager::~PopupManager() {
  if (instance == this) instance = nullptr;
}

void PopupManager::CreateInstance() {
  if (instance) return;
  eng::Canvas& canvas = eng::createCanvas(kObjectName, kSortingOrder);
  eng::SceneObject& o = canvas.gameObject();
  // The holder goes on first so that it is there when the manager's awake looks for it.
  o.addComponent<PopupHolder>();
  o.addComponent<PopupManager>();
}

void PopupManager::awake() {
  if (instance && instance != this) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance = this;
  eng::world().dontDestroyOnLoad(gameObject());
  if (!popupHolder) popupHolder = getComponent<PopupHolder>();
}

void PopupManager::onDestroy() {
  // A surplus manager that destroys itself in awake also gets here and must not unregister the
  // real one.
  if (instance == this) instance = nullptr;
}

Popup* PopupManager::FindInstance(std::type_index type) const {
  auto it = _popupInstance.find(type);
  if (it == _popupInstance.end()) return nullptr;
  Popup* p = it->second.get();
  // A popup already being destroyed counts as absent, so Instantiate replaces it instead of
  // handing it out.
  return p && !p->isDestroying() ? p : nullptr;
}

Popup* PopupManager::Instantiate(std::type_index type, const std::function<Popup*(eng::SceneObject&)>& pick) {
  if (Popup* p = FindInstance(type)) return p;
  _popupInstance.erase(type);  // gone (destroyed from outside): made afresh

  const eng::Template* prefab = nullptr;
  if (PopupHolder* holder = popupHolder.get()) {
    prefab = holder->GetFirstElementOfType(type);
  } else {
    PopupHolder::Entry const* entry = nullptr;
    for (const PopupHolder::Entry& e : PopupHolder::Catalog())
      if (e.type == type) {
        entry = &e;
        break;
      }
    if (entry) prefab = eng::world().templates().find(entry->templateName);
  }
  if (!prefab) {
    eng::log::warning("Popup is not existed");
    return nullptr;
  }

  eng::SceneObject& o = eng::world().instantiate(*prefab, &transform());
  o.transform().setLocalScale(eng::Vec3::one());
  Popup* popup = pick(o);
  if (!popup) {
    eng::log::error("Popup template \"{}\" has no popup of type {} on its root", prefab->name, type.name());
    eng::world().destroy(&o);
    return nullptr;
  }
  o.setActive(false);
  // Recorded only after pick has succeeded, so a failed request leaves no entry and the next one
  // tries again.
  _popupInstance[type] = popup;
  return popup;
}

void PopupManager::Show(Popup& popup, std::any data) {
  eng::Handle<Popup> h(popup);
  popup.InitPopup(std::move(data));
  popup.ShowPopup();
  CurentPopup = h;
  // Showing A, B and then A again leaves the list as A, B.
  if (std::find(ListCurentPopup.begin(), ListCurentPopup.end(), h) == ListCurentPopup.end())
    ListCurentPopup.push_back(h);
}

bool PopupManager::QueueBusy() const {
  if (!_currentPopupQueueConfig) return false;
  // A queued popup that was switched off without its hide (HideAllPopup on a
  // scene reload) or destroyed no longer holds the queue up.
  const Popup* p = _currentPopupQueueConfig->Popup.get();
  // The object stays active during its exit animation, so the queue is held until the hide has
  // finished.
  return p && !p->isDestroying() && p->gameObject().activeSelf();
}

void PopupManager::Enqueue(Popup& popup, std::any data) {
  _popupQueue.push_back({eng::Handle<Popup>(popup), std::move(data)});
  // The front of the queue is shown, not necessarily this popup: if A was switched off without its
  // hide while B waited, adding C shows B and leaves C waiting.
  if (!QueueBusy()) ShowNextPopupInQueue();
}

void PopupManager::ShowNextPopupInQueue() {
  while (!_popupQueue.empty()) {
    eng::log::info("Popup Queue Count: {}", _popupQueue.size());
    _currentPopupQueueConfig = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    Popup* popup = _currentPopupQueueConfig->Popup.get();
    if (!popup || popup->isDestroying()) continue;  // destroyed while it waited
    popup->InitPopup(_currentPopupQueueConfig->Data);
    popup->ShowPopup();
    // The instance is reused, so it may still carry the handler from an earlier turn; with two of
    // them, one hide would advance the queue twice.
    popup->OnHideCompleteAction.remove(this, &PopupManager::OnClosePopupInQueue);
    popup->OnHideCompleteAction.add(this, &PopupManager::OnClosePopupInQueue);
    eng::log::info("Popup Show: {}", popup->gameObject().name());
    return;
  }
  _currentPopupQueueConfig.reset();
}

void PopupManager::OnClosePopupInQueue() {
  _currentPopupQueueConfig.reset();
  ShowNextPopupInQueue();
}

void PopupManager::CloseCurentPopups() {
  Popup* popup = CurentPopup.get();
  if (!popup) return;
  // Without its handler, this hide does not bring up the next queued popup.
  popup->OnHideCompleteAction.remove(this, &PopupManager::OnClosePopupInQueue);
  popup->HidePopup();
  CurentPopup.reset();
}

void PopupManager::HideAllPopup() {
  // Deactivating runs the popups' disable callbacks, which may show popups:
  // walk a copy.
  const std::vector<eng::Handle<Popup>> shown = ListCurentPopup;
  for (const eng::Handle<Popup>& h : shown) {
    Popup* popup = h.get();
    // Hidden popups stay in the list, so the active check picks out those still on screen.
    if (!popup || popup->isDestroying() || !popup->gameObject().activeSelf()) continue;
    popup->HideAtOnce();
  }
}

void PopupManager::InvokeCloseAndDestroyPopup(std::type_index type, Popup*) {
  auto it = _popupInstance.find(type);
  if (it == _popupInstance.end()) return;
  if (Popup* p = it->second.get()) eng::world().destroy(&p->gameObject());
  // Erased even when the handle is empty, so the next request makes a fresh instance.
  _popupInstance.erase(it);
}
