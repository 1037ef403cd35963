/*
 * Registers object templates under unique names and looks them up; the first registration of a
 * name wins, and an unknown name gives null.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"

namespace eng {

const Template* Templates::add(Template t) {
  if (t.name.empty()) {
    log::error("A template needs a name");
    return nullptr;
  }
  if (auto it = byName_.find(t.name); it != byName_.end()) {
    log::warning("Template \"{}\" registered twice; the first stays", t.name);
    return it->second;
  }
  // A deque's push_back leaves existing elements in place, so pointers in byName_ and with callers
  // survive.
  store_.push_back(std::move(t));
  const Template* p = &store_.back();
  byName_.emplace(p->name, p);
  return p;
}

const Template* Templates::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

void Templates::clear() {
  byName_.clear();
  store_.clear();
}

}  // namespace eng
