#pragma once
#include <memory>

#include "data/Gift.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PoolingObject.h"

// A cell that shows one gift: its picture and its count ("x5", or "5"
// without the extension; nothing for a count of 0 or less).
class GiftPreview : public eng::Component {
 public:
  eng::Handle<SceneObjectRenderer> objectRenderer;
  eng::Handle<eng::Text> countText;
  bool showExtension = true;
  std::shared_ptr<Gift> gift;

  void Setup(std::shared_ptr<Gift> shown);
  void ShowInfo() {}
};
