/*
 * Finds templates by name with a scan in list order, so of several entries sharing a name the
 * first wins.
 */
#include "foundation/components/SceneObjectCollection.h"

std::string DataObj::CompareName() const {
  if (!CodeName.empty()) return CodeName;
  if (Source) return Source->name;
  return {};
}

const eng::Template* SceneObjectCollection::GetSceneObj(std::string_view objectName) const {
  for (const auto& entry : sceneObjects)
    if (entry && entry->CompareName() == objectName) return entry->Source;
  return nullptr;
}
