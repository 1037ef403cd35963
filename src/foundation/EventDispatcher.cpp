/*
 * Keeps one process-wide map from event to callback list, which adding, removing, posting and
 * counting all go through. Posting runs callbacks synchronously on the caller's stack. Once Init
 * has hooked the current world, a scene unload empties the map.
 */
#include "foundation/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

// The map is built on first use, so a subscription made during static initialisation finds it
// ready.
std::unordered_map<EventID, EventDispatcher::Callback>& EventDispatcher::listeners() {
  static std::unordered_map<EventID, Callback> map;
  return map;
}

void EventDispatcher::AddEvent(EventID eventID, eng::CallbackKey key, Callback::Fn action, const eng::Object* owner) {
  // Indexing creates the entry, which stays after its last callback is removed. HasEntry can
  // therefore be true while ListenerCount is 0.
  listeners()[eventID].add(key, std::move(action), owner);
}

void EventDispatcher::RemoveEvent(EventID eventID, eng::CallbackKey key) {
  auto& map = listeners();
  auto it = map.find(eventID);
  if (it != map.end()) it->second.remove(key);
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& parameter) {
  auto& map = listeners();
  auto it = map.find(eventID);
  if (it == map.end() || it->second.empty()) return;
  // A copy shares the list: callbacks may subscribe, unsubscribe or even clear
  // the map while it runs. Entries of destroyed owners are skipped here and
  // go with the next scene unload.
  Callback calling = it->second;
  calling.invoke(parameter);
}

void EventDispatcher::Init() {
  eng::World* world = eng::World::currentOrNull();
  if (!world) {
    eng::log::error("EventDispatcher.Init: no world; subscriptions will outlive scenes");
    return;
  }
  // The map's address serves as the key because a lambda has no owner and member function to be
  // named by.
  world->scenes().sceneUnloaded.add(eng::CallbackKey::tag(&listeners()),
                                    [](const eng::Scene& scene) { SceneManager_sceneUnloaded(scene); });
}

void EventDispatcher::SceneManager_sceneUnloaded(const eng::Scene&) { listeners().clear(); }

bool EventDispatcher::HasEntry(EventID eventID) { return listeners().count(eventID) != 0; }

size_t EventDispatcher::ListenerCount(EventID eventID) {
  auto it = listeners().find(eventID);
  return it == listeners().end() ? 0 : it->second.size();
}
