// The perk manager's deck, deals, picks and level-bound perks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"
#include "units/UnitHooks.h"
#include "units/effects/EffectFixture.h"
#include "units/perks/LegendaryPerk.h"

namespace {

// A perk kind of the tests' own that counts its level-ups.
class CountingPerk : public Perk {
 public:
  // Making the perk at level 0 does not call OnUpLevel, so this counts raises alone: four picks on
  // a three-level perk leave 2 here.
  int upLevels = 0;
  void OnUpLevel() override { ++upLevels; }
};

// What define() copies into a perk record. The defaults give a generic card that may be dealt and
// has levels 0 to 2, so a plain card needs just an id and a weight.
struct Card {
  PerkID id;
  int weight;
  PerkCloudData::TypePerk type = PerkCloudData::TypePerk::Generic;
  std::string owner;
  bool canUse = true;
  bool oneShot = false;
  int levels = 3;
};

// Adds to the effect world two perk templates, a seeded shuffle and a list of reported perk names.
// Tests fill the tables through define(), legendary() or deck(), then Load() reads them into the
// manager's deck.
class PerkDealTest : public effect_test::EffectWorld {
 protected:
  PerkDealTest() {
    world.templates().add(eng::Template("Perk_Counting", [](eng::SceneObject& o) { o.addComponent<CountingPerk>(); }));
    world.templates().add(eng::Template("Perk_Legendary", [](eng::SceneObject& o) { o.addComponent<LegendaryPerk>(); }));
    // The generator is handed over by address and is a member of this fixture, so the destructor
    // has to take it back before the member dies.
    setFoundationShuffleRandom(&shuffle);
    UnitHooks::perkTotal = [this](const std::string& name) { reported.push_back(name); };
  }
  ~PerkDealTest() override { setFoundationShuffleRandom(nullptr); }

  // Stores the record in the battle table, which feeds the deck, or in the level table, which
  // holds the legendary perk and the hero passives. The returned pointer shares the stored record,
  // so a caller can still change it, as long as it does so before the manager reads it.
  std::shared_ptr<PerkCloudData> define(const Card& c, bool battle = true) {
    auto p = std::make_shared<PerkCloudData>();
    p->perkId = c.id;
    p->typePerk = c.type;
    p->Onwer = c.owner;
    p->CanUse = c.canUse;
    p->isPeakCanEarn = c.oneShot;
    p->LevelMax = c.levels;
    p->Weight = c.weight;
    p->Source = "Perk_Counting";
    // With 0.2 at the base and 0.05 a level, level 2 reads 0.2 + 2 x 0.05 = 0.3.
    p->ValueBase.FloatDatas.set(ParameterPerk::Ratio, 0.2f);
    p->ValueLevel.FloatDatas.set(ParameterPerk::Ratio, 0.05f);
    auto& table = battle ? VardelCloudSetting::Instance().perkBattleCloudDatas
                         : VardelCloudSetting::Instance().perkLevelCloudDatas;
    table.set(c.id, p);
    return p;
  }
  // Puts the single-level legendary perk in the level table. Passing zeros lets Load() own it
  // without moving a unit's numbers.
  void legendary(float damage, float hpShare) {
    auto p = define({PerkID::Legendary, 0, PerkCloudData::TypePerk::Generic, "", true, false, 1}, false);
    p->Source = "Perk_Legendary";
    // Drops the Ratio that define() has set, so the perk carries the two numbers below and nothing
    // else at its base.
    p->ValueBase = PerkDatas();
    p->ValueBase.FloatDatas.set(ParameterPerk::Damage, damage);
    p->ValueBase.FloatDatas.set(ParameterPerk::IncreasesRaio, hpShare);
  }
  // Generic cards of these weights, ids from BuffDmg on.
  void deck(std::vector<int> weights) {
    // The index is the id: deck({1, 3, 6}) gives BuffDmg 1, BuffSpeedAtk 3 and EarnGold 6. Records
    // from an earlier call stay in the table unless their id is set again.
    for (size_t i = 0; i < weights.size(); ++i) define({static_cast<PerkID>(i), weights[i]});
    perks->Load();
  }
  // Keeps the order of the deck's map, so comparisons with this list check the order as well as
  // the content.
  std::vector<PerkID> deckIds() const {
    std::vector<PerkID> ids;
    for (const auto& [id, d] : perks->perkCloudDatasInMap) ids.push_back(id);
    return ids;
  }

