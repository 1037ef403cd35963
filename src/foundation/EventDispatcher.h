#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "foundation/EventID.h"

namespace eng {
struct Scene;
}

// The argument of a posted event: any value, or none (an empty any).
// Subscribers read it with EventParamAs<T>().
using EventParam = std::any;

template <class T>
const T* EventParamAs(const EventParam& parameter) {
  return std::any_cast<T>(&parameter);
}

// The game-wide event bus. The store and the content operations post changes
// (currencies, unlocks, decks, quests); menu widgets subscribe when they start.
// Every subscription is dropped when a scene unloads, so each scene's
// subscribers register again in their own start-up.
//
// A subscription is named by its owner and member function, or by an explicit
// key (eng::CallbackKey::tag) for a lambda. A subscriber that is an engine
// object (or names one as `owner`) is never called once it is destroyed.
//
// The string-keyed half (AddListener / RemoveListener / DispatchEvent) keeps
// one map per payload type and is not cleared by scene unloads.
class EventDispatcher {
 public:
  using Callback = eng::Event<const EventParam&>;

  static void AddEvent(EventID eventID, eng::CallbackKey key, Callback::Fn action, const eng::Object* owner = nullptr);
  template <class T>
  static void AddEvent(EventID eventID, T* owner, void (T::*method)(const EventParam&)) {
    listeners()[eventID].add(owner, method);
  }
  // Removes the most recent occurrence; an event without an entry, or a
  // callback never added, is left alone.
  static void RemoveEvent(EventID eventID, eng::CallbackKey key);
  template <class T>
  static void RemoveEvent(EventID eventID, T* owner, void (T::*method)(const EventParam&)) {
    RemoveEvent(eventID, eng::CallbackKey::of(owner, method));
  }
  // Calls the event's callbacks in subscription order, before returning.
  static void PostEvent(EventID eventID, const EventParam& parameter = {});

  // Start hook, run once after the first scene has loaded: hooks the clearing
  // to the current world's scene-unloaded notification.
  static void Init();
  // The scene-unloaded notification (whatever the scene): drops every
  // subscription.
  static void SceneManager_sceneUnloaded(const eng::Scene& scene);

  // Whether the event has an entry (possibly an empty one), and its length.
  static bool HasEntry(EventID eventID);
  static size_t ListenerCount(EventID eventID);

  template <class TEventData>
  static void AddListener(std::string_view eventName, eng::CallbackKey key,
                          std::function<void(const TEventData&)> listener, const eng::Object* owner = nullptr) {
    eventListeners<TEventData>()[std::string(eventName)].add(key, std::move(listener), owner);
  }
  template <class TEventData>
  static void RemoveListener(std::string_view eventName, eng::CallbackKey key) {
    auto& map = eventListeners<TEventData>();
    auto it = map.find(eventName);
    if (it != map.end()) it->second.remove(key);
  }
  template <class TEventData>
  static void DispatchEvent(std::string_view eventName, const TEventData& eventData) {
    auto& map = eventListeners<TEventData>();
    auto it = map.find(eventName);
    if (it == map.end() || it->second.empty()) return;
    eng::Event<const TEventData&> calling = it->second;  // shares the list; callbacks may change the map
    calling.invoke(eventData);
  }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class TEventData>
  using NamedListeners = std::unordered_map<std::string, eng::Event<const TEventData&>, NameHash, std::equal_to<>>;

  static std::unordered_map<EventID, Callback>& listeners();
  template <class TEventData>
  static NamedListeners<TEventData>& eventListeners() {
    static NamedListeners<TEventData> map;
    return map;
  }
};
