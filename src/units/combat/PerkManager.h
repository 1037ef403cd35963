#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "data/PerkCloudData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "foundation/Dictionary.h"
#include "units/perks/Perk.h"

class LegendaryPerk;

// The battle's perks: the deck of cards that may still be dealt, the deals
// for the talent board, the perks taken and the values units, effects and
// towers read of them. Every lookup serves the perks taken and the player's
// side only; a perk not owned reads as 0, and so does every perk when the
// battle has no perk manager.
class PerkManager : public eng::Component {
 public:
  using Deck = Dictionary<PerkID, std::shared_ptr<PerkCloudData>>;

  static PerkManager* Instance() { return instance_.get(); }

  // Owned perks, in the order they were taken.
  Dictionary<PerkID, eng::Handle<Perk>> pool;
  int MaxNewTypeCard = 9999;  // cap on the cards of one deal
  int VollumShowCard = 3;     // cards per deal (the talent board sets 3)
  // The deck: definitions that can still be dealt in this battle, in the
  // perk table's order (the draws depend on it).
  Deck perkCloudDatasInMap;
  std::vector<TowerID> tower;   // tower kinds whose perks join the deck
  std::vector<HeroID> heroIDs;  // the battle's heroes
  int totalWeight = 0;          // sum of the deck's weights, as last computed

  // Builds the deck from the battle perk table (generic perks, and the perks
  // of the battle's heroes and towers), takes the legendary perk and gives
  // every hero its passives by saved level: the first from level 5, the
  // second from 10, the legendary bonus from 20.
  void Load();
  // Takes a card: the first pick makes the perk (from its definition's
  // template, under the manager) at level 0, a later pick raises it one level
  // (never past its last). One-shot perks are made anew every time and never
  // owned. Every call with a definition marks the units the perk concerns and
  // reports the pick; a perk without definition does nothing.
  void AddPerk(PerkID id);

  // The deal for the talent board: VollumShowCard cards. With an owned perk
  // that can still level, 86 rolls in 100 put one such perk first and fill up
  // with weighted cards, the other 14 deal weighted cards only; with none,
  // the uniform deal.
  std::vector<PerkID> GetCardShowInSelect();
  // Up to `numberOfCards` distinct deck cards drawn by weight without
  // replacement, in draw order (the whole deck when it holds fewer). Empty,
  // with a warning, for no cards asked, an empty deck or no weight.
  std::vector<PerkID> GetRandomCards(int numberOfCards);
  // One card of `cards` by weight; NONE (warned) when none has weight.
  PerkID GetSingleRandomCard(Deck& cards);
  // `count` deck cards in uniform random order, weights ignored, from a
  // generator of its own seeded afresh for every deal. A deck of fewer cards
  // raises std::invalid_argument "Dictionary must have at least {count}
  // elements.".
  std::vector<PerkID> GetRamdon(int count);
  void CalculateTotalWeight();
  // Takes the perk out of the owned perks; its object stays.
  void RemovePeak(PerkID id);

  // Where the uniform deal's fresh generators take their seeds: seeded from
  // the device's entropy when the manager is made; tests seed it to replay
  // the deals.
  void SeedUniformDeal(uint64_t seed) { uniformSeeds_.setSeed(seed); }

  // Owns the perk of `definition` at `level` (kept within its levels) at
  // once, without a card: a plain perk object, no mark, no report. A perk
  // owned already under another definition is made again. Null for no
  // definition.
  Perk* OwnPerk(std::shared_ptr<const PerkCloudData> definition, int level = 0);

  // The owned perk, or null.
  static Perk* GetPerk(PerkID id);
  // The owned perk's value at its level for side `ID`: 0 unless the side is
  // the player's (0) and the perk is owned.
  static float GetBuffPerk(int ID, PerkID id, ParameterPerk parameterPerk);
  // The owned perk's base value / per-level value; 0 when not owned.
  static float GetBasePerk(PerkID id, ParameterPerk parameterPerk);
  static float GetLevelPerk(PerkID id, ParameterPerk parameterPerk);

  PerkManager();
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  // The perk object for a definition: its template's, else (logged) a plain
  // one.
  Perk* MakePerk(const PerkCloudData& definition);
  // The perk-gained mark on the towers or the hero the perk belongs to.
  void MarkOwners(const PerkCloudData& definition);

  eng::Random uniformSeeds_;
  static inline eng::Handle<PerkManager> instance_;
};