  eng::Random shuffle{99};
  std::vector<std::string> reported;
};

// Load() filters the battle table by kind, owner and CanUse, and keeps the order of definition:
// EarnGold comes last here although its id is just 2.
TEST_F(PerkDealTest, LoadDealsGenericPerksAndThoseOfTheBattlesHeroesAndTowersInTableOrder) {
  using T = PerkCloudData::TypePerk;
  legendary(0, 0);
  define({PerkID::BuffDmg, 10});
  define({PerkID::ArdenArmy, 8, T::Hero, "Arden"});
  define({PerkID::MoonFangCrit, 8, T::Hero, "MoonFang"});        // hero not in the battle
  define({PerkID::ArmyDodge, 8, T::Tower, "trooper"});
  define({PerkID::ElectricSlow, 8, T::Tower, "electric"});       // tower kind not in the deck
  define({PerkID::Storm, 7, T::Generic, "", false});             // may not be dealt
  define({PerkID::EarnGold, 6, T::Generic, "", true, true, 1});  // one-shot
  // The heroes and towers have to be set before Load(), which picks the owners' cards by them.
  perks->heroIDs = {HeroID::Arden};
  perks->tower = {TowerID::trooper, TowerID::archer, TowerID::wizard, TowerID::turret};
  perks->Load();

  EXPECT_EQ(deckIds(), (std::vector<PerkID>{PerkID::BuffDmg, PerkID::ArdenArmy, PerkID::ArmyDodge, PerkID::EarnGold}));
  // The total covers the dealt cards alone, 32. The three left out, with weights 8, 8 and 7, add
  // nothing to it.
  EXPECT_EQ(perks->totalWeight, 10 + 8 + 8 + 6);
  // The legendary perk is owned, of its own kind, and reported at every load.
  EXPECT_NE(dynamic_cast<LegendaryPerk*>(PerkManager::GetPerk(PerkID::Legendary)), nullptr);
  // Cards that merely enter the deck are not reported; owning a perk is what counts.
  EXPECT_EQ(reported, (std::vector<std::string>{"Legendary"}));
  EXPECT_EQ(data->DataTrackLevel.Perk, (std::vector<std::string>{"Legendary"}));
}

TEST_F(PerkDealTest, HeroesGetTheirPassivesBySavedLevelAndTheLegendaryBonusAtTwenty) {
  // At hero level 20 this means 0.1 bonus damage and a fifth more health: 200 + 0.2 x 200 = 240.
  legendary(0.1f, 0.2f);
  define({PerkID::ArdenRegen, 0, PerkCloudData::TypePerk::Hero, "Arden", true, false, 1}, false);
  define({PerkID::ArdenShield, 0, PerkCloudData::TypePerk::Hero, "Arden", true, false, 1}, false);
  auto hero = std::make_shared<HeroCloudData>();
  hero->Name = "Arden";
  // The order matters: at hero level 5 the first passive is owned and the second is not, and at
  // level 10 both are.
  hero->PassiveLvs = {PerkID::ArdenRegen, PerkID::ArdenShield};
  VardelCloudSetting::Instance().HeroesCloud.push_back(hero);
  BaseObject* unit = this->unit(200, false);
  // Leads the manager from a hero id to the unit that receives the legendary bonus.
  UnitHooks::heroUnit = [unit](HeroID id) { return id == HeroID::Arden ? unit : nullptr; };

  struct Case {
    int level;
    bool regen, shield;
    float bonusDmg, maxHp;
  } cases[] = {{4, false, false, 0, 200}, {5, true, false, 0, 200}, {10, true, true, 0, 200}, {20, true, true, 0.1f, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE("hero level " + std::to_string(c.level));
    // Without this a perk granted in an earlier case would still be found, and the checks below
    // would not show what this Load() granted.
    perks->pool.clear();
    unit->BonusDmg = 0;
    unit->Heath->bonusMaxHp = 0;
    // The saved level has to be in place before Load(), which decides by it.
    GameDatas::SetHeroLevel(HeroID::Arden, c.level);
    perks->heroIDs = {HeroID::Arden};
    perks->Load();
    EXPECT_EQ(PerkManager::GetPerk(PerkID::ArdenRegen) != nullptr, c.regen);
    EXPECT_EQ(PerkManager::GetPerk(PerkID::ArdenShield) != nullptr, c.shield);
    EXPECT_FLOAT_EQ(unit->BonusDmg, c.bonusDmg);
    EXPECT_FLOAT_EQ(unit->Heath->TotalMaxHp(), c.maxHp);
  }
}

TEST_F(PerkDealTest, TakingACardMakesThePerkAtLevelZeroAndLaterPicksRaiseItUpToItsLastLevel) {
  legendary(0, 0);
  deck({10, 10});
  // Load() has already reported the legendary perk, so both lists are emptied to count the picks
  // alone.
  reported.clear();
  data->DataTrackLevel.Perk.clear();

  perks->AddPerk(PerkID::BuffDmg);
  auto* perk = dynamic_cast<CountingPerk*>(PerkManager::GetPerk(PerkID::BuffDmg));
  ASSERT_NE(perk, nullptr);
  EXPECT_EQ(perk->gameObject().transform().parent(), &perks->transform());
  EXPECT_EQ(deckIds(), std::vector<PerkID>{PerkID::BuffSpeedAtk});  // no longer dealt

  // Level rule: base + per level x level; the enemy side reads nothing.
  struct Step {
    int level;
    float value;
  } steps[] = {{0, 0.2f}, {1, 0.25f}, {2, 0.3f}, {2, 0.3f}};  // the fourth pick is past the last level
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The first pick was made above, so step 0 checks that one and the loop adds the other three.
    if (i > 0) perks->AddPerk(PerkID::BuffDmg);
    EXPECT_EQ(perk->currentLevel, steps[i].level) << "pick " << i + 1;
    EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(0, PerkID::BuffDmg, ParameterPerk::Ratio), steps[i].value);
    EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(1, PerkID::BuffDmg, ParameterPerk::Ratio), 0);
  }
  // Four picks: one makes the perk, two raise it, and the last changes nothing.
  EXPECT_EQ(perk->upLevels, 2);
  // These two lookups give the raw numbers, whatever level the perk has reached.
  EXPECT_FLOAT_EQ(PerkManager::GetBasePerk(PerkID::BuffDmg, ParameterPerk::Ratio), 0.2f);
  EXPECT_FLOAT_EQ(PerkManager::GetLevelPerk(PerkID::BuffDmg, ParameterPerk::Ratio), 0.05f);
  // Every pick is reported, the stale one past the top too.
  EXPECT_EQ(reported, std::vector<std::string>(4, "BuffDmg"));
  EXPECT_EQ(data->DataTrackLevel.Perk, std::vector<std::string>(4, "BuffDmg"));
}

