#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"
#include "foundation/JsonParse.h"

// A hero of a recorded opponent: its level and code name.
struct HeroBot {
  float Level = 1;
  std::string Codename;
};

// The kinds of recorded action.
#define DATA_BOT_TYPE_NOTE_MEMBERS(X) \
  X(NONE, 0)                          \
  X(HERO_MOVE, 1)                     \
  X(HERO_SKILL, 2)                    \
  X(TOWER_SETUP, 3)                   \
  X(TOWER_SETUP_HIGHER, 4)            \
  X(TOWER_UPGRADE, 5)                 \
  X(TOWER_SELL, 6)                    \
  X(TOWER_ARMY_CONTROLL, 7)           \
  X(PERK_SELECTED, 8)
VARDEL_ENUM(DataBotTypeNote, int32_t, DATA_BOT_TYPE_NOTE_MEMBERS)
#undef DATA_BOT_TYPE_NOTE_MEMBERS

// One recorded action of an opponent, stamped with the second of the
// timeline at which it happened.
struct KeyNode {
  std::string TypeNoteString = "NONE";
  DataBotTypeNote typeNote = DataBotTypeNote::NONE;  // parsed from TypeNoteString on first read
  std::string IDObjectTarget;
  std::string IDObjectUse;
  int32_t index = 0;
  float X = 0, Y = 0;
  float Time = 0;

  // The kind: read from TypeNoteString while the cache is NONE (a name no
  // kind has reads as NONE); setting it writes the kind's name back.
  DataBotTypeNote TypeNote();
  void TypeNote(DataBotTypeNote value);
  eng::Vec2 Pos() const { return {X, Y}; }
  void Pos(eng::Vec2 p) {
    X = p.x;
    Y = p.y;
  }
  // Parses TypeNoteString into the cache.
  void Init();
};

class DataBot;
namespace bot_records {
struct Record;
void Apply(const Record& record, DataBot& into);
}  // namespace bot_records

// One recorded opponent of the two-team battle: the heroes it plays, how it
// set up towers and perks, and its timeline of actions. Records are content
// ("PvP/BotRecords").
class DataBot : public eng::Component {
 public:
  using TypeNote = DataBotTypeNote;

  int32_t TeamID = 0;
  std::vector<std::string> HeroIDs;
  Dictionary<std::string, HeroBot> DataHeroes;
  Dictionary<std::string, int32_t> TowerSetup;
  Dictionary<std::string, int32_t> PerkSetup;
  std::vector<KeyNode> History;

  // The recorded actions in ascending time (equal times keep their recording
  // order), built on the first request and kept: the registry removes nodes
  // from this very list as they fall due.
  std::vector<KeyNode>& HistorySort();

 private:
  friend void bot_records::Apply(const bot_records::Record& record, DataBot& into);
  std::vector<KeyNode> historySort;
};


// The shipped bot records ("PvP/BotRecords"). A missing or malformed file, or
// a malformed record or node, is logged and left out.
namespace bot_records {
struct Record {
  std::string name;
  int32_t TeamID = 1;
  std::vector<std::string> HeroIDs;
  Dictionary<std::string, HeroBot> DataHeroes;
  Dictionary<std::string, int32_t> TowerSetup;
  Dictionary<std::string, int32_t> PerkSetup;
  std::vector<KeyNode> History;
};
inline constexpr const char* kAssetName = "PvP/BotRecords";
// The shipped records, read once from the packaged assets.
const std::vector<Record>& All();
// Reads records from an asset's content ({"records": [...]}); `source` names
// it in the log. Bad records and nodes are logged and left out.
std::vector<Record> Parse(const Json& asset, const std::string& source);
// Forgets the loaded records (the next All() reads the asset again).
void ClearLoaded();
// Copies a record into a scene component.
void Apply(const Record& record, DataBot& into);
}  // namespace bot_records
