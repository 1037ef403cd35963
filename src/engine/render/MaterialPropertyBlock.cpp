/*
 * Stores a few material overrides in a fixed array, keyed by small integer ids. propertyToID turns
 * names into ids through one list for the whole program; the setters write through slot and the
 * getters read through find. Floats and colours share one value field, so either can be read as
 * the other.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

int propertyToID(std::string_view name) {
  // An id is the name's index here. Names are never removed or moved, so ids stay valid for the
  // whole run.
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

MaterialPropertyBlock::Entry* MaterialPropertyBlock::slot(int id) {
  // A property already present reuses its entry, so a full block still accepts changes to it.
  for (int i = 0; i < count_; ++i)
    if (entries_[static_cast<size_t>(i)].id == id) return &entries_[static_cast<size_t>(i)];
  if (count_ == kCapacity) {
    log::warning("Material property block is full ({} properties); property {} dropped", kCapacity, id);
    return nullptr;
  }
  Entry& e = entries_[static_cast<size_t>(count_++)];
  e.id = id;
  return &e;
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::find(int id) const {
  for (int i = 0; i < count_; ++i)
    if (entries_[static_cast<size_t>(i)].id == id) return &entries_[static_cast<size_t>(i)];
  return nullptr;
}

void MaterialPropertyBlock::setFloat(int id, float value) {
  if (Entry* e = slot(id)) {
    e->isColor = false;
    e->value = {value, value, value, value};
  }
}

void MaterialPropertyBlock::setColor(int id, Color value) {
  if (Entry* e = slot(id)) {
    e->isColor = true;
    e->value = value;
  }
}

float MaterialPropertyBlock::getFloat(int id, float fallback) const {
  const Entry* e = find(id);
  return e ? e->value.r : fallback;
}

Color MaterialPropertyBlock::getColor(int id, Color fallback) const {
  const Entry* e = find(id);
  if (!e) return fallback;
  if (e->isColor) return e->value;
  // The alpha is 1, not the float: 0.3 reads as (0.3, 0.3, 0.3, 1).
  return {e->value.r, e->value.r, e->value.r, 1};
}

}  // namespace eng