TEST_F(PerkDealTest, OneShotsAreMadeAnewEveryTimeAndMissingDefinitionsOrTemplatesAreHandled) {
  legendary(0, 0);
  define({PerkID::EarnGold, 6, PerkCloudData::TypePerk::Generic, "", true, true, 1});
  // Changes the stored record through the returned pointer, before Load() runs.
  define({PerkID::Storm, 7})->Source = "Perk_NoSuchTemplate";
  perks->Load();
  reported.clear();
  testing_support::LogCapture log;

  perks->AddPerk(PerkID::EarnGold);
  perks->AddPerk(PerkID::EarnGold);
  std::vector<CountingPerk*> made;
  // Perks are made as children of the manager, so this finds one-shots that the pool does not
  // hold. The legendary perk is of another class and is not counted.
  perks->gameObject().getComponentsInChildren(made);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(PerkManager::GetPerk(PerkID::EarnGold), nullptr);  // never owned
  EXPECT_TRUE(perks->perkCloudDatasInMap.contains(PerkID::EarnGold));

  perks->AddPerk(PerkID::FireTitan);  // no definition: nothing at all
  EXPECT_EQ(reported, (std::vector<std::string>{"EarnGold", "EarnGold"}));

  perks->AddPerk(PerkID::Storm);  // no template: a plain perk, so the lookups still work
  ASSERT_NE(PerkManager::GetPerk(PerkID::Storm), nullptr);
  // The value comes from the definition and not from the template, so the plain perk still reads
  // its base of 0.2.
  EXPECT_FLOAT_EQ(PerkManager::GetBuffPerk(0, PerkID::Storm, ParameterPerk::Ratio), 0.2f);
  // One error in total for the picks above, the two one-shots and the unknown id included.
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PerkDealTest, WeightedDealsDrawByWeightWithoutReplacementAndReplayUnderASeed) {
  legendary(0, 0);
  deck({1, 3, 6});
  // A fixed seed gives the same deals every run.
  world.random().setSeed(2024);
  std::vector<std::vector<PerkID>> first;
  for (int i = 0; i < 4; ++i) first.push_back(perks->GetRandomCards(2));
  world.random().setSeed(2024);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(perks->GetRandomCards(2), first[static_cast<size_t>(i)]);
  const PerkID a = PerkID::BuffSpeedAtk, b = PerkID::EarnGold;  // weights 3 and 6
  // These literals pin the exact draws: a change to the generator, or to how many numbers a deal
  // takes from it, changes them even if the odds stay right.
  EXPECT_EQ(first, (std::vector<std::vector<PerkID>>{{b, a}, {a, b}, {a, b}, {a, b}}));

  // The first card in proportion to the weights; the second among the rest.
  std::map<PerkID, int> firsts, secondAfterHeavy;
  constexpr int kDeals = 20000;
  int heavyFirst = 0;
  for (int i = 0; i < kDeals; ++i) {
    std::vector<PerkID> cards = perks->GetRandomCards(2);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_NE(cards[0], cards[1]);
    ++firsts[cards[0]];
    if (cards[0] == PerkID::EarnGold) {
      ++heavyFirst;
      ++secondAfterHeavy[cards[1]];
    }
  }
  // Shares of the total weight 10: 1, 3 and 6 tenths. Over 20000 deals the tolerance is more than
  // four standard deviations.
  EXPECT_NEAR(firsts[PerkID::BuffDmg] / double(kDeals), 0.1, 0.015);
  EXPECT_NEAR(firsts[PerkID::BuffSpeedAtk] / double(kDeals), 0.3, 0.015);
  EXPECT_NEAR(firsts[PerkID::EarnGold] / double(kDeals), 0.6, 0.015);
  // With the card of weight 6 gone, 1 + 3 remain, so the card of weight 3 comes second in 3 of 4
  // deals.
  EXPECT_NEAR(secondAfterHeavy[PerkID::BuffSpeedAtk] / double(heavyFirst), 0.75, 0.02);

  // More cards asked than the deck holds: the whole deck.
  std::vector<PerkID> all = perks->GetRandomCards(5);
  // The draw order is random, so the cards are sorted before the whole deck is compared.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<PerkID>{PerkID::BuffDmg, PerkID::BuffSpeedAtk, PerkID::EarnGold}));
}

