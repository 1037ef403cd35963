#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/Gift.h"
#include "foundation/JsonParse.h"

// What the reward ladder and the daily calendar hand out, as authored in
// "AdsRewards" (three steps, each a list of gift packs) and "DailyGifts"
// (thirty days, one pack each). Every step and every day always has
// something to give: a missing, malformed or empty entry is logged and
// replaced by a small gem gift, so a bad file never leaves a step that
// cannot be claimed or a day that pays nothing.
namespace gift_content {

inline constexpr const char* kLadderAsset = "AdsRewards";
inline constexpr const char* kCalendarAsset = "DailyGifts";
inline constexpr int kLadderSteps = 3;
inline constexpr int kCalendarDays = 30;
inline constexpr int kFallbackGems = 10;

// The stand-in reward: kFallbackGems gems.
GiftPack FallbackPack();

// kLadderSteps lists of packs, step 1 first.
std::vector<std::vector<GiftPack>> LadderFromJson(const std::optional<Json>& json, const std::string& source);
// kCalendarDays packs, day 1 first.
std::vector<GiftPack> CalendarFromJson(const std::optional<Json>& json, const std::string& source);

// The packaged assets.
std::vector<std::vector<GiftPack>> LoadLadder();
std::vector<GiftPack> LoadCalendar();

}  // namespace gift_content
