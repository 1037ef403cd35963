/*
 * Turns authored tower entries into definitions and serves their stats, texts, prices and unlock
 * state. The static Read picks the class from the entry's towerID, then that class's own Read
 * fills the shared fields, the three level tables and its ability numbers. GetData looks a level
 * up in those tables, and the golem and electric towers scale a copy of the result by the skill
 * level saved in GameDatas. Tower_Data is a built tower: it holds a level and its own clone of
 * that level's stats, so changes to one tower do not reach the shared definition.
 */
#include "data/TowerDatabase.h"

#include <fmt/format.h>

#include "data/GameDatas.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

namespace {

constexpr Bounds kSoldiers{0, 100};

// Stats records by position: a bad entry keeps its place as an empty level.
template <class T>
std::vector<std::shared_ptr<BaseData>> readLevels(const ContentReader& r, std::string_view key) {
  // The place in the list is the level, so nothing may be skipped: if the second of three entries
  // is a number, the list is {stats, nullptr, stats} and the third level still finds its own
  // record. Readers must therefore expect null inside the list as well as past its end.
  std::vector<std::shared_ptr<BaseData>> levels;
  const Json* array = contentArray(r, key);
  if (!array) return levels;
  for (size_t i = 0; i < array->size(); ++i) {
    ContentReader entry((*array)[i], r.source() + "." + std::string(key) + "[" + std::to_string(i) + "]");
    if (!entry.isObject()) {
      eng::log::error("{}: not an object; this level has no stats", entry.source());
      levels.push_back(nullptr);
      continue;
    }
    // T decides which numbers are read. The record is stored as BaseData, so code that needs a
    // price or a range has to cast it back.
    auto stats = std::make_shared<T>();
    stats->Read(entry);
    levels.push_back(std::move(stats));
  }
  return levels;
}

// Gives nullptr both for a position outside the list and for a level whose entry was bad, so
// callers need one null test for the two cases. Positions count from 0, and callers pass their
// level minus 1, so level 0 arrives as -1 and finds nothing.
std::shared_ptr<BaseData> entryAt(const std::vector<std::shared_ptr<BaseData>>& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(position)];
}

// The text counterpart: a position outside the list gives an empty string.
std::string entryAt(const std::vector<std::string>& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(position)];
}

// Numbers in ability texts: up to seven significant digits, no fixed
// decimals (20, 12.5).
std::string number(float value) { return fmt::format("{:.7g}", value); }

std::string soldierSource(const std::vector<std::string>& normals, const std::vector<std::string>& branch1,
                          const std::vector<std::string>& branch2, TowerLevel level) {
  // Below x 4 the soldier follows x alone: {3, 0, 0} takes the third normal entry. From 4 on, y
  // chooses the branch and z the entry in it, so {4, 2, 1} takes the first entry of branch2. A y
  // other than 1 or 2 there gives an empty string.
  if (level.x < 4) return entryAt(normals, level.x - 1);
  if (level.y == 2) return entryAt(branch2, level.z - 1);
  if (level.y == 1) return entryAt(branch1, level.z - 1);
  return {};
}

}  // namespace

// The shared tower numbers come from TowerData::Read; the ice tower's own are then taken from the
// same object, so both sets sit side by side in one level entry.
void TowerIceData::Read(ContentReader& r) {
  TowerData::Read(r);
  r.field("timeLoadSnowman", timeLoadSnowman, bounds::kSeconds)
      .field("timeLoadSnowball", timeLoadSnowball, bounds::kSeconds)
      .field("timeLifeSnowball", timeLifeSnowball, bounds::kSeconds)
      .field("damageSnowball", damageSnowball, bounds::kDamage);
}

