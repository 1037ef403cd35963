#include "menu/widgets/MoreGamesLoader.h"

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "services/Analytics.h"

MoreGamesLoader::MoreGamesLoader() {
  links = {{MoreGamesName::GameOne, ""}, {MoreGamesName::GameTwo, ""}, {MoreGamesName::GameThree, ""}};
}

bool MoreGamesLoader::OpenWebsite() {
  const std::string& name = ExtensionMethods::ToStringCached(TargetMoreGamesName);
  auto it = links.find(TargetMoreGamesName);
  bool opened = false;
  if (it == links.end() || it->second.empty()) {
    eng::log::error("MoreGamesLoader \"{}\": no store link for {}", gameObject().name(), name);
  } else {
    // The opener takes https: and mailto: links only and never runs a shell.
    opened = eng::app::openUrl(it->second);
  }
  // The press counts for the promotion whether or not a browser came up.
  Analytics::MoreGames(name, pos);
  return opened;
}
