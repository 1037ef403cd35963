/*
 * Reads an optional two-number list into a pair; an absent key leaves `out` alone quietly, and any
 * other shape is logged while `out` keeps its value.
 */
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataAsset.h"
#include "engine/core/Log.h"

// Authored pairs are written as two-number lists: [x, y].
template <class T>
void readPair(ContentReader& r, std::string_view key, std::pair<T, T>& out) {
  const Json* member = r.member(key);
  if (!member) return;
  std::vector<T> v;
  if (member->is_array() && member->size() == 2) r.field(key, v);
  if (v.size() == 2) out = {v[0], v[1]};
  else eng::log::error("{}: \"{}\" is not a pair [x, y]; using [{}, {}]", r.source(), key, out.first, out.second);
}
