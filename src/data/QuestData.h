#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/Gift.h"
#include "foundation/DateTime.h"

#define QUEST_TYPE_MEMBERS(X) \
  X(none, -1)                 \
  X(daily, 0)                 \
  X(battle, 1)                \
  X(pets, 2)                  \
  X(heroes, 3)
VARDEL_ENUM(QuestType, int32_t, QUEST_TYPE_MEMBERS)
#undef QUEST_TYPE_MEMBERS

// What quests ask of the services above the data: whether a rewarded ad
// could be shown now, asked without any notice to the player. Installed at
// start; until then no ad is ready.
struct QuestHooks {
  std::function<bool()> rewardReady;
};

// A quest as the registry lists it: its kind measures progress (`current`)
// towards `max`. Authored as an object with "kind" (the class name below).
// Its claim flags and next reset time live in the store under
// "ClaimedQuest{type}{name}", "ClaimedByAdsQuest{type}{name}" and
// "DateTimeTarget{type}{name}"; periods run on the device's local clock.
class QuestData : public DataAsset {
 public:
  QuestType questType = QuestType::none;
  std::vector<GiftPack> giftPacks;
  int max = 0;
  int duration = -1;  // reset period in days; -1 never resets

  static QuestHooks& hooks();

  // The quest's line on the board, in the current language.
  virtual std::string describe() const = 0;
  virtual int current() const = 0;
  virtual void OnResetQuest() {}
  virtual void Read(ContentReader& r);

  // current / max, clamped to 0..1.
  float progress() const;
  bool claimed() const;
  void claimed(bool value) const;
  bool claimedByAds() const;
  void claimedByAds(bool value) const;
  // Reached and not yet claimed this period.
  bool canClaim() const;
  // Claimed, not yet claimed again by ad, and an ad is ready (asked quietly).
  bool canClaimByAds() const;
  // Listed on the board: not claimed, or claimable once more by ad.
  bool activate() const;
  // Starts a new period when the saved reset time has passed: clears both
  // claim flags and calls OnResetQuest. Never-resetting quests do nothing.
  void CheckQuest() const;
  // The saved next reset time (set on first read for a resetting quest);
  // DateTime::maxValue() for a quest that never resets.
  DateTime resetTime() const;

  // The quest an authored object describes; nullptr (logged) for an unknown
  // or missing kind.
  static std::shared_ptr<QuestData> Read(const Json& object, const std::string& source);
};

// Three stars on one stage at one difficulty.
class Quest3StarStageData : public QuestData {
 public:
  std::string describe() const override;
  int stage = 0;
  GameLevel gameLevel = GameLevel::normal;
  // Authoring: the stage from the asset's running number, three quests a
  // stage ("QuestData1".."QuestData3" are stage 1).
  void GetStage();
  int current() const override;
  void Read(ContentReader& r) override;
};

class QuestEarnGemData : public QuestData {
 public:
  std::string describe() const override;
  int current() const override;
  void OnResetQuest() override;
};

class QuestOwnHeroData : public QuestData {
 public:
  std::string describe() const override;
  int current() const override;
};

class QuestOwnPetData : public QuestData {
 public:
  std::string describe() const override;
  int current() const override;
};

class QuestUseItemData : public QuestData {
 public:
  std::string describe() const override;
  int current() const override;
  void OnResetQuest() override;
};

class QuestWinStageData : public QuestData {
 public:
  std::string describe() const override;
  int current() const override;
  void OnResetQuest() override;
};
