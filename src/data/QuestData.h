#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/Gift.h"

#define QUEST_TYPE_MEMBERS(X) \
  X(none, -1)                 \
  X(daily, 0)                 \
  X(battle, 1)                \
  X(pets, 2)                  \
  X(heroes, 3)
VARDEL_ENUM(QuestType, int32_t, QUEST_TYPE_MEMBERS)
#undef QUEST_TYPE_MEMBERS

// A quest as the registry lists it: its kind measures progress (`current`)
// towards `max`. Authored as an object with "kind" (the class name below).
// Claiming, resets by date and the quest board join with the menu.
class QuestData : public DataAsset {
 public:
  QuestType questType = QuestType::none;
  std::vector<GiftPack> giftPacks;
  int max = 0;
  int duration = -1;  // reset period in days; -1 never resets

  virtual int current() const = 0;
  virtual void OnResetQuest() {}
  virtual void Read(ContentReader& r);

  // The quest an authored object describes; nullptr (logged) for an unknown
  // or missing kind.
  static std::shared_ptr<QuestData> Read(const Json& object, const std::string& source);
};

// Three stars on one stage at one difficulty.
class Quest3StarStageData : public QuestData {
 public:
  int stage = 0;
  GameLevel gameLevel = GameLevel::normal;
  int current() const override;
  void Read(ContentReader& r) override;
};

class QuestEarnGemData : public QuestData {
 public:
  int current() const override;
  void OnResetQuest() override;
};

class QuestOwnHeroData : public QuestData {
 public:
  int current() const override;
};

class QuestOwnPetData : public QuestData {
 public:
  int current() const override;
};

class QuestUseItemData : public QuestData {
 public:
  int current() const override;
  void OnResetQuest() override;
};

class QuestWinStageData : public QuestData {
 public:
  int current() const override;
  void OnResetQuest() override;
};
