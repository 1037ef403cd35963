#pragma once
#include <iterator>
#include <utility>

namespace eng {

// A stable sort that never allocates (std::stable_sort takes a heap buffer on
// every call): insertion sort, for the short lists of the per-frame path
// (cameras, canvases, pointer hits, query results).
template <class It, class Less>
void stableSortSmall(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto v = std::move(*i);
    It j = i;
    for (; j != first && less(v, *std::prev(j)); --j) *j = std::move(*std::prev(j));
    *j = std::move(v);
  }
}

}  // namespace eng