// Durations are bounded as seconds and hits as damage, so a new field here needs the bound of its
// own unit.
void TowerTurretData::Read(ContentReader& r) {
  TowerData::Read(r);
  r.field("timeRocketAction", timeRocketAction, bounds::kSeconds)
      .field("damageRocket", damageRocket, bounds::kDamage)
      .field("timeAroundAction", timeAroundAction, bounds::kSeconds)
      .field("damageAround", damageAround, bounds::kDamage)
      .field("timeSun", timeSun, bounds::kSeconds)
      .field("timeSunLastBranch", timeSunLastBranch, bounds::kSeconds);
}

// The heal amount is held to the damage bound, and its reach to the range bound.
void TowerWizardData::Read(ContentReader& r) {
  TowerData::Read(r);
  r.field("damageBurn", damageBurn, bounds::kDamage)
      .field("timeBurn", timeBurn, bounds::kSeconds)
      .field("timeGhostAction", timeGhostAction, bounds::kSeconds)
      .field("timeHypnosis", timeHypnosis, bounds::kSeconds)
      .field("timeChicken", timeChicken, bounds::kSeconds)
      .field("rangeHeal", rangeHeal, bounds::kRange)
      .field("damageHeal", damageHeal, bounds::kDamage)
      .field("timeHealAction", timeHealAction, bounds::kSeconds)
      .field("damageAOE", damageAOE, bounds::kDamage);
}

// ---- The base definition

std::shared_ptr<BaseData> TowerDatabase::GetData(TowerLevel level) const {
  // The pointer returned by this base version is the definition's own record, not a copy. Anyone
  // who changes it changes the stats of every later lookup, so clone first, as the overrides and
  // Tower_Data::Level do.
  if (level.z > 3 || level.y > 3) return nullptr;
  if (level.x <= 3) return entryAt(dataNormals, level.x - 1);
  if (level.y >= 1) return entryAt(dataBranch1, level.y - 1);
  return entryAt(dataBranch2, level.z - 1);
}

int TowerDatabase::price() const {
  // GetData is virtual, so a kind that overrides it answers here too. A missing first level, or a
  // record that is not a TowerData, makes the cast null and the price 0.
  auto stats = std::dynamic_pointer_cast<TowerData>(GetData({1, 0, 0}));
  return stats ? stats->price : 0;
}

// Levels whose entry was bad are counted too, since readLevels keeps their place; a node below
// this count can still have no stats.
int TowerDatabase::GetMaxNode(int branch) const {
  switch (branch) {
    case 0: return static_cast<int>(dataNormals.size());
    case 1: return static_cast<int>(dataBranch1.size());
    case 2: return static_cast<int>(dataBranch2.size());
    default: return 0;
  }
}

std::string TowerDatabase::towerName() const {
  // The key ends in the tower's enum name, so renaming a TowerID member also means renaming its
  // language keys.
  return language::LanguageManager::GetText("tower_name_" + ExtensionMethods::ToStringCached(towerID));
}

std::string TowerDatabase::GetAbilityName(int index) const {
  return language::LanguageManager::GetText(
      fmt::format("ability_name_{}_tower_{}", index, ExtensionMethods::ToStringCached(towerID)));
}

std::string TowerDatabase::GetDescribe(TowerLevel level) const {
  // The level is part of the key, so each level has a text of its own.
  return language::LanguageManager::GetText(
      fmt::format("tower_describe_level_{}_{}", level.ToKey(), ExtensionMethods::ToStringCached(towerID)));
}

// A tower flagged unlockAwake counts as unlocked whatever the save says.
bool TowerDatabase::unlocked() const { return unlockAwake || GameDatas::IsUnlockedTower(towerID); }

void TowerDatabase::Unlock() const {
  // The unlock is recorded before the event goes out, so a listener called by the post finds it
  // already stored.
  GameDatas::UnlockTower(towerID);
  EventDispatcher::PostEvent(EventID::TowerUnlocked, towerID);
}

bool TowerDatabase::equipped() const {
  // Held in a local so that begin and end below belong to the same vector.
  std::vector<TowerID> used = GameDatas::towersUsed();
  return std::find(used.begin(), used.end(), towerID) != used.end();
}

