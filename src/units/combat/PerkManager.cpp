/*
 * Runs the perk cards of a battle. Load fills the deck perkCloudDatasInMap with the definitions
 * that fit the chosen heroes and towers, then gives the heroes their level perks.
 * GetCardShowInSelect offers ids from the deck and from the pool of owned perks without changing
 * either; AddPerk carries out the choice, creating the perk or levelling the owned one. The static
 * lookups read the active manager's pool, so awake has to come before Load.
 */
#include "units/combat/PerkManager.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/UnitHooks.h"
#include "units/perks/LegendaryPerk.h"
#include "units/towers/BaseTower.h"

namespace {

constexpr int kHeroLevelFirstPassive = 5;
constexpr int kHeroLevelSecondPassive = 10;
constexpr int kHeroLevelLegendary = 20;
// A deal roll above this gives weighted cards only, even with a perk to level.
constexpr int kWeightedOnlyAbove = 85;

// Levels count from 0, so the top one is LevelMax - 1: with LevelMax 3, a perk at level 0 or 1 can
// still rise and one at 2 cannot.
bool upgradable(const Perk& perk) { return perk.Config && perk.currentLevel < perk.Config->LevelMax - 1; }

uint64_t entropySeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

PerkManager::PerkManager() : uniformSeeds_(entropySeed()) {}

void PerkManager::awake() {
  pool.clear();
  instance_ = this;
}

void PerkManager::start() { VollumShowCard = std::min(MaxNewTypeCard, VollumShowCard); }

void PerkManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

// ---------------------------------------------------------------- load

void PerkManager::Load() {
  // heroIDs and tower must be filled by now, as they decide which hero and tower cards join. The
  // deck is built before the first AddPerk, because AddPerk takes the card it gives out of the
  // deck.
  perkCloudDatasInMap.clear();
  for (const auto& [id, definition] : VardelCloudSetting::Instance().perkBattleCloudDatas) {
    if (!definition || !definition->CanUse) continue;
    bool joins = false;
    switch (definition->typePerk) {
      case PerkCloudData::TypePerk::Generic: joins = true; break;
      case PerkCloudData::TypePerk::Hero: {
        const HeroID owner = ExtensionMethods::ToEnum<HeroID>(definition->Onwer);
        joins = std::find(heroIDs.begin(), heroIDs.end(), owner) != heroIDs.end();
        break;
      }
      case PerkCloudData::TypePerk::Tower: {
        const TowerID owner = ExtensionMethods::ToEnum<TowerID>(definition->Onwer);
        joins = std::find(tower.begin(), tower.end(), owner) != tower.end();
        break;
      }
    }
    if (joins) perkCloudDatasInMap.set(id, definition);
  }

  // With no such perk in the pool this creates one; if it were owned already, AddPerk would raise
  // its level instead.
  AddPerk(PerkID::Legendary);
  LegendaryPerk* legendary = dynamic_cast<LegendaryPerk*>(GetPerk(PerkID::Legendary));
  if (!legendary) eng::log::error("PerkManager: no legendary perk; heroes at level {} get no bonus", kHeroLevelLegendary);

  for (HeroID hero : heroIDs) {
    const int level = GameDatas::GetHeroLevel(hero);
    // Rewards add up with the level: 4 gets nothing, 12 gets both passives, and 20 the legendary
    // bonus as well.
    if (level < kHeroLevelFirstPassive) continue;
    const std::string& name = ExtensionMethods::ToStringCached(hero);
    std::shared_ptr<HeroCloudData> data = VardelCloudSetting::Instance().GetHeroData(name);
    const std::vector<PerkID> none;
    const std::vector<PerkID>& passives = data ? data->PassiveLvs : none;
    if (passives.size() < 2)
      eng::log::error("PerkManager: hero \"{}\" has {} of its two passive perks; the missing ones are not given", name,
                      passives.size());
    if (!passives.empty()) AddPerk(passives[0]);
    if (level >= kHeroLevelSecondPassive && passives.size() >= 2) AddPerk(passives[1]);
    if (level >= kHeroLevelLegendary && legendary) {
      BaseObject* unit = UnitHooks::heroUnit ? UnitHooks::heroUnit(hero) : nullptr;
      if (unit) legendary->AddHero(*unit);
      else eng::log::error("PerkManager: hero \"{}\" is not on the battlefield; no legendary bonus", name);
    }
  }
  // Comes last, so the total leaves out the cards given above.
  CalculateTotalWeight();
}

// ---------------------------------------------------------------- taking a card

Perk* PerkManager::MakePerk(const PerkCloudData& definition) {
  // A perk comes back in every case: the template's own, a plain one added to a spawned object
  // that has none, or one on a bare object when no template is found or the spawn gives nothing.
  if (const eng::Template* source = eng::world().templates().find(definition.Source)) {
    if (eng::SceneObject* o = SceneObjectExtension::Spawn(source, {0, 0, 0}, &transform())) {
      if (Perk* perk = o->getComponent<Perk>()) return perk;
      eng::log::error("PerkManager: template \"{}\" carries no perk; a plain one is added", definition.Source);
      return &o->addComponent<Perk>();
    }
  }
  eng::log::error("PerkManager: no perk template \"{}\" for {}; a plain perk stands in", definition.Source,
                  ExtensionMethods::ToStringCached(definition.perkId));
  auto& o = eng::world().createObject(definition.Source.empty() ? ExtensionMethods::ToStringCached(definition.perkId)
                                                                : definition.Source,
                                      &transform());
  // The legendary perk's bonus is given by its own kind.
  if (definition.perkId == PerkID::Legendary) return &o.addComponent<LegendaryPerk>();
  return &o.addComponent<Perk>();
}

void PerkManager::AddPerk(PerkID id) {
  std::shared_ptr<PerkCloudData> definition = VardelCloudSetting::GetPerkCloudData(id);
  if (Perk* owned = GetPerk(id)) {
    owned->UpLevel();
  } else if (definition) {
    Perk* perk = MakePerk(*definition);
    // A perk with isPeakCanEarn set is not pooled here and its card stays in the deck, so it can
    // be dealt again.
    if (!definition->isPeakCanEarn) {
      pool.set(id, eng::Handle<Perk>(perk));
      perkCloudDatasInMap.remove(id);
    }
    perk->Init(definition);
  }
  if (!definition) return;

  MarkOwners(*definition);
  const std::string& name = ExtensionMethods::ToStringCached(id);
  // One entry per taking, level-ups included: a perk taken three times is listed three times.
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.Perk.push_back(name);
  if (UnitHooks::perkTotal) UnitHooks::perkTotal(name);
}

// A tower perk reaches the matching towers that stand on the map at this moment, a hero perk the
// hero's unit if the hook finds one. A generic perk marks nobody.
void PerkManager::MarkOwners(const PerkCloudData& definition) {
  if (definition.typePerk == PerkCloudData::TypePerk::Tower) {
    const TowerID owner = ExtensionMethods::ToEnum<TowerID>(definition.Onwer);
    Map* map = Map::Instance();
    if (!map) return;
    for (const auto& slot : map->buildTowerList) {
      const BuildTower* b = slot.get();
      if (!b) continue;
      for (const auto& t : b->Towers) {
        const BaseTower* tower = t.get();
        if (!tower || tower->ID != owner) continue;
        if (BaseObject* unit = tower->BaseObject.get()) unit->ApplyPerk();
      }
    }
  } else if (definition.typePerk == PerkCloudData::TypePerk::Hero) {
    const HeroID owner = ExtensionMethods::ToEnum<HeroID>(definition.Onwer);
    if (BaseObject* hero = UnitHooks::heroUnit ? UnitHooks::heroUnit(owner) : nullptr) hero->ApplyPerk();
  }
}

// GetPerk gives null for the id from then on, so a later AddPerk creates a new perk instead of
// levelling this one.
void PerkManager::RemovePeak(PerkID id) { pool.remove(id); }

// ---------------------------------------------------------------- the deal

void PerkManager::CalculateTotalWeight() {
  totalWeight = 0;
  for (const auto& [id, definition] : perkCloudDatasInMap)
    if (definition) totalWeight += definition->Weight;
}

std::vector<PerkID> PerkManager::GetCardShowInSelect() {
  const int v = VollumShowCard;
  std::vector<PerkID> toLevel;
  for (const auto& [id, handle] : pool)
    if (const Perk* perk = handle.get(); perk && upgradable(*perk)) toLevel.push_back(id);
  // With nothing to level, the cards are drawn evenly, and the deck must hold at least v of them
  // or GetRamdon throws.
  if (toLevel.empty()) return GetRamdon(v);

  // Rolls run from 0 to 99, so 86 to 99, 14 in 100, give weighted cards only. Otherwise a perk to
  // level comes first: with v at 3, up to two weighted cards follow it.
  if (foundationRandom().range(0, 100) > kWeightedOnlyAbove) return GetRandomCards(v);
  std::vector<PerkID> cards{ExtensionMethods::PickRandom(toLevel)};
  std::vector<PerkID> rest = GetRandomCards(v - 1);
  cards.insert(cards.end(), rest.begin(), rest.end());
  return cards;
}

std::vector<PerkID> PerkManager::GetRandomCards(int numberOfCards) {
  std::vector<PerkID> cards;
  if (numberOfCards <= 0 || perkCloudDatasInMap.empty() || totalWeight == 0) {
    eng::log::warning("Số lượng card yêu cầu không hợp lệ hoặc danh sách card trống!");
    return cards;
  }
  // Drawing from a copy means that offering a card does not use it up, while removing it from the
  // copy keeps it from appearing twice in one offer. If only weightless cards are left, the offer
  // is shorter than asked.
  Deck working = perkCloudDatasInMap;
  const int draws = std::min(numberOfCards, static_cast<int>(perkCloudDatasInMap.size()));
  for (int i = 0; i < draws; ++i) {
    const PerkID card = GetSingleRandomCard(working);
    if (card == PerkID::NONE) break;
    cards.push_back(card);
    working.remove(card);
    CalculateTotalWeight();
  }
  working.clear();
  return cards;
}

PerkID PerkManager::GetSingleRandomCard(Deck& cards) {
  int weight = 0;
  for (const auto& [id, definition] : cards)
    if (definition) weight += definition->Weight;
  if (cards.empty() || weight == 0) {
    eng::log::warning("Không còn card khả dụng hoặc tổng tỉ trọng bằng 0!");
    return PerkID::NONE;
  }
  // With weights 5, 3 and 2 the roll is 0 to 9; a 7 is not below the first sum, 5, but is below
  // the second, 8, so the second card is drawn. A card of weight 0 never lifts the sum over the
  // roll.
  const int roll = foundationRandom().range(0, weight);
  int sum = 0;
  PerkID last = PerkID::NONE;
  for (const auto& [id, definition] : cards) {
    if (definition) sum += definition->Weight;
    if (sum > roll) return id;
    last = id;
  }
  return last;
}

std::vector<PerkID> PerkManager::GetRamdon(int count) {
  if (static_cast<int>(perkCloudDatasInMap.size()) < count)
    throw std::invalid_argument(fmt::format("Dictionary must have at least {0} elements.", count));
  eng::Random random(uniformSeeds_.nextU64());
  struct Keyed {
    uint64_t key;
    PerkID id;
  };
  std::vector<Keyed> keyed;
  for (const auto& [id, definition] : perkCloudDatasInMap) keyed.push_back({random.nextU64(), id});
  // Sorting by random keys shuffles the deck, so no id repeats and Weight plays no part. Keys 9, 2
  // and 5 with a count of 2 give the second card, then the third.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  std::vector<PerkID> cards;
  for (int i = 0; i < count; ++i) cards.push_back(keyed[static_cast<size_t>(i)].id);
  return cards;
}

// ---------------------------------------------------------------- lookups

Perk* PerkManager::OwnPerk(std::shared_ptr<const PerkCloudData> definition, int level) {
  // Sets a perk to a given level without AddPerk's other steps: deck, owners and tracking stay
  // untouched. GetPerk reads the active manager's pool while a new perk goes into this one's, so
  // the call belongs on the active manager.
  if (!definition) return nullptr;
  const PerkID id = definition->perkId;
  Perk* perk = GetPerk(id);
  if (!perk || perk->Config != definition) {
    if (perk) eng::world().destroy(&perk->gameObject());
    auto& o = eng::world().createObject(ExtensionMethods::ToStringCached(id), &transform());
    perk = &o.addComponent<Perk>();
    perk->Init(definition);
    pool.set(id, eng::Handle<Perk>(perk));
  }
  // Level 7 with LevelMax 3 becomes 2. The floor of 0 keeps the clamp's bounds in order when
  // LevelMax is 0.
  const int top = std::max(definition->LevelMax - 1, 0);
  perk->currentLevel = std::clamp(level, 0, top);
  return perk;
}

Perk* PerkManager::GetPerk(PerkID id) {
  PerkManager* manager = instance_.get();
  if (!manager) return nullptr;
  const eng::Handle<Perk>* h = manager->pool.tryGet(id);
  return h ? h->get() : nullptr;
}

float PerkManager::GetBuffPerk(int ID, PerkID id, ParameterPerk parameterPerk) {
  // Only ID 0 gets a bonus. A missing perk also reads as 0, so the result can be added without a
  // check.
  if (ID != 0) return 0;
  const Perk* perk = GetPerk(id);
  return perk ? perk->ValueAtLevel(parameterPerk) : 0;
}

float PerkManager::GetBasePerk(PerkID id, ParameterPerk parameterPerk) {
  const Perk* perk = GetPerk(id);
  return perk && perk->Config ? perk->Config->ValueBase.GetNumber(parameterPerk) : 0;
}

float PerkManager::GetLevelPerk(PerkID id, ParameterPerk parameterPerk) {
  const Perk* perk = GetPerk(id);
  return perk && perk->Config ? perk->Config->ValueLevel.GetNumber(parameterPerk) : 0;
}
