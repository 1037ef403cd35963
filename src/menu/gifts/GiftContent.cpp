/*
 * Turns the two authored JSON assets into lists of gift packs of a fixed length. Both loaders go
 * through readList, which finds the list with entries and reads each element with readPacks.
 * Faults are logged and filled in at the level where they are found: the whole document, one entry
 * or one pack. Callers can therefore index each step or day without checking, and each holds at
 * least one pack.
 */
#include "menu/gifts/GiftContent.h"

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "foundation/FoundationServices.h"

namespace gift_content {

namespace {

// The packs of `entry` that pay something; an unreadable entry, or one
// whose packs all pay nothing, gets the stand-in.
std::vector<GiftPack> readPacks(const Json& entry, const std::string& source) {
  std::vector<GiftPack> paying;
  ContentReader r(entry, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object; it gives {} gems instead", source, kFallbackGems);
    return {FallbackPack()};
  }
  for (GiftPack& pack : ReadGiftPacks(r, "giftPacks")) {
    if (pack.count <= 0) {
      eng::log::error("{}: a gift pack of count {} gives nothing; left out", source, pack.count);
      continue;
    }
    paying.push_back(std::move(pack));
  }
  if (paying.empty()) {
    eng::log::error("{}: no gift pack to give; it gives {} gems instead", source, kFallbackGems);
    paying.push_back(FallbackPack());
  }
  return paying;
}

// The list under `key` of an object, or nullptr (logged).
const Json* entries(const std::optional<Json>& json, const std::string& source, const char* key) {
  if (!json || !json->is_object()) {
    eng::log::error("{}: missing or not an object; every entry gives {} gems", source, kFallbackGems);
    return nullptr;
  }
  auto it = json->find(key);
  if (it == json->end() || !it->is_array()) {
    eng::log::error("{}: no \"{}\" list; every entry gives {} gems", source, key, kFallbackGems);
    return nullptr;
  }
  // Points into `json`, so it is valid only as long as the caller's document; readList uses it
  // within its own call.
  return &*it;
}

// `count` entries of the list under `key`, each read by readPacks; missing
// entries get the stand-in, extra ones are left out.
std::vector<std::vector<GiftPack>> readList(const std::optional<Json>& json, const std::string& source,
                                            const char* key, int count) {
  std::vector<std::vector<GiftPack>> out;
  const Json* list = entries(json, source, key);
  const size_t have = list ? list->size() : 0;
  if (list && have != static_cast<size_t>(count))
    eng::log::error("{}: \"{}\" holds {} entries, not {}", source, key, have, count);
  for (int i = 0; i < count; ++i) {
    // The label used in log lines, such as "AdsRewards.steps[0]", counted from 0 like the JSON
    // array.
    const std::string entry = source + "." + key + "[" + std::to_string(i) + "]";
    if (static_cast<size_t>(i) < have) out.push_back(readPacks((*list)[static_cast<size_t>(i)], entry));
    else out.push_back({FallbackPack()});
  }
  return out;
}

}  // namespace

// The gift counts 1 and the pack carries the amount.
GiftPack FallbackPack() {
  auto gem = std::make_shared<GemGift>();
  gem->name = "Gem";
  gem->count = 1;
  return GiftPack{gem, kFallbackGems};
}

std::vector<std::vector<GiftPack>> LadderFromJson(const std::optional<Json>& json, const std::string& source) {
  return readList(json, source, "steps", kLadderSteps);
}

std::vector<GiftPack> CalendarFromJson(const std::optional<Json>& json, const std::string& source) {
  std::vector<GiftPack> days;
  int i = 0;
  for (std::vector<GiftPack>& packs : readList(json, source, "days", kCalendarDays)) {
    ++i;
    // A day shows and pays one pack.
    if (packs.size() > 1)
      eng::log::error("{}.days[{}]: a day gives one gift pack; the first of {} is kept", source, i - 1, packs.size());
    // front() relies on readPacks and readList never giving an empty list.
    days.push_back(std::move(packs.front()));
  }
  return days;
}

std::vector<std::vector<GiftPack>> LoadLadder() {
  return LadderFromJson(foundationAssets().loadJson(kLadderAsset), kLadderAsset);
}

std::vector<GiftPack> LoadCalendar() {
  return CalendarFromJson(foundationAssets().loadJson(kCalendarAsset), kCalendarAsset);
}

}  // namespace gift_content
