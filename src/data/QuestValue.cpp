/*
 * Keeps three quest counters directly in SavePrefs: a getter reads its key afresh, with 0 when
 * nothing is stored, and a setter overwrites the total rather than adding.
 */
#include "data/QuestValue.h"

#include "foundation/SavePrefs.h"

int QuestValue::countEarnGemQuest() { return SavePrefs::GetInt("CountEarnGemQuest", 0); }
void QuestValue::countEarnGemQuest(int value) { SavePrefs::SetInt("CountEarnGemQuest", value); }
int QuestValue::countUseItem() { return SavePrefs::GetInt("CountUseItemQuest", 0); }
void QuestValue::countUseItem(int value) { SavePrefs::SetInt("CountUseItemQuest", value); }
int QuestValue::countStageWin() { return SavePrefs::GetInt("CountStageWinQuest", 0); }
void QuestValue::countStageWin(int value) { SavePrefs::SetInt("CountStageWinQuest", value); }