int TowerDatabase::skillLevel() const { return GameDatas::GetTowerSkillLevel(towerID); }
void TowerDatabase::skillLevel(int value) const { GameDatas::SetTowerSkillLevel(towerID, value); }

bool TowerDatabase::canUpgradeSkill() const {
  int owned = skillLevel();
  // The negative test matters because owned is used as an index further down.
  if (!unlocked() || owned < 0 || owned > 2) return false;
  // The price of the next skill level stands at index owned: with one level owned,
  // priceUpgradeAbilities[1] is due. A list too short to hold it means no upgrade, not a free one.
  if (owned >= static_cast<int>(priceUpgradeAbilities.size())) return false;
  // Only tests that the badges suffice; nothing is spent and the skill level does not change here.
  return GameDatas::Badges() >= priceUpgradeAbilities[static_cast<size_t>(owned)];
}

// For abilities whose text holds no numbers. Indices count from 1 to 4, and others give an empty
// string without asking the language table.
std::string TowerDatabase::AbilityTextAsIs(int index) const {
  if (index < 1 || index > 4) return {};
  return language::LanguageManager::GetText(
      fmt::format("ability_describe_{}_tower_{}", index, ExtensionMethods::ToStringCached(towerID)));
}

std::string TowerDatabase::AbilityText(int index, const std::vector<float>& values) const {
  if (index < 1 || index > 4) return {};
  // Values fill the text by position, so their order in a kind's GetAbilityDescribe has to agree
  // with the placeholders in every language.
  std::vector<std::string> texts;
  for (float v : values) texts.push_back(number(v));
  return FormatText(AbilityTextAsIs(index), texts);
}

void TowerDatabase::Read(ContentReader& r) {
  r.field("name", name)
      .field("towerID", towerID)
      .field("icon", icon)
      .field("iconInventory", iconInventory)
      .field("iconAbilities", iconAbilities)
      .field("iconUpgraderBranch1", iconUpgraderBranch1)
      .field("iconUpgraderBranch2", iconUpgraderBranch2)
      .field("preview", preview)
      .field("previewGray", previewGray)
      .field("priceUpgradeAbilities", priceUpgradeAbilities, bounds::kPrice)
      .field("order", order, bounds::kOrder)
      .field("combine", combine)
      .field("source", source)
      .field("branchLastSounds", branchLastSounds)
      .field("mergeAbilityDescribe", mergeAbilityDescribe)
      .field("mergeAbility", mergeAbility)
      .field("valueMergeAbility", valueMergeAbility, bounds::kFactor)
      .field("unlockAwake", unlockAwake)
      .field("priceUnlock", priceUnlock, bounds::kPrice)
      .field("stageOpen", stageOpen, bounds::kStage);
  // The class of the stats records follows towerID, so this must run after the field chain above
  // has read it; before that, the ice, turret and wizard towers would get plain TowerData records
  // without their own numbers.
  auto levels = [&](std::string_view key) {
    switch (towerID) {
      case TowerID::ice: return readLevels<TowerIceData>(r, key);
      case TowerID::turret: return readLevels<TowerTurretData>(r, key);
      case TowerID::wizard: return readLevels<TowerWizardData>(r, key);
      default: return readLevels<TowerData>(r, key);
    }
  };
  dataNormals = levels("dataNormals");
  dataBranch1 = levels("dataBranch1");
  dataBranch2 = levels("dataBranch2");
}

