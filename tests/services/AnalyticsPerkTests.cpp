// Every perk gained in a battle reaches analytics as an "Item" event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "support/LogCapture.h"
#include "units/UnitHooks.h"
#include "units/combat/PerkManager.h"

namespace {

using P = Analytics::Parameter;

TEST(AnalyticsPerks, EveryPerkGainedIsSentByNameAndNothingOnceTheAnalyticsObjectIsGone) {
  std::vector<std::pair<std::string, std::vector<P>>> sent;
  // The backend is static and refers to the local vector, so it has to be cleared before the test
  // returns.
  Analytics::SetBackend([&](std::string_view name, const std::vector<P>& p) { sent.emplace_back(std::string(name), p); });
  VardelCloudSetting::SetInstance(std::make_shared<VardelCloudSetting>());
  auto perk = std::make_shared<PerkCloudData>();
  perk->perkId = PerkID::BuffSpeedAtk;
  // The maximum of 3 leaves room for a third gain, so the silence at the end cannot come from a
  // perk that is already full.
  perk->LevelMax = 3;
  // AddPerk needs a definition in the settings; Storm gets none, which is why adding it sends
  // nothing.
  VardelCloudSetting::Instance().perkBattleCloudDatas.set(perk->perkId, perk);
  {
    testing_support::LogCapture log;  // the perk's template is none of this test's
    eng::World world;
    auto& analytics = world.createObject("Analytics").addComponent<Analytics>();
    auto& perks = world.createObject("PerkManager").addComponent<PerkManager>();
    world.step(0.02);
    perks.AddPerk(PerkID::BuffSpeedAtk);
    perks.AddPerk(PerkID::BuffSpeedAtk);  // a level up is a perk gained too
    perks.AddPerk(PerkID::Storm);         // no such perk: nothing gained
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& [name, parameters] : sent) {
      EXPECT_EQ(name, "Item");
      EXPECT_EQ(parameters, (std::vector<P>{{"Perks", "BuffSpeedAtk"}}));
    }
    // The object is gone after the next frame, and with it the perkTotal hook that carries gains
    // to analytics.
    world.destroy(&analytics.gameObject());
    world.step(0.02);
    EXPECT_FALSE(UnitHooks::perkTotal);
    perks.AddPerk(PerkID::BuffSpeedAtk);
    EXPECT_EQ(sent.size(), 2u);
  }
  // Hooks, backend and settings are static and would reach into the tests that run after this one.
  Analytics::SetBackend({});
  DataTrackLevel::onTrackingEnd = nullptr;
  UnitHooks::Clear();
  VardelCloudSetting::SetInstance(nullptr);
}

}  // namespace