TEST_F(PerkDealTest, WeightedDealsWithNothingToDrawWarnAndGiveNoCards) {
  legendary(0, 0);
  // The deck has cards here but a total weight of 0, which leaves nothing to draw by.
  deck({0, 0});
  testing_support::LogCapture log;
  EXPECT_TRUE(perks->GetRandomCards(3).empty());
  perks->perkCloudDatasInMap.clear();
  // The total is stored, so it has to be worked out again after the deck is changed by hand.
  perks->CalculateTotalWeight();
  EXPECT_TRUE(perks->GetRandomCards(3).empty());
  deck({5});
  EXPECT_TRUE(perks->GetRandomCards(0).empty());
  PerkManager::Deck none;
  EXPECT_EQ(perks->GetSingleRandomCard(none), PerkID::NONE);
  // Four warnings in total, as many as there were calls with nothing to give.
  EXPECT_EQ(log.warnings.size(), 4u);
}

TEST_F(PerkDealTest, WithNoPerkToLevelTheDealIsUniformAndFailsOnADeckSmallerThanTheDeal) {
  legendary(0, 0);  // owned from the start, but it has a single level
  // Lopsided on purpose: a deal by weight would favour the last card alone, so even shares show
  // that the weights are ignored.
  deck({0, 0, 0, 100});
  // The uniform deal is seeded here and not through the world's random numbers, which drive the
  // weighted draws.
  perks->SeedUniformDeal(5);
  std::vector<PerkID> first = perks->GetCardShowInSelect();
  perks->SeedUniformDeal(5);
  EXPECT_EQ(perks->GetCardShowInSelect(), first);

  std::map<PerkID, int> seen;
  constexpr int kDeals = 8000;
  for (int i = 0; i < kDeals; ++i)
    for (PerkID id : perks->GetCardShowInSelect()) ++seen[id];
  // Weights play no part: each of the four cards is in 3 deals of 4.
  for (PerkID id : deckIds()) EXPECT_NEAR(seen[id] / double(kDeals), 0.75, 0.02) << ExtensionMethods::ToStringCached(id);

  perks->AddPerk(PerkID::BuffDmg);
  perks->AddPerk(PerkID::BuffSpeedAtk);
  // Two raises take both perks from level 0 to 2, the last of their three levels. Owning them has
  // also cut the deck from four cards to two.
  for (int i = 0; i < 2; ++i) {
    perks->AddPerk(PerkID::BuffDmg);
    perks->AddPerk(PerkID::BuffSpeedAtk);
  }
  // Both owned perks at their last level: the uniform path, on a deck of 2.
  try {
    perks->GetCardShowInSelect();
    FAIL() << "a deck of 2 cannot give a deal of 3";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Dictionary must have at least 3 elements.");
  }
}

