// Damaged assets of every kind the game reads, each loaded through the game's
// own loader from a folder of its own: every one gives a clear logged error
// and a safe default, and none crashes (the sanitizer build runs this too).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/CollectionManager.h"
#include "battle/MapCreatorData.h"
#include "battle/MapVisual.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "engine/render/ImageLoad.h"
#include "engine/render/Sprite.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Makes a PNG that declares a size but holds no usable picture, so a loader can learn the size
// before it finds the data broken.
std::string pngHeader(uint32_t w, uint32_t h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The length is passed because the literal starts with zero bytes, which would otherwise end the
  // string at once.
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and is written as 00 00 4E 20.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  return b + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');
}

// nested(2) gives [[]]. The text is well-formed JSON, so its depth is the only thing wrong with
// it; a parser that calls itself for each level could run out of stack.
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A folder standing in for the assets (and the data folder of the saves).
class DamagedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test runs at the same time apart, and the removal below clears what
    // an aborted run with the same number left behind.
    root = fs::temp_directory_path() / ("vardel-damaged-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sprites");
    // A real 16 x 16 sheet, so that a case with a bad index fails because of the index and not for
    // want of an image.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (root / "sprites" / "sheet.png").string().c_str());
    SDL_FreeSurface(s);
    // Has to be set before the video subsystem starts; the dummy driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The software renderer draws into this surface, so the surface has to live longer than the
    // renderer.
    target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(target);
  }
  void TearDown() override {
    // The renderer goes first because it still refers to the surface freed next.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fs::remove_all(root);
  }
  // Makes the folders in the name as needed and writes in binary mode, so the damaged bytes reach
  // the disk unchanged.
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  // Takes the name without its extension: write() saves ResourcesData.json and load() asks for
  // ResourcesData. Text that cannot be parsed gives no value.
  std::optional<Json> load(const std::string& name) { return eng::Assets(root).loadJson(name); }

  // The registry, the cloud settings and the wave data as the game loads them.
  std::shared_ptr<ResourcesData> registry(const std::string& text) {
    write("ResourcesData.json", text);
    auto j = load("ResourcesData");
    return j ? ResourcesData::FromJson(*j) : nullptr;
  }
  // Unlike registry(), which returns null when nothing could be read, this passes an empty Json
  // on. The cases can therefore look into the settings even after a failed parse.
  std::shared_ptr<VardelCloudSetting> cloud(const std::string& text) {
    write("CloudSettings.json", text);
    auto j = load("CloudSettings");
    return VardelCloudSetting::FromJson(j ? *j : Json());
  }
  // Puts the given groups into a file with a single wave. The packaged data is cleared before the
  // load, so that the new file is read and not the result of an earlier case, and again after it,
  // so that nothing stays for the next one.
  std::shared_ptr<DataSpawnEnemy> waves(const std::string& groups) {
    write("Normal/w.json", R"({"maxWave": 1, "waves": [{"groups": [)" + groups + "]}]}");
    eng::Assets assets(root);
    // The shared pointer refers to a local object, so it is set back to null before the function
    // returns.
    setFoundationAssets(&assets);
    DataSpawnEnemy::ClearPackaged();
    auto data = DataSpawnEnemy::LoadPackaged("Normal/w");
    setFoundationAssets(nullptr);
    DataSpawnEnemy::ClearPackaged();
    return data;
  }
  // Gives no value both when the text cannot be parsed and when the map loader refuses it, so a
  // case cannot tell the two apart.
  std::optional<MapCreatorData> map(const std::string& text) {
    write("MapDatas/MapData1.json", text);
    auto j = load("MapDatas/MapData1");
    return j ? MapCreatorData::FromJson(*j, "MapDatas/MapData1") : std::nullopt;
  }
  // Null stands for unreadable text as well as for a tree the loader refuses, such as one without
  // a key.
  std::shared_ptr<BuildTowerConfig> tree(const std::string& text) {
    write("BuildTowerTypeConfig/t.json", text);
    auto j = load("BuildTowerTypeConfig/t");
    return j ? BuildTowerConfig::FromJson(*j, "BuildTowerTypeConfig/t") : nullptr;
  }
  // The sprites the index gives, by the loader the renderer uses.
  std::unique_ptr<eng::SpriteLibrary> sprites(const std::string& index) {
    // The index has to be on disk before the library is made, since the library gets only the
    // folder.
    write("sprites/index.json", index);
    return std::make_unique<eng::SpriteLibrary>(sdl, root / "sprites");
  }
  // Wraps the frames in an index with one sheet. The extra text lands right after the image name,
  // so it has to begin with a comma.
  std::string sheet(const std::string& frames, const std::string& extra = "") {
    return R"({"sheets": [{"image": "sheet.png")" + extra + R"(, "sprites": {)" + frames + "}}]}";
  }
  std::vector<std::shared_ptr<language::LanguageAssets>> languages(const std::string& asset, const std::string& table) {
    write("languages/language_assets.json", asset);
    write("languages/texts.tsv", table);
    auto all = language::LanguageAssets::LoadAll(eng::Assets(root));
    // LoadAll only lists the languages; the tables are read here, so that a bad table shows its
    // error inside the case.
    for (auto& a : all) a->LoadData();
    return all;
  }

  fs::path root;
  // Owned by the fixture together with the renderer that draws into it; TearDown frees both.
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
};