std::shared_ptr<TowerDatabase> TowerDatabase::Read(const Json& object, const std::string& source) {
  ContentReader r(object, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object; left out", source);
    return nullptr;
  }
  // Starts at none, which no case below accepts, so an entry that yields no towerID is refused
  // rather than built as some default kind.
  TowerID kind = TowerID::none;
  r.field("towerID", kind);
  std::shared_ptr<TowerDatabase> made;
  switch (kind) {
    case TowerID::trooper: made = std::make_shared<TrooperDatabase>(); break;
    case TowerID::archer: made = std::make_shared<ArcherDatabase>(); break;
    case TowerID::wizard: made = std::make_shared<WizardDatabase>(); break;
    case TowerID::turret: made = std::make_shared<TurretDatabase>(); break;
    case TowerID::golem: made = std::make_shared<GolemDatabase>(); break;
    case TowerID::electric: made = std::make_shared<ElectricDatabase>(); break;
    case TowerID::ice: made = std::make_shared<IceDatabase>(); break;
    case TowerID::alien: made = std::make_shared<AlienDatabase>(); break;
    default: break;  // the fridge tower has no kind of its own
  }
  if (!made) {
    eng::log::error("{}: no tower kind for \"{}\"; left out", source, ExtensionMethods::ToStringCached(kind));
    return nullptr;
  }
  // Read is virtual, so the new object's own version runs. It goes over the same reader again from
  // the start, towerID included, since kind was only needed to choose the class.
  made->Read(r);
  return made;
}

// ---- Tower kinds

std::string TrooperDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // The explicit cast lets a whole count enter the braced float list, where an implicit
    // narrowing from int would not compile.
    case 1: return AbilityText(1, {static_cast<float>(countSoldierAbility1)});
    // A multiplier shown as the gain over 1: 1.2 reads as 20.
    case 2: return AbilityText(2, {(ratioHealthyAbility2 - 1) * 100});
    // The opposite direction, a reduction: a ratio of 0.7 reads as 30.
    case 3: return AbilityText(3, {(1 - ratioRevivalAbility3) * 100});
    case 4: return AbilityText(4, {static_cast<float>(countSoldierAbility4)});
    default: return {};
  }
}
// The path depends only on the level and the three authored lists; the skill level plays no part
// in it.
std::string TrooperDatabase::GetSoldierSource(TowerLevel level) const {
  return soldierSource(soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2, level);
}
// The base call fills the level tables and common fields; the kind's own fields follow from the
// same object. Soldier counts use the local 0 to 100 bound.
void TrooperDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("countSoldierAbility1", countSoldierAbility1, kSoldiers)
      .field("ratioHealthyAbility2", ratioHealthyAbility2, bounds::kFactor)
      .field("ratioRevivalAbility3", ratioRevivalAbility3, bounds::kFactor)
      .field("countSoldierAbility4", countSoldierAbility4, kSoldiers)
      .field("soldierSourceNormals", soldierSourceNormals)
      .field("soldierSourceBranch1", soldierSourceBranch1)
      .field("soldierSourceBranch2", soldierSourceBranch2);
}

std::string ArcherDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // The percentage fields are authored as percents and printed as they stand, while ability 3 is
    // a multiplier and is converted: 1.5 reads as 50.
    case 1: return AbilityText(1, {percentageAbility1});
    case 2: return AbilityText(2, {percentageAbility2});
    case 3: return AbilityText(3, {(ratioXSpeedAbility3 - 1) * 100});
    case 4: return AbilityText(4, {percentageAbility4});
    default: return {};
  }
}
void ArcherDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("percentageAbility2", percentageAbility2, bounds::kFactor)
      .field("ratioXSpeedAbility3", ratioXSpeedAbility3, bounds::kFactor)
      .field("percentageAbility4", percentageAbility4, bounds::kFactor);
}

std::string WizardDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // Three values in the order chance, damage, time; the text's placeholders depend on that
    // order.
    case 1: return AbilityText(1, {percentageAbility1, damageAbility1, timeAbility1});
    case 2: return AbilityText(2, {timeAbility2});
    case 3: return AbilityText(3, {timeAbility3});
    case 4: return AbilityText(4, {percentageAbility4, timeAbility4});
    default: return {};
  }
}
void WizardDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  // The first ability mixes three units, so each of its numbers gets a bound of its own.
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("damageAbility1", damageAbility1, bounds::kDamage)
      .field("timeAbility1", timeAbility1, bounds::kSeconds)
      .field("timeAbility2", timeAbility2, bounds::kSeconds)
      .field("timeAbility3", timeAbility3, bounds::kSeconds)
      .field("percentageAbility4", percentageAbility4, bounds::kFactor)
      .field("timeAbility4", timeAbility4, bounds::kSeconds);
}

