#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "foundation/DateTime.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"
#include "foundation/FoundationServices.h"

struct SDL_Texture;
namespace eng {
class SceneObject;
class Transform;
struct Sprite;
}  // namespace eng

// A tower's level: (tier, branch-1 level, branch-2 level). Tiers 1 to 3 are
// the normal levels; tier 4 is a branch, with the level of the branch taken.
using LevelTuple = std::tuple<int32_t, int32_t, int32_t>;

// A float carried by an event.
struct DataFloatEvent {
  explicit DataFloatEvent(float _value) : data(_value) {}
  float data;
};

// Raised by ToDateTimeCached for a text that is no date.
class DateFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// What a pick or a shuffle hands out for an element of `R`: the element
// itself, or, for a dictionary's entries, a (key, value) pair that can be
// stored and assigned.
namespace extension_detail {
template <class T>
struct Picked {
  using type = T;
};
template <class K, class V>
struct Picked<std::pair<const K, V>> {
  using type = std::pair<K, V>;
};
}  // namespace extension_detail
template <std::ranges::input_range R>
using PickedValue = typename extension_detail::Picked<std::ranges::range_value_t<R>>::type;

// The game's utility belt: enumeration names and their parse, random picks and
// shuffles, positions in dictionaries; sorting order from height, the tower
// level step, layer tests and ancestor searches (ExtensionMethodsSpace.cpp).
class ExtensionMethods {
 public:
  // ---- Enumeration names

  // The declared name of the value, letter case as declared; the decimal
  // number for a value no member has. The text is made once per value and
  // shared by every caller (no allocation after the first call).
  template <ReflectedEnum E>
  static const std::string& ToStringCached(E value) {
    using U = std::underlying_type_t<E>;
    const auto& names = enum_detail::EnumNames<E>::get();
    if (const std::string* name = names.nameOf(static_cast<U>(value))) return *name;
    return names.unnamed(static_cast<U>(value));
  }

  // Reads a name back: letter case and surrounding blanks ignored, a decimal
  // number taken as it is, names joined by commas united. Anything else falls
  // back to the member named NONE in any letter case; an enumeration without
  // one raises EnumParseError.
  template <ReflectedEnum T>
  static T ToEnum(std::string_view value) {
    if (auto parsed = enum_detail::tryParse<T>(value)) return *parsed;
    if (auto none = enum_detail::tryParse<T>("NONE")) return *none;
    throw EnumParseError("Requested value '" + std::string(value) + "' was not found in " +
                         std::string(enum_detail::EnumNames<T>::get().typeName()) + ", which has no NONE.");
  }

  // A date read from text, remembered per text. A text that is no date raises
  // DateFormatError and is not remembered.
  static DateTime ToDateTimeCached(std::string_view value);

  // ---- Random picks and shuffles
  //
  // Shuffle and PickRandom draw from foundationShuffleRandom(), never from the
  // game-wide generator, so a shuffle in a menu does not change what a seeded
  // battle draws next. SimplePickRandom uses the game-wide generator.
  // Over a dictionary the elements are (key, value) pairs.