// One damaged asset: what kind, what is wrong, and a load that answers
// whether the safe default stands.
struct Damaged {
  const char* kind;
  const char* damage;
  // Runs in the loop at the end, not while the table is built, so the errors it logs fall under
  // the capture of its own case.
  std::function<bool()> loadsToItsDefault;
};

TEST_F(DamagedAssets, EachGetsALoggedErrorAndASafeDefault) {
  // Left open on purpose: a case appends its bad field and closes the brackets. The case for
  // negative hit points repeats maxHp, and its check for 0 holds only if the later value is the
  // one read.
  const std::string enemy = R"({"EnemiesCloud": [{"EnemyID": "enemy1", "maxHp": 100, )";
  // at(0) also shows that the enemy itself stays in the list; only its bad field falls back. The
  // returned pointer keeps the entry alive after the settings are gone.
  auto firstEnemy = [](const std::shared_ptr<VardelCloudSetting>& c) { return c->EnemiesCloud.at(0); };
  // One bad value empties the perk's whole value table, while the perk stays in the map.
  auto perk = [&](const std::string& values) {
    auto c = cloud(R"({"perkBattleCloudDatas": [{"perkId": "Storm", "ValueBase": )" + values + "}]}");
    return c->perkBattleCloudDatas.at(PerkID::Storm)->ValueBase.empty();
  };
  auto towerLevel = [&](const std::string& stats) {
    auto r = registry(R"({"towerDatabases": [{"towerID": "archer", "dataNormals": [)" + stats + "]}]}");
    // The list holds pointers to a base type, so a cast is needed to reach the tower stats. The
    // shared pointer keeps the level alive after the registry has gone.
    return std::dynamic_pointer_cast<TowerData>(r->towerDatabases.at(0)->dataNormals.at(0));
  };
  auto groupLeftOut = [&](const std::string& group) {
    auto w = waves(group);
    // The wave has to survive and only the group be dropped, so both are checked.
    return w && w->waves.size() == 1 && w->waves[0].groups.empty();
  };
  auto spriteAt = [&](const std::string& frames, const char* name, const std::string& extra = "") {
    auto lib = sprites(sheet(frames, extra));
    const eng::Sprite* s = lib->find(name);
    // Returns a copy, because the sprite found belongs to the library, which is destroyed when
    // this function returns. No value means the rectangle was refused.
    return s ? std::optional<eng::Sprite>(*s) : std::nullopt;
  };
  auto refusedImage = [&](const std::string& bytes) {
    write("sprites/bad.png", bytes);
    // The sprite entry itself is sound, 1 x 1 at the corner, so only the image can be the reason
    // for a refusal. The name of the file is looked up too, in case the whole image was taken as a
    // sprite.
    auto lib = sprites(R"({"sheets": [{"image": "bad.png", "sprites": {"b": {"x": 0, "y": 0, "w": 1, "h": 1}}}]})");
    return lib->find("b") == nullptr && lib->find("bad") == nullptr;
  };
  // Has no closing brace, so a case can add a field such as a pivot before closing it. The 4 x 4
  // rectangle fits the 16 x 16 sheet.
  const std::string frame = R"("r": {"x": 0, "y": 0, "w": 4, "h": 4)";
  const eng::Vec2 centre{0.5f, 0.5f};
  // Names the table without its extension; languages() writes it as texts.tsv.
  const std::string oneLanguage = R"({"textAssets": ["languages/texts"], "languageDefault": "English"})";

  const std::vector<Damaged> cases{
      // Cloud settings: unit stat tables, perk tables, wave-difficulty curves.
      {"cloud settings", "not an object", [&] { return cloud("[1, 2]")->EnemiesCloud.empty(); }},
      {"cloud settings", "not JSON", [&] { return cloud("{\"EnemiesCloud\": [")->EnemiesCloud.empty(); }},
      {"cloud settings", "nested 200000 deep", [&] { return cloud(nested(200000))->EnemiesCloud.empty(); }},
      {"cloud settings", "enemy list not a list",
       [&] { return cloud(R"({"EnemiesCloud": 5})")->EnemiesCloud.empty(); }},
      {"cloud settings", "negative hit points",
       [&] { return firstEnemy(cloud(enemy + R"("maxHp": -1}]})"))->maxHp == 0; }},
      {"cloud settings", "armour -100 (a division by zero)",
       [&] { return firstEnemy(cloud(enemy + R"("armor": -100}]})"))->armor == 0; }},
      {"cloud settings", "kill price past the int range",
       [&] { return firstEnemy(cloud(enemy + R"("price": 1e10}]})"))->price == 0; }},
      {"cloud settings", "negative attack time",
       [&] { return firstEnemy(cloud(enemy + R"("timeAttack": -2}]})"))->timeAttack == 0; }},
      {"cloud settings", "speed past the float range",
       [&] { return firstEnemy(cloud(enemy + R"("speedMove": 1e39}]})"))->speedMove == 0; }},
      {"cloud settings", "a negative attack in the list",
       [&] { return firstEnemy(cloud(enemy + R"("NormalAttacks": [5, -5]}]})"))->NormalAttacks.empty(); }},
      {"cloud settings", "movement class no unit has",
       [&] { return firstEnemy(cloud(enemy + R"("movingType": 7}]})"))->movingType == MovingType::Walk; }},
      {"cloud settings", "negative hero revive time",
       [&] {
         // The hero stays in the list and only the revive time drops to 0.
         auto c = cloud(R"({"HeroesCloud": [{"heroID": "Crogi", "timeReborn": -5}]})");
         return c->HeroesCloud.at(0)->timeReborn == 0;
       }},
      {"cloud settings", "perk lasting a million seconds", [&] { return perk(R"({"DurationLife": 1e6})"); }},
      {"cloud settings", "perk target count -2", [&] { return perk(R"({"Targets": -2})"); }},
      {"cloud settings", "perk skill damage -5", [&] { return perk(R"({"DamageSkill": -5})"); }},
      {"cloud settings", "perk value past the float range as text", [&] { return perk(R"({"HP": "1e50"})"); }},
      {"cloud settings", "curve point past the battle",
       [&] {
         // One bad point empties the whole curve, but the entry for the level remains.
         auto c = cloud(R"({"LevelProgressCustom": [{"Level": 2, "Note": [0, 3]}]})");
         return c->LevelProgressCustom.at(0)->Note.empty();
       }},

      // The content registry.
      {"content registry", "nested 200000 deep", [&] { return registry(nested(200000)) == nullptr; }},
      {"content registry", "negative tower price", [&] { return towerLevel(R"({"price": -70})")->price == 0; }},
      {"content registry", "tower range past the map", [&] { return towerLevel(R"({"range": 1e7})")->range == 0; }},
      {"content registry", "tower of no kind",
       [&] { return registry(R"({"towerDatabases": [{"towerID": 77}]})")->towerDatabases.empty(); }},
      {"content registry", "negative pet price",
       [&] {
         auto r = registry(R"({"petDatabases": [{"petID": "bunny", "priceUnlock": -1}]})");
         return r->petDatabases.at(0)->priceUnlock == 0;
       }},
      {"content registry", "gift count of two billion",
       [&] {
         // Two billion still fits a 32-bit int, whose limit is 2147483647, so the count has to be
         // refused for its size and not because it overflows.
         auto r = registry(
             R"({"rewardsDefeats": [{"giftDefeats": [{"gift": {"kind": "GemGift"}, "count": 2000000000}]}]})");
         return r->rewardsDefeats.at(0)->giftDefeats.at(0).count == 0;
       }},
      {"content registry", "quest reset period -2",
       [&] {
         auto r = registry(R"({"questdatas": [{"kind": "QuestWinStageData", "duration": -2}]})");
         // The default here is -1, not 0 as for most of the bad numbers above.
         return r->questdatas.at(0)->duration == -1;
       }},

      // Wave data.
      {"waves", "group of two billion", [&] { return groupLeftOut(R"({"enemyID": 1, "count": 2e9})"); }},
      {"waves", "a million in a group", [&] { return groupLeftOut(R"({"enemyID": 1, "count": 1000000})"); }},
      {"waves", "negative count", [&] { return groupLeftOut(R"({"enemyID": 1, "count": -3})"); }},
      {"waves", "timer below -1", [&] { return groupLeftOut(R"({"enemyID": 1, "count": 2, "timeSpawn": -5})"); }},
      {"waves", "path index 1000",
       [&] { return groupLeftOut(R"({"enemyID": 1, "count": 2, "pathIndexNormal": 1000})"); }},
      {"waves", "not an object",
       [&] {
         // Writes its own file because waves() puts its text inside a proper object, and the
         // outermost value is what is wrong here.
         write("Normal/x.json", "[]");
         eng::Assets assets(root);
         setFoundationAssets(&assets);
         // The result is taken before the assets pointer is reset, since the load needs the
         // assets.
         bool none = DataSpawnEnemy::LoadPackaged("Normal/x") == nullptr;
         setFoundationAssets(nullptr);
         DataSpawnEnemy::ClearPackaged();
         return none;
       }},

      // Map data.
      {"map data", "lane count 2147483647", [&] { return map(R"({"countLand": 2147483647})")->countLand == 4; }},
      {"map data", "lane count 1e10", [&] { return map(R"({"countLand": 1e10})")->countLand == 4; }},
      {"map data", "negative radius", [&] { return map(R"({"radius": -1})")->radius == 0.5f; }},
      {"map data", "a point past the float range",
       [&] { return map(R"({"TowerSlot": [[1, 1], [1e39, 0]]})")->TowerSlot.size() == 1; }},
      {"map data", "walkable point past 2e8",
       [&] { return map(R"({"walkable": {"outer": [[[0, 0], [3e8, 0], [0, 3e8]]]}})")->walkable.empty(); }},
      {"map data", "walkable area nested 100000 deep",
       [&] { return !map(R"({"walkable": )" + nested(100000) + "}"); }},
      {"map data", "road setting of no movement type",
       [&] {
         // The entry is kept and becomes a road, whereas the path group in the next case is left
         // out altogether.
         return map(R"({"roads_Setup": [{"MovementType": 42}]})")->roads_Setup.at(0).MovementType == MovementType::road;
       }},
      {"map data", "path group of no movement type",
       [&] { return map(R"({"paths": {"9": [{"pos": [[0, 0], [1, 1]]}]}})")->paths.empty(); }},
      {"map data", "theme no map has", [&] { return map(R"({"MapType": 9})")->MapType == MapType::Grass; }},
      {"map data", "theme colour channel past 32 bits",
       [&] {
         // 4294967306 is 2^32 + 10. Cut to 32 bits it would pass for an ordinary 10, so a 255
         // shows that the range was checked before the number was narrowed.
         auto v = MapVisualDatas::FromJson(Json::parse(R"([{"MapType": "Winter", "Road": [4294967306, 0, 0]}])"), "t");
         return v.GetBackGroundSpawn(MapType::Winter)->Road.r == 255;
       }},

      // Template collections and upgrade trees.
      {"template collections", "not an object",
       [&] { return TemplatesCollections::FromJson(Json::parse("[1]"), "PrefabsCollections").Datas.empty(); }},
      {"template collections", "group no collection has",
       [&] { return TemplatesCollections::FromJson(Json::parse(R"({"SOUNDS": {"a": "b"}})"), "p").Datas.empty(); }},
      {"template collections", "template not a name",
       [&] {
         // Only the bad entry is left out; its group stays in the collection, empty.
         auto c = TemplatesCollections::FromJson(Json::parse(R"({"VFX": {"a": 5}})"), "p");
         return c.Datas.at(TemplatesCollectionsType::VFX).empty();
       }},
      {"template collections", "level cost past 32 bits",
       [&] {
         // 4294967366 is 2^32 + 70, which would turn into a believable cost of 70 if it were cut
         // to 32 bits.
         return tree(R"({"Key": "k", "NormalDatas": {"N1": {"cost": 4294967366}}})")->NormalDatas.at("N1").cost == 0;
       }},
      {"template collections", "negative level cost",
       [&] { return tree(R"({"Key": "k", "NormalDatas": {"N1": {"cost": -5}}})")->NormalDatas.at("N1").cost == 0; }},
      {"template collections", "tree without a key", [&] { return tree(R"({"NormalDatas": {}})") == nullptr; }},
      {"template collections", "tower of no kind",
       [&] { return tree(R"({"Key": "k", "TowerID": "castle"})")->TowerID == TowerID::none; }},
      {"template collections", "generated waves for stage -2",
       [&] { return LevelEnemiesCollections::FromJson(Json::parse(R"({"Datas": {"-2": {}}})"), "l").Datas.empty(); }},

      // The sprite index.
      {"sprite index", "not JSON", [&] { return sprites("{\"sheets\": [")->spriteCount() == 0; }},
      {"sprite index", "nested 200000 deep", [&] { return sprites(nested(200000))->spriteCount() == 0; }},
      {"sprite index", "rectangle past the int range",
       [&] { return !spriteAt(R"("r": {"x": 4294967296, "y": 0, "w": 4, "h": 4})", "r"); }},
      {"sprite index", "rectangle outside its sheet",
       [&] { return !spriteAt(R"("r": {"x": 10, "y": 10, "w": 16, "h": 16})", "r"); }},
      {"sprite index", "scale 1e300",
       [&] { return spriteAt(frame + "}", "r", R"(, "pixelsPerUnit": 1e300)")->pixelsPerUnit == 100; }},
      {"sprite index", "pivot past the float range",
       [&] { return spriteAt(frame + R"(, "pivot": [1e300, 0]})", "r")->pivot == centre; }},
      {"sprite index", "pivot not two numbers",
       [&] { return spriteAt(frame + R"(, "pivot": "low"})", "r")->pivot == centre; }},
      {"sprite index", "sheet name climbing out of the folder",
       [&] { return sprites(R"({"sheets": [{"image": "../x.png", "sprites": {}}]})")->spriteCount() == 0; }},

      // Images.
      {"images", "PNG declaring 20000x20000", [&] { return refusedImage(pngHeader(20000, 20000)); }},
      {"images", "PNG cut after its header", [&] { return refusedImage(pngHeader(64, 64)); }},
      {"images", "BMP under a PNG name",
       [&] {
         // A bare BMP header of 54 bytes with no pixels behind it; the fields set below are just
         // enough to claim a size.
         std::string bmp = "BM" + std::string(52, '\0');
         bmp[10] = 54;
         bmp[14] = 40;
         // BMP stores the low byte first: 30000 is 0x7530, so 0x30 comes before 0x75. At 32 bits a
         // pixel the claimed picture would take 3.6 GB.
         bmp[18] = bmp[22] = static_cast<char>(0x30);
         bmp[19] = bmp[23] = static_cast<char>(0x75);  // 30000 x 30000
         bmp[26] = 1;
         bmp[28] = 32;
         return refusedImage(bmp);
       }},
      {"images", "JPEG under a PNG name", [&] { return refusedImage(std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)); }},
      {"images", "an empty file", [&] { return refusedImage(""); }},

      // Languages.
      {"languages", "an empty table", [&] { return languages(oneLanguage, "").at(0)->DictionaryLanguage().empty(); }},
      {"languages", "first line names no language",
       [&] { return languages(oneLanguage, "Key\nhello\tHello\n").at(0)->DictionaryLanguage().empty(); }},
      {"languages", "asset not JSON", [&] { return languages("{", "Key\tEnglish\n").empty(); }},
      {"languages", "asset without its tables",
       [&] { return languages(R"({"languageDefault": "English"})", "Key\tEnglish\n").empty(); }},
      {"languages", "table missing", [&] {
         // languages() also writes the table it is asked about, so this case names one that is not
         // on disk. The language itself has to remain, with no tables.
         write("languages/language_assets.json", R"({"textAssets": ["languages/gone"], "languageDefault": "English"})");
         auto all = language::LanguageAssets::LoadAll(eng::Assets(root));
         return all.size() == 1 && all[0]->textAssets.empty();
       }},

      // Saves.
      {"saves", "a zero-byte store",
       [&] {
         fs::create_directories(root / "data");
         write("data/prefs.sqlite", "");
         eng::Prefs p;
         // An empty file counts as a new store: it opens, can be written to and holds no keys.
         return p.open(root / "data") && !p.readOnly() && !p.hasKey("Gem");
       }},
      {"saves", "a store of garbage",
       [&] {
         fs::create_directories(root / "data2");
         write("data2/prefs.sqlite", std::string(4096, 'x'));
         eng::Prefs p;
         // The garbage has to make way for an empty store that opens; the loop below then looks
         // for the old file under a new name.
         bool fresh = p.open(root / "data2") && !p.hasKey("Gem");
         bool keptAside = false;
         for (const auto& e : fs::directory_iterator(root / "data2"))
           keptAside |= e.path().filename().string().find("corrupt") != std::string::npos;
         return fresh && keptAside;  // the damaged file is kept, never deleted
       }},
      {"saves", "a damaged deck list",
       [&] {
         eng::Prefs p;
         p.openInMemory();
         setFoundationPrefs(&p);
         // The list breaks off after a comma. The deck that comes back must not be empty, or the
         // player would have no towers to build.
         p.setString("TowersUsed", "[0, 1,");
         bool fallback = !GameDatas::towersUsed().empty();
         // The preferences are local to this case, so the shared pointer must not outlive them.
         setFoundationPrefs(nullptr);
         return fallback;
       }},
      {"saves", "a deck list nested 200000 deep",
       [&] {
         eng::Prefs p;
         p.openInMemory();
         setFoundationPrefs(&p);
         // Well-formed but far too deep, so the fallback has to come from a limit on depth and not
         // from a syntax error.
         p.setString("TowersUsed", nested(200000));
         bool fallback = !GameDatas::towersUsed().empty();
         setFoundationPrefs(nullptr);
         return fallback;
       }},
  };

  for (const Damaged& c : cases) {
    // A new capture for each case, so that an error logged by an earlier one cannot count for this
    // one.
    testing_support::LogCapture log;
    // Uses EXPECT, so one failing case does not keep the rest from running. A case that throws
    // would still end the loop.
    EXPECT_TRUE(c.loadsToItsDefault()) << c.kind << ": " << c.damage;
    // Falling back is not enough: a default taken without a logged error fails as well.
    EXPECT_FALSE(log.errors.empty()) << c.kind << ": " << c.damage << " was taken without a word";
  }
}

}  // namespace
