#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

// An object template: a named builder that makes a fresh object hierarchy.
// Instantiating runs the builder, then wakes the new objects.
struct Template {
  Template() = default;
  Template(std::string n, std::function<void(SceneObject&)> b, bool startActive = true)
      : name(std::move(n)), build(std::move(b)), active(startActive) {}
  std::string name;
  std::function<void(SceneObject&)> build;
  bool active = true;         // the active flag copies start with
  Vec3 eulerAngles;           // the template's own rotation
  Vec3 scale = Vec3::one();   // the template's own scale
};

// Templates by name. Pointers handed out stay valid for the world's life.
class Templates {
 public:
  const Template* add(Template t);
  const Template* find(std::string_view name) const;
  void clear();

 private:
  std::deque<Template> store_;
  std::unordered_map<std::string, const Template*> byName_;
};

}  // namespace eng
