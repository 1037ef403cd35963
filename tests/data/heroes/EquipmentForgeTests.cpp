// The forge's save: three pieces become one in a single write, so a process
// stopped at any step leaves the store with the three old pieces or the new
// one, never both and never neither.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "engine/core/Prefs.h"
#include "foundation/SavePrefs.h"
#include "foundation/FoundationServices.h"

namespace {

using Piece = HeroCloudData::Equipment;

class EquipmentForgeTest : public DataTest {
 protected:
  EquipmentForgeTest() {
    useRegistry(R"({"heroDatabases": [{"name": "Arden", "Name": "Arden", "heroID": "Arden", "levelMax": 30}],
                    "equipmentDatabases": [{"name": "armor", "equipmentID": "armor", "icon": "icon_equipment_armor"}]})");
  }
  ~EquipmentForgeTest() override { HeroCloudData::forgeStepHook = nullptr; }
  static std::shared_ptr<HeroCloudData> arden() { return ResourcesData::GetHeroDatabase(HeroID::Arden); }

  // Three rank-2 armours (keys 0, 1, 2; the first worn) and a ring (key 3).
  static void giveThreeArmours() {
    arden()->AddEquipment({EquipmentID::armor, 2, 7, true});
    arden()->AddEquipment({EquipmentID::armor, 2, 3, false});
    arden()->AddEquipment({EquipmentID::armor, 2, 1, true});
    arden()->AddEquipment({EquipmentID::ring, 1, 1, false});
  }

  // Runs the forge in a child process on a store in `dir`, which stops
  // (without any clean-up) at `stopAt` ("" runs to the end and saves as the
  // frame loop would). Returns the pieces the store holds afterwards.
  HeroEquipments forgeInChildStoppedAt(const std::string& stopAt) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vardel_forge_" + std::to_string(::getpid()) + "_" + stopAt);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const pid_t pid = ::fork();
    if (pid == 0) {
      eng::Prefs file;
      file.open(dir);
      setFoundationPrefs(&file);
      giveThreeArmours();
      file.commit();
      // The worst moment to be killed: just after the store wrote what it had.
      HeroCloudData::forgeStepHook = [&](const char* step) {
        if (stopAt == step) {
          file.commit();
          ::_exit(0);
        }
      };
      arden()->ForgeEquipment(0, 1, 2);
      file.commit();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    eng::Prefs reopened;
    reopened.open(dir);
    setFoundationPrefs(&reopened);
    HeroEquipments left = GameDatas::GetEquipmentHero(HeroID::Arden);
    setFoundationPrefs(&store);
    std::filesystem::remove_all(dir);
    return left;
  }
};

TEST_F(EquipmentForgeTest, TheFirstGoesUpARankKeepingKeyLevelAndWornFlagAndTheOtherTwoGo) {
  giveThreeArmours();
  auto& changed = listen(EventID::HeroEquipmentChanged);
  auto forged = arden()->ForgeEquipment(0, 2, 1);
  ASSERT_TRUE(forged);
  EXPECT_EQ(forged->first, 0);
  EXPECT_EQ(forged->second, (Piece{EquipmentID::armor, 3, 7, true}));
  HeroEquipments now = arden()->GetEquipments();
  EXPECT_EQ(now.size(), 2u);
  EXPECT_EQ(*now.tryGet(0), (Piece{EquipmentID::armor, 3, 7, true}));
  EXPECT_EQ(*now.tryGet(3), (Piece{EquipmentID::ring, 1, 1, false}));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(std::any_cast<HeroID>(changed[0]), HeroID::Arden);
}

TEST_F(EquipmentForgeTest, RefusesAnythingButThreeDistinctPiecesOfOneKindAndRankBelowTheTop) {
  giveThreeArmours();
  arden()->AddEquipment({EquipmentID::armor, 1, 1, false});  // key 4: another rank
  for (int i = 0; i < 3; ++i) arden()->AddEquipment({EquipmentID::armor, 5, 1, false});  // keys 5..7: the top rank
  const std::string before = SavePrefs::GetString("EquipmentsHeroArden", "");
  auto& changed = listen(EventID::HeroEquipmentChanged);
  struct Case {
    int a, b, c;
    const char* why;
  } cases[] = {{0, 1, 9, "a missing key"}, {0, 1, 1, "a repeated key"}, {0, 1, 3, "another kind"},
               {0, 1, 4, "another rank"},  {5, 6, 7, "the top rank"}};
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_FALSE(arden()->ForgeEquipment(c.a, c.b, c.c)) << c.why;
    EXPECT_EQ(errors.size(), 1u) << c.why;
  }
  EXPECT_EQ(SavePrefs::GetString("EquipmentsHeroArden", ""), before);
  EXPECT_TRUE(changed.empty());
}

TEST_F(EquipmentForgeTest, TheChangeIsPostedOnlyOnceTheNewPieceIsSaved) {
  giveThreeArmours();
  HeroEquipments seen;
  EventDispatcher::AddEvent(EventID::HeroEquipmentChanged, eng::CallbackKey::tag(this, 1),
                            [&](const EventParam&) { seen = GameDatas::GetEquipmentHero(HeroID::Arden); });
  ASSERT_TRUE(arden()->ForgeEquipment(0, 1, 2));
  EXPECT_EQ(seen.size(), 2u);
  ASSERT_TRUE(seen.tryGet(0));
  EXPECT_EQ(std::get<1>(*seen.tryGet(0)), 3);
}

TEST_F(EquipmentForgeTest, AProcessKilledAtAnyStepLeavesTheOldThreeOrTheNewOne) {
  const Piece old0{EquipmentID::armor, 2, 7, true}, old1{EquipmentID::armor, 2, 3, false},
      old2{EquipmentID::armor, 2, 1, true}, ring{EquipmentID::ring, 1, 1, false};
  HeroEquipments beforeSave = forgeInChildStoppedAt("forged");
  EXPECT_EQ(beforeSave.size(), 4u);
  EXPECT_EQ(*beforeSave.tryGet(0), old0);
  EXPECT_EQ(*beforeSave.tryGet(1), old1);
  EXPECT_EQ(*beforeSave.tryGet(2), old2);
  EXPECT_EQ(*beforeSave.tryGet(3), ring);

  for (const char* stop : {"saved", ""}) {
    HeroEquipments after = forgeInChildStoppedAt(stop);
    EXPECT_EQ(after.size(), 2u) << "stopped at '" << stop << "'";
    ASSERT_TRUE(after.tryGet(0)) << stop;
    EXPECT_EQ(*after.tryGet(0), (Piece{EquipmentID::armor, 3, 7, true})) << stop;
    EXPECT_FALSE(after.contains(1)) << stop;
    EXPECT_FALSE(after.contains(2)) << stop;
    EXPECT_EQ(*after.tryGet(3), ring) << stop;
  }
}

}  // namespace
