// A quest's saved state: its claim flags, its period and what its line says.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "data/GameSetup.h"
#include "data/QuestData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/JsonParse.h"
#include "foundation/LanguageManager.h"
#include "foundation/SavePrefs.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"

namespace {

// "ClaimedQuest" + "daily" + "QuestEarnGem1": the type's name and the asset's
// name joined without a separator.
std::string questKey(std::string_view prefix, const QuestData& quest) {
  // Two quests with the same type and name would share their saved state, and a renamed asset
  // starts with none.
  std::string key(prefix);
  key += ExtensionMethods::ToStringCached(quest.questType);
  key += quest.name;
  return key;
}

std::string claimedKey(const QuestData& q) { return questKey("ClaimedQuest", q); }
std::string claimedByAdsKey(const QuestData& q) { return questKey("ClaimedByAdsQuest", q); }
std::string targetKey(const QuestData& q) { return questKey("DateTimeTarget", q); }

// The local midnight that starts the next period, counted from now.
DateTime nextReset(int durationDays) { return DateTime::now().date().addDays(durationDays); }

void saveTarget(const QuestData& q, DateTime target) { SavePrefs::SetString(targetKey(q), JsonParse::ToJson(target)); }

// The saved reset time; a quest that has none yet gets one a period from
// today. A damaged entry reads as the zero date, which is due at once.
DateTime loadTarget(const QuestData& q) {
  std::string text = SavePrefs::GetString(targetKey(q), "");
  if (text.empty()) {
    DateTime target = nextReset(q.duration);
    // Saved at once, so the reset time stays fixed instead of moving on with each later call.
    saveTarget(q, target);
    return target;
  }
  std::optional<DateTime> target = JsonParse::TryFromJson<DateTime>(text);
  if (!target) {
    eng::log::warning("Quest {}: unreadable reset time \"{}\"; it resets now", q.name, text);
    return DateTime::minValue();
  }
  return *target;
}

// Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 characters stay whole.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
  });
  return text;
}

std::string text(std::string_view key) { return language::LanguageManager::GetText(key); }

}  // namespace

QuestHooks& QuestData::hooks() {
  static QuestHooks h;
  return h;
}

float QuestData::progress() const {
  // A target of 0 or less counts as reached, which also keeps the division below from dividing by
  // zero. Otherwise 3 of 12 gives 0.25, and a count past the target stays at 1.
  if (max <= 0) return 1.0f;
  return std::clamp(static_cast<float>(current()) / static_cast<float>(max), 0.0f, 1.0f);
}

bool QuestData::claimed() const { return SavePrefs::GetInt(claimedKey(*this), 0) == 1; }
void QuestData::claimed(bool value) const { SavePrefs::SetInt(claimedKey(*this), value ? 1 : 0); }
bool QuestData::claimedByAds() const { return SavePrefs::GetInt(claimedByAdsKey(*this), 0) == 1; }
void QuestData::claimedByAds(bool value) const { SavePrefs::SetInt(claimedByAdsKey(*this), value ? 1 : 0); }

bool QuestData::canClaim() const { return current() >= max && !claimed(); }

// The second claim opens only after the ordinary one is taken. An unset rewardReady hook counts as
// not ready.
bool QuestData::canClaimByAds() const {
  if (!claimed() || claimedByAds()) return false;
  const auto& ready = hooks().rewardReady;
  return ready && ready();
}

// True while the ordinary claim is still open, even if the target is not reached, or while the ad
// claim can be taken right now.
bool QuestData::activate() const { return !claimed() || (!claimedByAds() && canClaimByAds()); }

// Starts a new period once the saved reset time has passed; a duration of -1 means the quest does
// not reset. The new time is counted from today rather than from the old target, so a long absence
// causes one reset and not one per missed period.
void QuestData::CheckQuest() const {
  if (duration == -1) return;
  DateTime target = loadTarget(*this);
  if (!(target < DateTime::now())) return;
  saveTarget(*this, nextReset(duration));
  claimed(false);
  claimedByAds(false);
  // The counters the reset clears live in the store, not in the quest.
  const_cast<QuestData*>(this)->OnResetQuest();
}

// Can write to the save: loadTarget stores a target for a quest that has none. Quests that do not
// reset report the largest date.
DateTime QuestData::resetTime() const {
  if (duration == -1) return DateTime::maxValue();
  return loadTarget(*this);
}

// Derives the stage from the asset name, three quests to a stage: QuestData1 to QuestData3 give
// stage 1, QuestData4 gives 2. A name without the prefix, with anything after the number or with a
// number below 1 leaves stage as it was.
void Quest3StarStageData::GetStage() {
  constexpr std::string_view prefix = "QuestData";
  std::string_view rest(name);
  if (rest.substr(0, prefix.size()) != prefix) return;
  rest.remove_prefix(prefix.size());
  int number = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  if (ec != std::errc() || end != rest.data() + rest.size() || number < 1) return;
  stage = (number - 1) / 3 + 1;
}

std::string Quest3StarStageData::describe() const {
  return FormatText(text("describe_quest_3starStage"), stage, lowerAscii(GameLevelText::GetText(gameLevel)));
}
std::string QuestEarnGemData::describe() const {
  return FormatText(text("describe_quest_countEarnGem"), max, TextIcon::gem);
}
std::string QuestOwnHeroData::describe() const { return FormatText(text("describe_quest_countOwnHero"), max); }
std::string QuestOwnPetData::describe() const { return FormatText(text("describe_quest_countOwnPet"), max); }
std::string QuestUseItemData::describe() const { return FormatText(text("describe_quest_countUseItem"), max); }
std::string QuestWinStageData::describe() const { return FormatText(text("describe_quest_countWinStage"), max); }
