// Placeholder bodies; the quest engineer replaces this file.
#include "data/QuestData.h"

QuestHooks& QuestData::hooks() {
  static QuestHooks h;
  return h;
}
float QuestData::progress() const { return 0; }
bool QuestData::claimed() const { return false; }
void QuestData::claimed(bool) const {}
bool QuestData::claimedByAds() const { return false; }
void QuestData::claimedByAds(bool) const {}
bool QuestData::canClaim() const { return false; }
bool QuestData::canClaimByAds() const { return false; }
bool QuestData::activate() const { return true; }
void QuestData::CheckQuest() const {}
DateTime QuestData::resetTime() const { return {}; }
void Quest3StarStageData::GetStage() {}
std::string Quest3StarStageData::describe() const { return {}; }
std::string QuestEarnGemData::describe() const { return {}; }
std::string QuestOwnHeroData::describe() const { return {}; }
std::string QuestOwnPetData::describe() const { return {}; }
std::string QuestUseItemData::describe() const { return {}; }
std::string QuestWinStageData::describe() const { return {}; }