  // A new list of the elements in random order: each element gets a fresh
  // random 128-bit key and the list is sorted by the keys.
  template <std::ranges::input_range R>
  static std::vector<PickedValue<R>> Shuffle(const R& source) {
    eng::Random& random = foundationShuffleRandom();
    std::vector<PickedValue<R>> items;
    for (const auto& e : source) items.emplace_back(e);
    struct Key {
      uint64_t high, low;
      std::size_t item;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      uint64_t high = random.nextU64();
      keys.push_back(Key{high, random.nextU64(), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      if (a.high != b.high) return a.high < b.high;
      if (a.low != b.low) return a.low < b.low;
      return a.item < b.item;
    });
    std::vector<PickedValue<R>> out;
    out.reserve(items.size());
    for (const Key& k : keys) out.push_back(std::move(items[k.item]));
    return out;
  }

  // Reorders `list` in place (Fisher-Yates from the back) and returns it;
  // `random` nullptr draws from foundationShuffleRandom().
  template <class T, class A>
  static std::vector<T, A>& Shuffle(std::vector<T, A>& list, eng::Random* random) {
    eng::Random& r = random ? *random : foundationShuffleRandom();
    std::size_t n = list.size();
    while (n > 1) {
      auto k = static_cast<std::size_t>(r.range(0, static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
    return list;
  }

  // At most `count` distinct elements in random order.
  template <std::ranges::input_range R>
  static std::vector<PickedValue<R>> PickRandom(const R& source, int count) {
    auto shuffled = Shuffle(source);
    auto take = std::min<std::size_t>(shuffled.size(), static_cast<std::size_t>(std::max(count, 0)));
    shuffled.erase(shuffled.begin() + static_cast<std::ptrdiff_t>(take), shuffled.end());
    return shuffled;
  }
  // One random element, or the default value for an empty source.
  template <std::ranges::input_range R>
  static PickedValue<R> PickRandom(const R& source) {
    auto picked = PickRandom(source, 1);
    return picked.empty() ? PickedValue<R>{} : std::move(picked.front());
  }
  // Shuffles `source` in place and returns its first `count` elements.
  template <class T, class A>
  static std::vector<T, A> PickRandom(std::vector<T, A>& source, int count, eng::Random* random) {
    Shuffle(source, random);
    auto take = std::min<std::size_t>(source.size(), static_cast<std::size_t>(std::max(count, 0)));
    return std::vector<T, A>(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(take));
  }
  template <class T, class A>
  static T PickRandom(std::vector<T, A>& source, eng::Random* random) {
    auto picked = PickRandom(source, 1, random);
    return picked.empty() ? T{} : std::move(picked.front());
  }

  // The element at a uniform index of the game-wide generator, or the default
  // value for an empty source.
  template <std::ranges::input_range R>
  static PickedValue<R> SimplePickRandom(const R& source) {
    auto count = static_cast<int>(std::ranges::distance(source));
    if (count == 0) return PickedValue<R>{};
    auto it = std::ranges::begin(source);
    std::advance(it, foundationRandom().range(0, count));
    return PickedValue<R>(*it);
  }

  // A random element of `source` that `contains` does not hold, or the
  // default value.
  template <std::ranges::input_range R, std::ranges::input_range C>
  static PickedValue<R> PickNewRandom(const R& source, const C& contains) {
    std::vector<PickedValue<R>> fresh;
    for (const auto& e : source) {
      PickedValue<R> element(e);
      if (std::find(std::ranges::begin(contains), std::ranges::end(contains), element) == std::ranges::end(contains))
        fresh.push_back(std::move(element));
    }
    return PickRandom(fresh);
  }

  // Exchanges the first `obj1` and the first `obj2` when the list holds both.
  template <class T, class A>
  static std::vector<T, A>& SwapInList(std::vector<T, A>& list, const T& obj1, const T& obj2) {
    auto a = std::find(list.begin(), list.end(), obj1);
    auto b = std::find(list.begin(), list.end(), obj2);
    if (a != list.end() && b != list.end()) std::iter_swap(a, b);
    return list;
  }

  // ---- Dictionaries with engine objects as keys
  //
  // Key such maps by eng::Handle: a handle reads empty once its object has been
  // destroyed, while a raw pointer to a destroyed object cannot be told from a
  // live one, so pointer keys are refused at compile time.

  template <class K>
  static bool IsDestroyedKey(const K& key) {
    static_assert(!std::is_pointer_v<K>, "key the map by eng::Handle: a pointer cannot tell a destroyed object");
    static_assert(std::is_constructible_v<bool, const K&>, "keys must read empty once their object is gone");
    return !static_cast<bool>(key);
  }
  template <class K, class V, class H, class Q>
  static bool HasNullKeys(const Dictionary<K, V, H, Q>& dictionary) {
    for (const auto& e : dictionary)
      if (IsDestroyedKey(e.first)) return true;
    return false;
  }
  template <class K, class V, class H, class Q>
  static void RemoveNullKeys(Dictionary<K, V, H, Q>& dictionary) {
    if (!HasNullKeys(dictionary)) return;
    std::vector<K> keys;
    for (const auto& e : dictionary) keys.push_back(e.first);
    for (const K& k : keys)
      if (IsDestroyedKey(k)) dictionary.remove(k);
  }

  // ---- Positions in a dictionary's order

  // 0-based position of `key`; 0 when absent.
  template <class K, class V, class H, class Q>
  static int SearchIndex(const Dictionary<K, V, H, Q>& dict, const K& key) {
    int i = 0;
    for (const auto& e : dict) {
      if (Q{}(e.first, key)) return i;
      ++i;
    }
    return 0;
  }
  // 1-based position of `key`; 1 when absent.
  template <class K, class V, class H, class Q>
  static int GetVollum(const Dictionary<K, V, H, Q>& dict, const K& key) {
    int i = 1;
    for (const auto& e : dict) {
      if (Q{}(e.first, key)) return i;
      ++i;
    }
    return 1;
  }

  // The entries at positions startIndex..endIndex inclusive; an empty
  // dictionary and a warning for an empty source or a bad range.
  template <class K, class V, class H, class Q>
  static Dictionary<K, V, H, Q> GetEnemiesByIndexRange(const Dictionary<K, V, H, Q>& dict, int startIndex,
                                                       int endIndex) {
    Dictionary<K, V, H, Q> out;
    if (dict.empty()) {
      eng::log::warning("Dictionary is empty or null.");
      return out;
    }
    if (startIndex < 0 || endIndex < startIndex || endIndex >= static_cast<int>(dict.size())) {
      eng::log::warning("Invalid index range.");
      return out;
    }
    int i = 0;
    for (const auto& e : dict) {
      if (i > endIndex) break;
      if (i >= startIndex) out.add(e.first, e.second);
      ++i;
    }
    return out;
  }

  // Puts the entry at 1-based position `Index` (positions 0 and 1 both mean
  // first); past the end it is added in the ordinary way. A key the result
  // would hold twice raises the duplicate-key error and leaves `dict` as it was.
  template <class K, class V, class H, class Q>
  static Dictionary<K, V, H, Q>& InsertAtIndexOrAdd(Dictionary<K, V, H, Q>& dict, const K& key, V value, int Index) {
    if (Index > static_cast<int>(dict.size())) {
      dict.add(key, std::move(value));
      return dict;
    }
    int before = std::max(Index - 1, 0);
    Dictionary<K, V, H, Q> rebuilt;
    int i = 0;
    bool placed = false;
    for (const auto& e : dict) {
      if (i++ == before) {
        rebuilt.add(key, std::move(value));
        placed = true;
      }
      rebuilt.add(e.first, e.second);
    }
    if (!placed) rebuilt.add(key, std::move(value));  // an empty dictionary
    dict = std::move(rebuilt);
    return dict;
  }

  // Replaces the entry of `TargetKey` by (key, value) at its position; adds
  // the entry when `TargetKey` is absent. Duplicate keys raise as above.
  template <class K, class V, class H, class Q>
  static Dictionary<K, V, H, Q>& OverrideAtKeyOrAdd(Dictionary<K, V, H, Q>& dict, const K& key, V value,
                                                     const K& TargetKey) {
    if (!dict.contains(TargetKey)) {
      dict.add(key, std::move(value));
      return dict;
    }
    Dictionary<K, V, H, Q> rebuilt;
    for (const auto& e : dict) {
      if (Q{}(e.first, TargetKey))
        rebuilt.add(key, std::move(value));
      else
        rebuilt.add(e.first, e.second);
    }
    dict = std::move(rebuilt);
    return dict;
  }
  // ---- Sorting, tower levels, colours and layers (ExtensionMethodsSpace.cpp)

  // Sprites lower on the map draw in front: -(world y + bonus) x 1000 in
  // single precision, truncated toward zero, clamped to the 32-bit range.
  static int32_t OrderInSprite(const eng::Transform& transform, float bonus);
  // The next level of a tower: a normal tier grows by one up to 3; from tier 3
  // on the tier is 4 and the branch taken (A before B) grows by one.
  static LevelTuple UpLevel(LevelTuple value);
  static eng::Color SetA(eng::Color color, float alpha);
  // Gives one renderer its own material values: a fresh property block is
  // filled by `fill` and set on `mesh`, replacing the overrides it had; the
  // shared material stays untouched. A missing renderer does nothing.
  template <class Renderer, class Fill>
    requires std::invocable<Fill&, eng::MaterialPropertyBlock&>
  static void ChangeMaterialOnly(Renderer* mesh, Fill&& fill) {
    if (!mesh) return;
    eng::MaterialPropertyBlock block;
    fill(block);
    mesh->setPropertyBlock(block);
  }
  // Whether a 32-bit layer mask holds `layer` (its bit, layer modulo 32).
  static bool Contains(uint32_t mask, int layer);
  // Whether every bit of `layer` is set in `mask`; Walk (0) is always held.
  template <class E>
    requires std::is_enum_v<E>
  static bool MovingTypeContains(E mask, int32_t layer) {
    return (layer & ~static_cast<int32_t>(mask)) == 0;
  }
  // Whether `targetPosition` lies inside the ellipse of radii rangeX, rangeY
  // around `pivot`; a zero radius holds nothing.
  static bool IsTargetInRangeElipse(eng::Vec2 pivot, eng::Vec2 targetPosition, float rangeX, float rangeY);
  // The rotation about z (as Euler degrees) by the signed angle from one
  // direction to the other; none when either is zero.
  static eng::Vec3 FromToRotation(eng::Vec2 fromDirection, eng::Vec2 toDirection);

  // ---- Hierarchy

  // Direct children in sibling order.
  static std::vector<eng::Transform*> GetChilden(const eng::Transform& transform);
  // The first direct child named exactly `codename`, or nullptr.
  static eng::Transform* GetChild(const eng::Transform& target, std::string_view codename);
  // The root above `target` (itself without a parent); nullptr for nullptr.
  static eng::Transform* HighParent(eng::Transform* target);
  // From `target` up while the parent lacks `tag`: the child, on the way up,
  // of the nearest ancestor tagged `tag`, else the root. `target`'s own tag is
  // never tested. With checkNull, nullptr in place of `target` itself.
  static eng::Transform* HighParentTag(eng::Transform* target, std::string_view tag, bool checkNull);
  static eng::Transform* FindParentTag(eng::Transform* target, std::string_view tag);
  // `target` or its nearest ancestor on `layer`; the root when none below it is.
  static eng::Transform* FindParentLayer(eng::Transform* target, int layer);
  // The first of `target` and its ancestors below the root whose layer the mask
  // holds; the root when none is (nullptr with checkNull when the root is
  // `target` itself).
  static eng::Transform* HighParentLayer(eng::Transform* target, uint32_t layer, bool checkNull);
  // Detaches every child and hands it back to the object pool.
  static void DestroyAllChildWithPool(eng::Transform& transform);
  // Detaches and destroys every child at once (authoring tools).
  static void DestroyAllChildEditor(eng::Transform& transform);
  // The object's instance id as decimal text.
  static std::string MainID(const eng::SceneObject& game);
  // A sprite over the whole texture, pivot at the centre, 100 pixels a unit;
  // an empty sprite for no texture.
  static eng::Sprite ToSprite(SDL_Texture* texture);

  // ---- Pointer over the UI

  static constexpr int kUILayer = 5;
  // Whether the mouse is over a UI element, else IsPointerOverUIObject.
  static bool IsPointerOverSceneObject();
  // Whether any UI element under the mouse is on the UI layer.
  static bool IsPointerOverUIObject();
};
