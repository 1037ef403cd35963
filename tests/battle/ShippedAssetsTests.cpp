// Every asset the game ships goes through the reader the game reads it with,
// and none of them logs an error: the range checks refuse only what is wrong.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/CollectionManager.h"
#include "battle/MapCreatorData.h"
#include "battle/MapVisual.h"
#include "data/EnemyDatabase.h"
#include "data/GameSettings.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/render/ImageLoad.h"
#include "engine/render/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The asset name of a file under the assets folder: its path without ".json".
std::string assetName(const fs::path& root, const fs::path& file) {
  // The generic form uses forward slashes on every platform, which the folder prefixes compared
  // below rely on.
  std::string name = fs::relative(file, root).generic_string();
  // Cuts the five characters of ".json" without looking at them, so the caller must have checked
  // the extension.
  return name.substr(0, name.size() - 5);
}

// Searching backwards from position 0 can match only at the start of the name.
bool under(const std::string& name, const char* folder) { return name.rfind(folder, 0) == 0; }

// Each asset is matched by name or folder to the reader it belongs to, and must parse even when no
// reader matches.
TEST(ShippedAssets, EveryJsonAssetReadsThroughItsReaderWithoutAnError) {
  const fs::path root = VARDEL_ASSET_DIR;
  eng::Assets assets{root};
  // Folders read as a whole below, by their own loaders.
  const std::vector<const char*> wholeFolders{"BuildTowerTypeConfig/", "AudioPacks/", "languages/", "sprites/"};
  size_t read = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = assetName(root, entry.path());
    bool whole = false;
    for (const char* folder : wholeFolders) whole |= under(name, folder);
    if (whole) continue;
    // A new capture for every file, so that an error is reported against the asset that caused it.
    testing_support::LogCapture log;
    std::optional<Json> j = assets.loadJson(name);
    ASSERT_TRUE(j) << name;
    if (name == "ResourcesData") ResourcesData::FromJson(*j);
    else if (name == "CloudSettings") VardelCloudSetting::FromJson(*j);
    else if (name == "GameSettings") GameSettings::FromJson(*j);
    else if (name == "AccountSettings") AccountSettings::FromJson(*j);
    else if (name == "MapVisualDatas") MapVisualDatas::FromJson(*j, name);
    else if (name == "PrefabsCollections") TemplatesCollections::FromJson(*j, name);
    else if (name == "LevelEnemiesCollections") LevelEnemiesCollections::FromJson(*j, name);
    else if (under(name, "MapDatas/")) EXPECT_TRUE(MapCreatorData::FromJson(*j, name)) << name;
    else if (under(name, "skeletons/")) EXPECT_TRUE(eng::SkeletonData::fromJson(name, *j)) << name;
    else if (under(name, "Normal/") || under(name, "Tournament/")) {
      ContentReader r(*j, name);
      DataSpawnEnemy waves;
      waves.Read(r);
      EXPECT_FALSE(waves.waves.empty()) << name;
    }  // any other asset (an authoring tool's) is held to parsing cleanly
    ++read;
    // The message after << is evaluated only when the check fails, so front() is not reached with
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << name << ": " << log.errors.front();
  }
  EXPECT_GT(read, 60u);  // the folder was found and walked

  // The tower trees were skipped above because Init reads their folder as a whole. Nine are
  // expected, one for each tower type.
  testing_support::LogCapture log;
  CollectionManager collections;
  collections.Init(assets);
  EXPECT_EQ(collections.BuildTowerConfig.size(), 9u);
  EXPECT_TRUE(log.errors.empty()) << "BuildTowerTypeConfig: " << log.errors.front();
}

TEST(ShippedAssets, LanguagesAndAudioPacksLoadWithoutAnError) {
  // Declared before the world, so it also catches errors logged while the world is being set up.
  testing_support::LogCapture log;
  eng::World world(eng::WorldConfig{.headless = true, .dataDir = {}, .assetRoot = VARDEL_ASSET_DIR});
  auto languages = language::LanguageAssets::LoadAll(world.assets());
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(languages.empty());
  for (const auto& l : languages) EXPECT_FALSE(l->DictionaryLanguage().empty());
  EXPECT_FALSE(AudioPackClip::LoadAll(world.assets(), world.service<eng::AudioSystem>()).empty());
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST(ShippedAssets, EveryImageAndTheSpriteIndexLoadWithoutAnError) {
  const fs::path sprites = fs::path(VARDEL_ASSET_DIR) / "sprites";
  testing_support::LogCapture log;
  size_t images = 0;
  for (const auto& entry : fs::recursive_directory_iterator(VARDEL_ASSET_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
    SDL_Surface* s = eng::loadImageBounded(entry.path());
    EXPECT_NE(s, nullptr) << entry.path() << ": " << SDL_GetError();
    // SDL_FreeSurface accepts null, so an image that failed to load needs no separate branch and
    // the walk continues.
    SDL_FreeSurface(s);
    ++images;
  }
  EXPECT_GT(images, 0u);

  // The hint has to be set before the video subsystem starts. The dummy driver needs no display,
  // and the software renderer draws into a small surface in memory.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  {
    // The inner block ends the library's life before the renderer it was given is destroyed.
    eng::SpriteLibrary library(sdl, sprites);
    EXPECT_GT(library.spriteCount(), 100u);
  }
  // Taken down in the reverse order of creation: the renderer draws into the target surface, so it
  // goes first.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
