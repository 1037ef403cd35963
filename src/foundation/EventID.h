/*
 * Defines the game-wide event identifiers from one list of name and number pairs, which the
 * enumeration macro takes whole. Numbers are written out, so adding or moving a line leaves the
 * other values unchanged. A new event needs a number not used before, and each line but the last
 * must end in a backslash to stay within the macro. None is 0, so a value-initialised EventID is
 * None.
 */
#pragma once
#include <cstdint>

#include "foundation/EnumReflection.h"

// The events of the game-wide bus. Numbers 37, 41 and 46 are retired.
#define EVENT_ID_MEMBERS(X)          \
  X(None, 0)                         \
  X(TowersUsedChanged, 1)            \
  X(HeroesUsedChanged, 2)            \
  X(HeroUnlocked, 3)                 \
  X(AbilityTowerUnlocked, 4)         \
  X(BadgesChanged, 5)                \
  X(PingGem, 6)                      \
  X(TowerUnlocked, 7)                \
  X(HeroUpgraded, 8)                 \
  X(HeroSkillLevelUpgraded, 9)       \
  X(CrystalChanged, 10)              \
  X(PingCrystal, 11)                 \
  X(WatchVideoShopChanged, 12)       \
  X(IndexAdsRewardChanged, 13)       \
  X(TimeAdsRewardChanged, 14)        \
  X(QuestItemChanged, 15)            \
  X(DayClaimDailyGiftChanged, 16)    \
  X(ServiceChanged, 17)              \
  X(ItemsUsedChanged, 18)            \
  X(PingBadges, 19)                  \
  X(PlayerNameChanged, 20)           \
  X(NationalChanged, 21)             \
  X(VIPLevelChanged, 22)             \
  X(GemChanged, 23)                  \
  X(ItemsQuantityChanged, 24)        \
  X(IntrinsicHeroUnlocked, 25)       \
  X(PetUnlocked, 26)                 \
  X(PetUpgraded, 27)                 \
  X(HeroEquipPetChanged, 28)         \
  X(WorldMapChanged, 29)             \
  X(BoardSaleChanged, 30)            \
  X(BattlePassPointChanged, 31)      \
  X(BattlePassLevelChanged, 32)      \
  X(BattlePassClaim, 33)             \
  X(AdsChanged, 34)                  \
  X(TowerInventoryChanged, 35)       \
  X(ItemFreeLoaded, 36)              \
  X(PlayerExpCurrentChanged, 38)     \
  X(VIPClaimed, 39)                  \
  X(EnemyEndRoad, 40)                \
  X(BoardBeginerChanged, 42)         \
  X(HeroEquipmentChanged, 43)        \
  X(GraphicChanged, 44)              \
  X(HeroSkinChanged, 45)             \
  X(QuestPointChanged, 47)
// The list is expanded here, so it must be defined above this line and can be dropped right after
// it. The underlying type is a signed 32-bit integer.
VARDEL_ENUM(EventID, int32_t, EVENT_ID_MEMBERS)
#undef EVENT_ID_MEMBERS
