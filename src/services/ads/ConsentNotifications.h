#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace ads {

// Asks for the player's ad consent by itself when placed in a scene (the
// adapter asks on its own start; this is for scenes without one). `debug`
// forgets the stored answer first, in development builds only.
class ConsentNotifications : public eng::Component {
 public:
  bool debug = false;
  std::string testID;  // the hashed id of a test device

  void start() override;
};

}  // namespace ads
