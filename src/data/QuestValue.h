#pragma once

// The shared quest counters, kept in the store. Every quest of a counting
// kind reads the same counter.
class QuestValue {
 public:
  // Gems and quest points earned ("CountEarnGemQuest").
  static int countEarnGemQuest();
  static void countEarnGemQuest(int value);
  // Battle items used ("CountUseItemQuest").
  static int countUseItem();
  static void countUseItem(int value);
  // Frontier stages won ("CountStageWinQuest").
  static int countStageWin();
  static void countStageWin(int value);
};
