/*
 * Reads the theme records that dress a generated map, switches the ambient effects of its theme
 * and picks the template for a stage. MapVisualDatas turns JSON into records that are looked up by
 * MapType. MapEnvironment walks its Config and sets each theme's effect objects on or off, so a
 * call does not depend on which one ran before.
 */
#include "battle/MapVisual.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

namespace {

Color32 readColor(const Json& j, std::string_view source, std::string_view what) {
  Color32 c;
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // The channels are filled in order through pointers. With three values the alpha keeps its
    // default of 255, so [10, 20, 30] is opaque.
    uint8_t* ch[4] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i < j.size(); ++i) {
      // Read as 64 bits: a channel past the int range must not wrap into 0..255.
      if (!j[i].is_number_integer() || j[i].get<int64_t>() < 0 || j[i].get<int64_t>() > 255) {
        eng::log::error("{}: colour \"{}\" has a channel outside 0..255; using white", source, what);
        // Returns a fresh white instead of c, which may already hold some of the channels.
        return Color32{};
      }
      *ch[i] = static_cast<uint8_t>(j[i].get<int64_t>());
    }
    return c;
  }
  eng::log::error("{}: colour \"{}\" is not [r, g, b, a]; using white", source, what);
  return c;
}

}  // namespace

const MapVisual* MapVisualDatas::GetBackGroundSpawn(::MapType mapType) const {
  // The result points into MapVisuals, so it holds until that list changes. If a theme appears
  // twice, the earlier record wins.
  for (const MapVisual& v : MapVisuals)
    if (v.MapType == mapType) return &v;
  return nullptr;
}

MapVisualDatas MapVisualDatas::FromJson(const Json& j, std::string_view source) {
  MapVisualDatas out;
  // The root may be the bare list or an object that holds it under "MapVisuals".
  const Json* list = j.is_object() && j.contains("MapVisuals") ? &j["MapVisuals"] : &j;
  if (!list->is_array()) {
    eng::log::error("{}: \"MapVisuals\" is not a list", source);
    return out;
  }
  for (const Json& e : *list) {
    if (!e.is_object() || !e.contains("MapType") || !e["MapType"].is_string()) {
      eng::log::error("{}: a theme record without a \"MapType\" name; skipped", source);
      continue;
    }
    MapVisual v;
    try {
      v.MapType = ExtensionMethods::ToEnum<::MapType>(e["MapType"].get<std::string>());
    } catch (const std::exception&) {
      eng::log::error("{}: unknown theme \"{}\"; skipped", source, e["MapType"].get<std::string>());
      continue;
    }
    // A missing or non-string sprite name leaves the field empty without a log line, and a missing
    // colour stays white.
    if (e.contains("BackGround") && e["BackGround"].is_string()) v.BackGround = e["BackGround"].get<std::string>();
    if (e.contains("BuildTower") && e["BuildTower"].is_string()) v.BuildTower = e["BuildTower"].get<std::string>();
    if (e.contains("Road")) v.Road = readColor(e["Road"], source, "Road");
    if (e.contains("Line")) v.Line = readColor(e["Line"], source, "Line");
    out.MapVisuals.push_back(std::move(v));
  }
  return out;
}

MapVisualDatas MapVisualDatas::Load() {
  if (auto j = eng::assets().loadJson("MapVisualDatas")) return FromJson(*j, "MapVisualDatas");
  return {};
}

void DataEnvironment::UpdateRealtime(bool act) const {
  // Handles that no longer lead to an object are skipped.
  for (const auto& o : VFX_Realtime)
    if (o) o->setActive(act);
}

void DataEnvironment::UpdateHardWave(bool act) const {
  for (const auto& o : VFX_HardWave)
    if (o) o->setActive(act);
}

void MapEnvironment::StartEnvironment(::MapType map) {
  // Each pass also switches off the other themes and the last-wave set. A theme without an entry
  // in Config therefore leaves everything off.
  for (const auto& [type, env] : Config) {
    env.UpdateHardWave(false);
    env.UpdateRealtime(type == map);
  }
}

void MapEnvironment::StartEnvironmentHard(::MapType map) {
  for (const auto& [type, env] : Config) {
    env.UpdateHardWave(type == map);
    env.UpdateRealtime(false);
  }
}

const eng::Template* MapDatas::GetMapTemplate(int stage) const {
  const std::string& name =
      stage >= 1 && stage <= static_cast<int>(Maps.size()) ? Maps[static_cast<size_t>(stage - 1)] : MapCreator;
  const eng::Template* t = eng::world().templates().find(name);
  if (!t) eng::log::error("Map template \"{}\" for stage {} is not registered", name, stage);
  return t;
}
