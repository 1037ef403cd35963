#include "services/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "units/UnitHooks.h"

namespace {
Analytics::Backend& backend() {
  static Analytics::Backend b;
  return b;
}
std::string decimal(int64_t v) { return std::to_string(v); }
}  // namespace

void Analytics::SetBackend(Backend b) { backend() = std::move(b); }

void Analytics::Log(std::string_view name, const std::vector<Parameter>& parameters) {
  if (auto& b = backend()) {
    b(name, parameters);
    return;
  }
  std::string text(name);
  for (const Parameter& p : parameters) {
    text += " " + p.name + "=";
    text += std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                         : decimal(std::get<int64_t>(p.value));
  }
  eng::log::info("Analytics: {}", text);
}

void Analytics::awake() {
  if (Analytics* other = instance_.get(); other && other != this && !other->isDestroying()) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance_ = this;
  eng::world().dontDestroyOnLoad(gameObject());
  DataTrackLevel::onTrackingEnd = &Analytics::TrackingTotalEndLevel;
  UnitHooks::perkTotal = [](const std::string& perk) { PerkTotal(perk); };
}

void Analytics::onDestroy() {
  if (instance_.get() != this) return;
  instance_.reset();
  UnitHooks::perkTotal = {};
}

void Analytics::LevelPlayStart(int level) { Log("level_Play_Choose", {{"level_Start", decimal(level)}}); }

void Analytics::LevelPassed(int level, int time_spent, int star) {
  Log("level_passed", {{"level", decimal(level)}, {"time_spent", decimal(time_spent)}, {"star", decimal(star)}});
}

void Analytics::LevelFailed(int level, std::string_view wave) {
  Log("level_failed", {{"level_failed", decimal(level) + "_" + std::string(wave)}});
}

void Analytics::LevelRestart(int level, std::string_view wave) {
  Log("level_restart", {{"level_restart", decimal(level)}, {"wave", std::string(wave)}});
}

void Analytics::LevelQuit(int level, int wave) {
  Log("level_quit", {{"level_quit", decimal(level)}, {"wave_quit", decimal(wave)}});
}

void Analytics::PerkTotal(std::string_view perk) { Log("Item", {{"Perks", std::string(perk)}}); }

void Analytics::TrackingTotalEndLevel(DataTrackLevel& data) {
  LevelDataEnd(data, "Total");
  LevelDataEnd(data, "");
}

void Analytics::LevelDataEnd(const DataTrackLevel& data, std::string_view state) {
  std::string prefix = state.empty() ? ExtensionMethods::ToStringCached(data.StateEnd) : std::string(state);
  std::vector<Parameter> p;
  p.push_back({prefix + "_State", prefix});
  p.push_back({prefix + "_waveEnd", int64_t{data.Wave}});
  p.push_back({prefix + "_hpEnd", int64_t{data.hp}});
  p.push_back({prefix + "_ForceCallWave", int64_t{data.ForceCallWave}});
  for (const auto& t : data.Towers) p.push_back({prefix + "_Towers", t});
  for (const auto& k : data.Perk) p.push_back({prefix + "_Perks", k});
  for (const auto& [hero, deaths] : data.heroDeck) {
    const std::string& name = ExtensionMethods::ToStringCached(hero);
    p.push_back({prefix + "_Heroes", name});
    for (int i = 0; i < deaths; ++i) p.push_back({prefix + "_Heroes_Death", name});
  }
  for (const auto& s : data.sellTowerVollum) p.push_back({prefix + "_sellTower", s});
  Log("level_" + decimal(data.level), p);
}

void Analytics::MoreGames(std::string_view name, std::string_view pos) {
  Log("moreGames", {{std::string(name), std::string(pos)}});
}