std::string TurretDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // The damage ratio is shown as a share of the whole, not as a gain: 1.5 reads as 150, where
    // subtracting 1 first would show 50.
    case 1: return AbilityText(1, {percentageAbility1, ratioDamageAbility1 * 100});
    case 2: return AbilityText(2, {ratioRangeExplosiveAbility2});
    case 3: return AbilityText(3, {percentageStunAbility3, timeStunAbility3});
    // This text takes no values, so changing the authored numbers never alters it.
    case 4: return AbilityTextAsIs(4);
    default: return {};
  }
}
void TurretDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("ratioDamageAbility1", ratioDamageAbility1, bounds::kFactor)
      .field("ratioRangeExplosiveAbility2", ratioRangeExplosiveAbility2, bounds::kFactor)
      .field("percentageStunAbility3", percentageStunAbility3, bounds::kFactor)
      .field("timeStunAbility3", timeStunAbility3, bounds::kSeconds);
}

std::string GolemDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // Abilities 1 and 4 have plain texts. The two between them are multipliers shown as gains, the
    // same ones GetData applies.
    case 1: return AbilityTextAsIs(1);
    case 2: return AbilityText(2, {(ratioRangeAbility2 - 1) * 100});
    case 3: return AbilityText(3, {(ratioDamageAbility3 - 1) * 100});
    case 4: return AbilityTextAsIs(4);
    default: return {};
  }
}
std::shared_ptr<BaseData> GolemDatabase::GetData(TowerLevel level) const {
  std::shared_ptr<BaseData> authored = TowerDatabase::GetData(level);
  if (!authored) return nullptr;
  // The authored record is shared, so the bonuses go on a copy. Scaling it in place would compound
  // with each call: a range of 5 at ratio 1.2 would be 6, then 7.2.
  std::shared_ptr<BaseData> copy = authored->Clone();
  // A record that is not an AttackData has no range or damage to scale and is returned as a plain
  // copy.
  if (auto* stats = dynamic_cast<AttackData*>(copy.get())) {
    int owned = skillLevel();
    // The bonuses add up with the skill level: at 2 only the range grows, at 3 or more the damage
    // does too. The level is read on each call, so a new skill shows at the next lookup.
    if (owned > 1) stats->range *= ratioRangeAbility2;
    if (owned > 2) stats->damage *= ratioDamageAbility3;
  }
  return copy;
}
void GolemDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("ratioRangeAbility2", ratioRangeAbility2, bounds::kFactor)
      .field("ratioDamageAbility3", ratioDamageAbility3, bounds::kFactor);
}

std::string ElectricDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // Chance first, then the shock's duration; the other abilities fill one value each.
    case 1: return AbilityText(1, {percentageAbility1, timeElectricShockAbility1});
    case 2: return AbilityText(2, {timeElectricShockAbility2});
    case 3: return AbilityText(3, {intensityElectricShockAbility3});
    case 4: return AbilityText(4, {percentageRangeAbility4});
    default: return {};
  }
}
std::shared_ptr<BaseData> ElectricDatabase::GetData(TowerLevel level) const {
  std::shared_ptr<BaseData> authored = TowerDatabase::GetData(level);
  if (!authored) return nullptr;
  std::shared_ptr<BaseData> copy = authored->Clone();
  // Needs skill level 4 or more. The field is a percentage, not a multiplier, hence the division:
  // 20 turns a range of 5 into 6. As with the golem, this works on a clone so that repeated calls
  // do not add up.
  if (auto* stats = dynamic_cast<AttackData*>(copy.get()); stats && skillLevel() > 3)
    stats->range *= 1 + percentageRangeAbility4 / 100;
  return copy;
}
void ElectricDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("timeElectricShockAbility1", timeElectricShockAbility1, bounds::kSeconds)
      .field("timeElectricShockAbility2", timeElectricShockAbility2, bounds::kSeconds)
      .field("intensityElectricShockAbility3", intensityElectricShockAbility3, bounds::kFactor)
      .field("percentageRangeAbility4", percentageRangeAbility4, bounds::kFactor);
}

