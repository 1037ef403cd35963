#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// Shows, hides and labels the UI parts a component holds by handle; a part
// that is gone is left alone.
namespace ui_parts {

inline void show(const eng::Handle<eng::SceneObject>& h, bool shown) {
  if (eng::SceneObject* o = h.get()) o->setActive(shown);
}

inline void setText(const eng::Handle<eng::Text>& h, std::string_view text) {
  if (eng::Text* t = h.get()) t->setText(text);
}

}  // namespace ui_parts