TEST_F(PerkDealTest, WithAPerkToLevelMostDealsOfferItFirstAndFourteenInAHundredDealWeightedCardsOnly) {
  legendary(0, 0);
  // Six cards less the two owned leave four, enough for a deal of three with or without an upgrade
  // in front.
  deck({10, 10, 10, 10, 10, 10});
  perks->AddPerk(PerkID::BuffDmg);
  perks->AddPerk(PerkID::BuffSpeedAtk);
  world.random().setSeed(77);
  int upgradeFirst = 0;
  std::map<PerkID, int> offered;
  constexpr int kDeals = 20000;
  for (int i = 0; i < kDeals; ++i) {
    std::vector<PerkID> cards = perks->GetCardShowInSelect();
    ASSERT_EQ(cards.size(), 3u);
    // Owned perks have left the deck, so an owned first card can only be an upgrade offer.
    const bool owned = PerkManager::GetPerk(cards[0]) != nullptr;
    upgradeFirst += owned;
    if (owned) ++offered[cards[0]];
    for (size_t k = 1; k < cards.size(); ++k) ASSERT_EQ(PerkManager::GetPerk(cards[k]), nullptr);
  }
  // The tolerance is about four standard deviations for 20000 deals at 0.86.
  EXPECT_NEAR(upgradeFirst / double(kDeals), 0.86, 0.01);
  // The owned perk offered is either, evenly.
  EXPECT_NEAR(offered[PerkID::BuffDmg] / double(upgradeFirst), 0.5, 0.02);
}

}  // namespace