std::string IceDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // All four values are already percentages, so none is converted.
    case 1: return AbilityText(1, {percentageAbility1});
    case 2: return AbilityText(2, {percentageAbility2});
    case 3: return AbilityText(3, {percentageAbility3});
    case 4: return AbilityText(4, {percentageAbility4});
    default: return {};
  }
}
void IceDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("percentageAbility2", percentageAbility2, bounds::kFactor)
      .field("percentageAbility3", percentageAbility3, bounds::kFactor)
      .field("percentageAbility4", percentageAbility4, bounds::kFactor);
}

std::string AlienDatabase::GetAbilityDescribe(int index) const {
  switch (index) {
    // Percentages print as authored and ratios times 100, so an xDamageAbility1 of 2 reads as 200.
    case 1: return AbilityText(1, {static_cast<float>(percentageAbility1), xDamageAbility1 * 100});
    case 2: return AbilityText(2, {static_cast<float>(percentageAbility2), timeRopeAbility2});
    case 3: return AbilityText(3, {ratioHpAbility3 * 100});
    case 4: return AbilityText(4, {ratioDamageAbility4 * 100});
    default: return {};
  }
}
// Shares the trooper's rule for choosing an entry, over the alien's own lists.
std::string AlienDatabase::GetSoldierSource(TowerLevel level) const {
  return soldierSource(soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2, level);
}
void AlienDatabase::Read(ContentReader& r) {
  TowerDatabase::Read(r);
  r.field("percentageAbility1", percentageAbility1, bounds::kFactor)
      .field("xDamageAbility1", xDamageAbility1, bounds::kFactor)
      .field("percentageAbility2", percentageAbility2, bounds::kFactor)
      .field("timeRopeAbility2", timeRopeAbility2, bounds::kSeconds)
      .field("ratioHpAbility3", ratioHpAbility3, bounds::kFactor)
      .field("ratioDamageAbility4", ratioDamageAbility4, bounds::kFactor)
      .field("soldierSourceNormals", soldierSourceNormals)
      .field("soldierSourceBranch1", soldierSourceBranch1)
      .field("soldierSourceBranch2", soldierSourceBranch2);
}

// ---- A built tower

void Tower_Data::Level(TowerLevel value) {
  level = value;
  // The virtual GetData is used, so golem and electric skill bonuses are included as they stand
  // now; a skill bought later reaches this tower only when Level runs again.
  std::shared_ptr<BaseData> stats = database ? database->GetData(value) : nullptr;
  // Cloned even where GetData already made a copy, because the base version hands out the shared
  // record. With no database or no stats for the level, currentData becomes null while the level
  // still changes.
  currentData = stats ? stats->Clone() : nullptr;
  // Called last, so a listener sees the new level and stats together. It also runs when there are
  // no stats, so it must cope with a null currentData.
  if (onLevelChanged) onLevelChanged(value);
}

TowerLevel Tower_Data::GetNextLevel(int branch) const {
  // Only computes the step and changes nothing. Below x 3 the branch argument is ignored: {1, 0,
  // 0} leads to {2, 0, 0}. From {3, 0, 0}, branch 2 leads to {4, 2, 1}. No upper end is tested, so
  // the result may name a level without stats.
  if (level.x < 3) return {level.x + 1, level.y, level.z};
  return {4, branch, level.z + 1};
}

void Tower_Data::LevelUp() {
  // Goes through Level so that the stats and the callback follow. It takes no branch and keeps the
  // y already held: {4, 2, 1} becomes {4, 2, 2}.
  if (level.x <= 2) Level({level.x + 1, level.y, level.z});
  else Level({4, level.y, level.z + 1});
}
