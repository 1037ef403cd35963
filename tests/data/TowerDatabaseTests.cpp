/*
 * Builds tower databases from small JSON texts and checks what they give back: stats by level,
 * ability-scaled stats, upgrade rules, texts and soldier templates. The tower helper feeds
 * TowerDatabase::Read, and the optional extra fields switch on what a single test needs. Skill
 * levels, badges and texts are shared state outside the database, so a test sets them before the
 * call that depends on them. The last test joins a database to a Tower_Data and follows it through
 * its level-ups.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/GameDatas.h"
#include "data/TowerDatabase.h"

namespace {

class TowerDatabaseTest : public DataTest {
 protected:
  // Levels told apart by their damage: tier t is t, branch-1 level a is 10 + a,
  // branch-2 level b is 20 + b.
  static std::shared_ptr<TowerDatabase> tower(const std::string& kind, const std::string& extra = "") {
    std::string levels = R"("dataNormals": [{"damage": 1, "range": 2, "price": 70}, {"damage": 2}, {"damage": 3}],
        "dataBranch1": [{"damage": 11}, {"damage": 12}, {"damage": 13}],
        "dataBranch2": [{"damage": 21}, {"damage": 22}, {"damage": 23, "range": 4}])";
    // The extra text is pasted straight after the levels, so it has to begin with its own comma.
    // An empty one leaves the JSON valid.
    Json j = Json::parse("{\"towerID\": \"" + kind + "\", " + levels + extra + "}");
    return TowerDatabase::Read(j, "test");
  }
  static float damageAt(const TowerDatabase& t, TowerLevel level) {
    // The cast gives null both for a missing level and for a record that is not TowerData. Both
    // then read as -1, which no authored damage equals.
    auto stats = std::dynamic_pointer_cast<TowerData>(t.GetData(level));
    return stats ? stats->damage : -1;
  }
};

TEST_F(TowerDatabaseTest, StatsByLevelTuple) {
  auto archer = tower("archer");
  ASSERT_NE(archer, nullptr);
  struct Case {
    TowerLevel level;
    float damage;
  };
  // For stats, tier 4 is addressed as {4, a, 0} or {4, 0, b}, with the level placed in the slot of
  // its branch. So {4, 2, 0} is the second level of branch 1, damage 12, and {4, 0, 3} the third
  // of branch 2, damage 23.
  for (Case c : {Case{{1, 0, 0}, 1}, Case{{2, 0, 0}, 2}, Case{{3, 0, 0}, 3}, Case{{4, 1, 0}, 11}, Case{{4, 2, 0}, 12},
                 Case{{4, 3, 0}, 13}, Case{{4, 0, 1}, 21}, Case{{4, 0, 3}, 23}})
    EXPECT_EQ(damageAt(*archer, c.level), c.damage) << c.level.ToKey();
  EXPECT_EQ(archer->GetData({2, 0, 0}), archer->dataNormals[1]);  // the authored record itself
  EXPECT_EQ(archer->price(), 70);
  // The argument picks a list: 0 the normal tiers and 2 the second branch, with three records
  // each. Index 3 names no list and counts as 0.
  EXPECT_EQ(archer->GetMaxNode(0), 3);
  EXPECT_EQ(archer->GetMaxNode(2), 3);
  EXPECT_EQ(archer->GetMaxNode(3), 0);
}

TEST_F(TowerDatabaseTest, LevelsTheTowerDoesNotHaveAreEmpty) {
  auto archer = tower("archer");
  // The cases go one past the end of both branches, below the first tier, to tier 4 with no branch
  // chosen, to a negative branch level, and past the last tier.
  for (TowerLevel level : {TowerLevel{4, 4, 0}, TowerLevel{3, 0, 4}, TowerLevel{0, 0, 0}, TowerLevel{-1, 0, 0},
                           TowerLevel{4, 0, 0}, TowerLevel{4, -1, 0}, TowerLevel{5, 0, 0}})
    EXPECT_EQ(archer->GetData(level), nullptr) << level.ToKey();
  // With one normal tier and no branch lists, a level that is well formed can still lack a record,
  // and the lookup must give null instead of indexing past the end.
  auto bare = TowerDatabase::Read(Json::parse(R"({"towerID": "archer", "dataNormals": [{"damage": 1}]})"), "test");
  EXPECT_EQ(bare->GetData({2, 0, 0}), nullptr);
  EXPECT_EQ(bare->GetData({4, 1, 0}), nullptr);
}

TEST_F(TowerDatabaseTest, EachKindReadsItsOwnDatabaseAndTheFridgeHasNone) {
  EXPECT_NE(std::dynamic_pointer_cast<TrooperDatabase>(tower("trooper")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<AlienDatabase>(tower("alien")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TowerTurretData>(tower("turret")->GetData({1, 0, 0})), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TowerIceData>(tower("ice")->GetData({4, 0, 2})), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TowerWizardData>(tower("wizard")->GetData({3, 0, 0})), nullptr);
  EXPECT_EQ(tower("fridge"), nullptr);
  EXPECT_EQ(tower("none"), nullptr);
  // The total covers all the reads above, so the five kinds that load must not add an error to the
  // two that return null.
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TowerDatabaseTest, GolemAbilitiesChangeACopy) {
  auto golem = tower("golem", R"(, "ratioRangeAbility2": 1.2, "ratioDamageAbility3": 1.5)");
  // The skill level is set on GameDatas after the database was read, so GetData has to look it up
  // at the time of the call. At level 3 both abilities apply: range 2 * 1.2 = 2.4 and damage 1 *
  // 1.5 = 1.5.
  GameDatas::SetTowerSkillLevel(TowerID::golem, 3);
  auto stats = std::dynamic_pointer_cast<TowerData>(golem->GetData({1, 0, 0}));
  EXPECT_FLOAT_EQ(stats->range, 2.4f);
  EXPECT_FLOAT_EQ(stats->damage, 1.5f);
  EXPECT_EQ(stats->price, 70);
  // The scaled stats must be a separate object. If the authored record were changed in place, a
  // second GetData would multiply the range again.
  EXPECT_NE(stats, golem->dataNormals[0]);
  EXPECT_EQ(std::dynamic_pointer_cast<TowerData>(golem->dataNormals[0])->range, 2);
  // Going down to level 2 drops the damage ratio but keeps the range ratio, which shows that the
  // result is worked out from the authored values and not from the previous copy.
  GameDatas::SetTowerSkillLevel(TowerID::golem, 2);
  stats = std::dynamic_pointer_cast<TowerData>(golem->GetData({1, 0, 0}));
  EXPECT_FLOAT_EQ(stats->range, 2.4f);
  EXPECT_FLOAT_EQ(stats->damage, 1);
  EXPECT_EQ(golem->GetData({4, 4, 0}), nullptr);
}

TEST_F(TowerDatabaseTest, ElectricFourthAbilityWidensTheRange) {
  // The value is a percentage to add, not a ratio: 4 * (1 + 25 / 100) = 5. The third level of
  // branch 2 is used because the helper gives it a range of 4.
  auto electric = tower("electric", R"(, "percentageRangeAbility4": 25)");
  GameDatas::SetTowerSkillLevel(TowerID::electric, 3);
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TowerData>(electric->GetData({4, 0, 3}))->range, 4);
  GameDatas::SetTowerSkillLevel(TowerID::electric, 4);
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TowerData>(electric->GetData({4, 0, 3}))->range, 5);
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TowerData>(electric->dataBranch2[2])->range, 4);
}

TEST_F(TowerDatabaseTest, AbilityPurchasesFollowUnlockBadgesAndOrder) {
  auto golem = tower("golem", R"(, "priceUpgradeAbilities": [10, 20, 30, 40])");
  // 100 badges exceed the highest price of 40, so the refusal that follows can only come from the
  // lock.
  GameDatas::Badges(100);
  EXPECT_FALSE(golem->canUpgradeSkill());  // locked
  // The listener has to be in place before Unlock, or the event would be missed. The reference
  // stays bound to the list that later events are added to.
  std::vector<std::any>& unlocked = listen(EventID::TowerUnlocked);
  golem->Unlock();
  EXPECT_TRUE(golem->unlocked());
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(std::any_cast<TowerID>(unlocked[0]), TowerID::golem);
  // At skill level 1 the next ability is the second, so its price is entry 1 of the list, 20. That
  // is why 19 badges fail and 20 are enough.
  golem->skillLevel(1);
  GameDatas::Badges(19);
  EXPECT_FALSE(golem->canUpgradeSkill());
  GameDatas::Badges(20);
  EXPECT_TRUE(golem->canUpgradeSkill());
  golem->UpgradeSkillLevel();
  golem->UpgradeSkillLevel();
  EXPECT_EQ(golem->skillLevel(), 3);
  EXPECT_TRUE(golem->IsUnlockedSkill(3));
  EXPECT_FALSE(golem->IsUnlockedSkill(4));
  // 1000 badges cover the fourth price of 40, which rules out cost as the reason for the refusal.
  GameDatas::Badges(1000);
  EXPECT_FALSE(golem->canUpgradeSkill());  // the fourth is sold but not announced
  // unlockAwake makes the tower count as unlocked without a call to Unlock. At skill level 1 the
  // price wanted is entry 1, and the list ends at entry 0.
  auto cheap = tower("archer", R"(, "unlockAwake": true, "priceUpgradeAbilities": [10])");
  cheap->skillLevel(1);
  EXPECT_TRUE(cheap->unlocked());
  EXPECT_FALSE(cheap->canUpgradeSkill());  // no price for it
}

TEST_F(TowerDatabaseTest, TextsByTheirKeys) {
  useTexts(
      "tower_name_archer\tArcher\n"
      "tower_describe_level_(4,0,2)_archer\tVolley\n"
      "ability_name_2_tower_archer\tSharp\n"
      "ability_describe_3_tower_archer\tShoots {0}% faster\n"
      "ability_describe_2_tower_golem\tReach +{0}%\n"
      "ability_describe_1_tower_golem\tStone {0}\n"
      "ability_describe_4_tower_turret\tRockets {0}\n"
      "ability_describe_1_tower_wizard\t{0}% for {1} over {2}s\n");
  // The ratio is shown as the gain over 1: (1.25 - 1) * 100 = 25.
  auto archer = tower("archer", R"(, "ratioXSpeedAbility3": 1.25, "branchLastSounds": ["pick", "x"])");
  EXPECT_EQ(archer->towerName(), "Archer");
  EXPECT_EQ(archer->GetDescribe({4, 0, 2}), "Volley");
  EXPECT_EQ(archer->GetAbilityName(2), "Sharp");
  EXPECT_EQ(archer->GetAbilityDescribe(3), "Shoots 25% faster");
  // Ability numbers run from 1 to 4, and a number on either side gives an empty text.
  EXPECT_EQ(archer->GetAbilityDescribe(0), "");
  EXPECT_EQ(archer->GetAbilityDescribe(5), "");
  // The sound is the first entry of branchLastSounds, and a tower without that list gives an empty
  // name.
  EXPECT_EQ(archer->sound(), "pick");
  EXPECT_EQ(tower("archer")->sound(), "");
  auto golem = tower("golem", R"(, "ratioRangeAbility2": 1.2)");
  EXPECT_EQ(golem->GetAbilityDescribe(2), "Reach +20%");
  EXPECT_EQ(golem->GetAbilityDescribe(1), "Stone {0}");  // as written
  EXPECT_EQ(tower("turret")->GetAbilityDescribe(4), "Rockets {0}");
  // The placeholders are filled in the order percentage, damage, time. Whole numbers print without
  // decimals, while 40.5 keeps its fraction.
  EXPECT_EQ(tower("wizard", R"(, "percentageAbility1": 15, "damageAbility1": 40.5, "timeAbility1": 3)")
                ->GetAbilityDescribe(1),
            "15% for 40.5 over 3s");
}

TEST_F(TowerDatabaseTest, SoldierTemplatesByTierBranchAndLevel) {
  auto trooper = std::dynamic_pointer_cast<TrooperDatabase>(tower("trooper", R"(,
      "soldierSourceNormals": ["n1", "n2", "n3"], "soldierSourceBranch1": ["a1", "a2", "a3"],
      "soldierSourceBranch2": ["b1", "b2", "b3"])"));
  // Templates read the tuple differently from GetData: in tier 4 the second number is the branch
  // and the third the level within it. So {4, 1, 3} is the third of branch 1, "a3", and {4, 2, 1}
  // the first of branch 2, "b1". A third branch or a fourth level gives an empty name.
  EXPECT_EQ(trooper->GetSoldierSource({2, 0, 0}), "n2");
  EXPECT_EQ(trooper->GetSoldierSource({4, 1, 3}), "a3");
  EXPECT_EQ(trooper->GetSoldierSource({4, 2, 1}), "b1");
  EXPECT_EQ(trooper->GetSoldierSource({4, 3, 1}), "");
  EXPECT_EQ(trooper->GetSoldierSource({4, 1, 4}), "");
}

TEST_F(TowerDatabaseTest, BuiltTowerFollowsItsLevels) {
  auto archer = tower("archer");
  Tower_Data built;
  built.database = archer;
  std::vector<std::string> heard;
  // The callback is set before Init because Init itself reports the first level, (1,0,0).
  built.onLevelChanged = [&heard](TowerLevel l) { heard.push_back(l.ToKey()); };
  built.Init();
  EXPECT_EQ(std::dynamic_pointer_cast<TowerData>(built.currentData)->damage, 1);
  // The built tower holds its own copy of the stats, so changes to it cannot reach the shared
  // database.
  EXPECT_NE(built.currentData, archer->dataNormals[0]);
  // From tier 1 the branch argument has no effect on the answer. It counts from tier 3, where
  // branch 2 leads to (4,2,1).
  EXPECT_EQ(built.GetNextLevel(1), (TowerLevel{2, 0, 0}));
  built.LevelUp();
  built.LevelUp();
  EXPECT_EQ(built.GetNextLevel(2), (TowerLevel{4, 2, 1}));
  // The branch has to be chosen before the level-up that leaves tier 3. Choosing it reports no
  // level change, so the list below holds four entries.
  built.SetBranch(1);
  built.LevelUp();
  EXPECT_EQ(built.Level(), (TowerLevel{4, 1, 1}));
  EXPECT_EQ(heard, (std::vector<std::string>{"(1,0,0)", "(2,0,0)", "(3,0,0)", "(4,1,1)"}));
}

}  // namespace
