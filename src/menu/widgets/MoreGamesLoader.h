#pragma once
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EnumReflection.h"

// The cross-promotion button: opens the store page of one of the studio's
// other games through the platform's link opener and tells analytics which
// game and which spot of the menu it was.
class MoreGamesLoader : public eng::Component {
 public:
#define MORE_GAMES_NAME_MEMBERS(X) \
  X(GameOne, 0)                    \
  X(GameTwo, 1)                    \
  X(GameThree, 2)
  VARDEL_NESTED_ENUM(MoreGamesName, int32_t, MORE_GAMES_NAME_MEMBERS)
#undef MORE_GAMES_NAME_MEMBERS

  MoreGamesLoader();

  // The store link of each game; the three entries exist from construction,
  // their links are set with the button (they come with the release).
  std::map<MoreGamesName, std::string> links;
  MoreGamesName TargetMoreGamesName = MoreGamesName::GameOne;
  std::string pos;  // where the button sits, for analytics

  // Opens the target's link; whether it was handed to the opener.
  bool OpenWebsite();
};
