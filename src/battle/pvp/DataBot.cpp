/*
 * Loads the action records a bot team plays and gives their actions in time order. All reads the
 * asset and keeps the list; Parse checks it level by level, from record to hero and action,
 * leaving out bad parts with a logged error and keeping the rest. Apply copies one record into a
 * DataBot and empties its sorted list, which HistorySort rebuilds at the next request. Two caches
 * therefore need care here: the loaded records and the sorted history of a bot.
 */
#include "battle/pvp/DataBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"

// ---------------------------------------------------------------- KeyNode

DataBotTypeNote KeyNode::TypeNote() {
  // NONE doubles as not resolved yet, so the text is looked up on the first call and the result
  // reused; text that yields NONE is looked up again each time.
  if (typeNote == DataBotTypeNote::NONE) typeNote = ExtensionMethods::ToEnum<DataBotTypeNote>(TypeNoteString);
  return typeNote;
}

// Both forms are set together; otherwise a later Init would bring back the kind named by the old
// text.
void KeyNode::TypeNote(DataBotTypeNote value) {
  TypeNoteString = ExtensionMethods::ToStringCached(value);
  typeNote = value;
}

void KeyNode::Init() { typeNote = ExtensionMethods::ToEnum<DataBotTypeNote>(TypeNoteString); }

// ---------------------------------------------------------------- DataBot

std::vector<KeyNode>& DataBot::HistorySort() {
  // An empty list means not sorted yet. Later changes to History stay unseen until historySort is
  // cleared, as Apply does.
  if (!historySort.empty()) return historySort;
  // A time that is no number goes last rather than breaking the sort.
  auto when = [this](size_t i) {
    float t = History[i].Time;
    return std::isnan(t) ? std::numeric_limits<float>::infinity() : t;
  };
  // Positions are sorted instead of nodes, and stably, so actions with equal times keep their
  // recorded order: times 5, 2, 2 give positions 1, 2, 0.
  std::vector<size_t> order(History.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return when(a) < when(b); });
  historySort.reserve(order.size());
  for (size_t i : order) {
    KeyNode node = History[i];
    node.Init();
    historySort.push_back(std::move(node));
  }
  return historySort;
}

// ---------------------------------------------------------------- shipped records

