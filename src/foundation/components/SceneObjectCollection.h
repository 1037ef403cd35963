#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

// One named object template of a collection.
struct DataObj {
  std::string CodeName;
  const eng::Template* Source = nullptr;
  // CodeName when set, else the template's name, else empty.
  std::string CompareName() const;
};

// A named list of object templates (a data asset).
class SceneObjectCollection {
 public:
  std::vector<std::optional<DataObj>> sceneObjects;  // an entry may be left empty

  // The template of the first entry whose name is exactly `objectName`;
  // null when none matches or that entry has no template.
  const eng::Template* GetSceneObj(std::string_view objectName) const;
};