namespace bot_records {
namespace {

constexpr Bounds kTeam{0, 1};
constexpr Bounds kStackIndex{0, 64};
constexpr Bounds kWorld{-1000, 1000};  // map units, either way from the middle

// False (logged) when the member is there but is no number within `range`:
// a node whose time or place cannot be trusted is left out whole, rather than
// played at second 0 or at the map's middle.
bool numberOk(const ContentReader& r, std::string_view key, Bounds range) {
  const Json* v = r.member(key);
  // An absent member passes, so a node may lack a time or place without being dropped.
  if (!v) return true;
  if (v->is_number() && range.contains(v->get<double>())) return true;
  eng::log::error("{}: \"{}\" is {}, not a number {}; the action is left out", r.source(), key, JsonParse::dump(*v),
                  range.text());
  return false;
}

std::optional<KeyNode> readNode(const Json& j, const std::string& source) {
  ContentReader r(j, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object; the action is left out", source);
    return std::nullopt;
  }
  if (!numberOk(r, "Time", bounds::kSeconds) || !numberOk(r, "X", kWorld) || !numberOk(r, "Y", kWorld) ||
      !numberOk(r, "index", kStackIndex))
    return std::nullopt;
  KeyNode node;
  r.field("TypeNoteString", node.TypeNoteString)
      .field("IDObjectTarget", node.IDObjectTarget)
      .field("IDObjectUse", node.IDObjectUse)
      .field("index", node.index)
      .field("X", node.X)
      .field("Y", node.Y)
      .field("Time", node.Time);
  // Tested before Init, so a node that gets there has a text known to name a kind.
  if (!enum_detail::tryParse<DataBotTypeNote>(node.TypeNoteString)) {
    eng::log::error("{}: \"{}\" is no kind of action; the action is left out", source, node.TypeNoteString);
    return std::nullopt;
  }
  node.Init();
  return node;
}

// A member that maps names to whole numbers; other entries are logged and
// skipped.
Dictionary<std::string, int32_t> readCounts(const ContentReader& r, std::string_view key) {
  Dictionary<std::string, int32_t> out;
  const Json* v = r.member(key);
  if (!v) return out;
  if (!v->is_object()) {
    eng::log::error("{}: \"{}\" is not an object; read as empty", r.source(), key);
    return out;
  }
  for (auto it = v->begin(); it != v->end(); ++it) {
    // The range is tested on the double, before the value is narrowed to 32 bits, so a huge number
    // is logged and does not wrap.
    if (it->is_number_integer() && bounds::kCount.contains(it->get<double>()))
      out.set(it.key(), it->get<int32_t>());
    else
      eng::log::error("{}.{}: \"{}\" is {}, not a count; left out", r.source(), key, it.key(), JsonParse::dump(*it));
  }
  return out;
}

std::optional<Record> readRecord(const Json& j, const std::string& source) {
  ContentReader r(j, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object; the record is left out", source);
    return std::nullopt;
  }
  // Without a history list the whole record goes, while a bad hero, count or action further down
  // costs just that entry.
  const Json* history = r.member("History");
  if (!history || !history->is_array()) {
    eng::log::error("{}: no \"History\" list; the record is left out", source);
    return std::nullopt;
  }
  Record record;
  r.field("name", record.name).field("TeamID", record.TeamID, kTeam).field("HeroIDs", record.HeroIDs);
  if (const Json* heroes = r.member("DataHeroes")) {
    if (!heroes->is_object()) eng::log::error("{}: \"DataHeroes\" is not an object; no heroes", source);
    else
      for (auto it = heroes->begin(); it != heroes->end(); ++it) {
        const std::string at = source + ".DataHeroes." + it.key();
        if (ExtensionMethods::ToEnum<HeroID>(it.key()) == HeroID::none) {
          eng::log::error("{}: no such hero; left out", at);
          continue;
        }
        ContentReader hr(*it, at);
        if (!hr.isObject()) {
          eng::log::error("{}: not an object; left out", at);
          continue;
        }
        HeroBot hero;
        hr.field("Level", hero.Level, bounds::kLevel).field("Codename", hero.Codename);
        record.DataHeroes.set(it.key(), hero);
      }
  }
  record.TowerSetup = readCounts(r, "TowerSetup");
  record.PerkSetup = readCounts(r, "PerkSetup");
  // The label uses the position in the file, which can differ from the place in record.History
  // once an action has been left out.
  for (size_t i = 0; i < history->size(); ++i)
    if (std::optional<KeyNode> node = readNode((*history)[i], source + ".History[" + std::to_string(i) + "]"))
      record.History.push_back(std::move(*node));
  return record;
}

// The outer optional tells not loaded from loaded but empty.
std::optional<std::vector<Record>>& loaded() {
  static std::optional<std::vector<Record>> records;
  return records;
}

}  // namespace

std::vector<Record> Parse(const Json& asset, const std::string& source) {
  std::vector<Record> out;
  ContentReader root(asset, source);
  const Json* list = root.isObject() ? root.member("records") : nullptr;
  if (!list || !list->is_array()) {
    eng::log::error("{}: no \"records\" list; no bot records", source);
    return out;
  }
  for (size_t i = 0; i < list->size(); ++i)
    if (std::optional<Record> record = readRecord((*list)[i], source + ".records[" + std::to_string(i) + "]"))
      out.push_back(std::move(*record));
  return out;
}

const std::vector<Record>& All() {
  std::optional<std::vector<Record>>& records = loaded();
  if (!records) {
    std::optional<Json> asset = foundationAssets().loadJson(kAssetName);  // a missing file is logged there
    // A missing or unusable asset is stored as an empty list, so the load and its error are not
    // repeated on later calls.
    records = asset ? Parse(*asset, kAssetName) : std::vector<Record>{};
    if (records->empty()) eng::log::error("{}: no usable bot record; the bot team will play nothing", kAssetName);
  }
  return *records;
}

// The next All loads again. References obtained from All earlier dangle after this, so they must
// not be kept across it.
void ClearLoaded() { loaded().reset(); }

// Copies the data, so the record itself stays unchanged and can be applied to several bots; its
// name is not taken over.
void Apply(const Record& record, DataBot& into) {
  into.TeamID = record.TeamID;
  into.HeroIDs = record.HeroIDs;
  into.DataHeroes = record.DataHeroes;
  into.TowerSetup = record.TowerSetup;
  into.PerkSetup = record.PerkSetup;
  into.History = record.History;
  into.historySort.clear();  // sorted again from the new history on the next request
}

}  // namespace bot_records
