/*
 * Declares the enumerations that content records are keyed and classified by, each built from one
 * list of name and number pairs that is handed to VARDEL_ENUM and then undefined. ContentReader
 * looks values up among these members and refuses one that has no name, so a new id must be added
 * here before content can use it. The value for "nothing" is not uniform: it is 0 for heroes,
 * equipment and game modes, but -1 for towers, pets, enemies and perks, where 0 is a real member.
 * The remaining lists have no such value, so a zero there also means a real member, such as
 * hellfire or road.
 */
#pragma once
#include <cstdint>

#include "foundation/EnumReflection.h"

// Identifiers of content. The number is what the save and the lists keep; the
// name is what save keys, text keys and asset names are made of, so members
// are never renamed or renumbered once shipped.

#define HERO_ID_MEMBERS(X) \
  X(none, 0)               \
  X(Arden, 1)              \
  X(fariosArcher, 2)       \
  X(Arden_Tut, 3)          \
  X(RedDeath, 4)           \
  X(MoonFang, 5)           \
  X(MoonFangAds, 6)        \
  X(AhShi, 7)              \
  X(Crogi, 8)              \
  X(DarKight, 9)           \
  X(Nonja, 10)             \
  X(Gregron, 11)           \
  X(Pitcher, 12)           \
  X(TechMan, 13)           \
  X(Newturn, 14)           \
  X(RichMan, 15)           \
  X(Stickman, 16)
// The list macro is expanded here, at its use, so it must still be defined on this line and can be
// dropped only afterwards. X is applied to each pair in turn, which keeps a member's name and
// number together in one place. The members run from 0 to 16, so a hero id of 17 in a record names
// nothing: ContentReader::field logs it and the field keeps its default. A new hero takes an
// unused number. The id's text also ends the string that HeroGift::GetGiftType builds, so each
// hero gives a different gift type.
VARDEL_ENUM(HeroID, int32_t, HERO_ID_MEMBERS)
#undef HERO_ID_MEMBERS

#define TOWER_ID_MEMBERS(X) \
  X(none, -1)               \
  X(trooper, 0)             \
  X(archer, 1)              \
  X(wizard, 2)              \
  X(turret, 3)              \
  X(golem, 4)               \
  X(electric, 5)            \
  X(ice, 6)                 \
  X(alien, 7)               \
  X(fridge, 8)
VARDEL_ENUM(TowerID, int32_t, TOWER_ID_MEMBERS)
#undef TOWER_ID_MEMBERS

#define PET_ID_MEMBERS(X) \
  X(none, -1)             \
  X(angel, 0)             \
  X(servant, 1)           \
  X(bunny, 2)             \
  X(frozen, 3)            \
  X(flame, 4)             \
  X(bats, 5)              \
  X(boxer, 6)             \
  X(shaker, 7)            \
  X(ducky, 8)             \
  X(buddy, 9)             \
  X(gobest, 10)
VARDEL_ENUM(PetID, int32_t, PET_ID_MEMBERS)
#undef PET_ID_MEMBERS

// Battle items have no none member: a name that is no item cannot be parsed.
#define ITEM_ID_MEMBERS(X) \
  X(hellfire, 0)           \
  X(dynamicBox, 1)         \
  X(magicHand, 2)          \
  X(stuny, 3)              \
  X(energyBox, 4)          \
  X(item_quorn, 5)         \
  X(item_vesk, 6)
VARDEL_ENUM(ItemID, int32_t, ITEM_ID_MEMBERS)
#undef ITEM_ID_MEMBERS

#define EQUIPMENT_ID_MEMBERS(X) \
  X(none, 0)                    \
  X(armor, 1)                   \
  X(shoes, 2)                   \
  X(energyDrink, 3)             \
  X(chickenThighs, 4)           \
  X(greenVegetables, 5)         \
  X(clock, 6)                   \
  X(ring, 7)                    \
  X(skull, 8)                   \
  X(gold, 9)                    \
  X(stun, 10)
VARDEL_ENUM(EquipmentID, int32_t, EQUIPMENT_ID_MEMBERS)
#undef EQUIPMENT_ID_MEMBERS

// Enemy n is named "enemy" followed by n.
#define ENEMY_ID_MEMBERS(X) \
  X(none, -1) \
  X(enemy0, 0) \
  X(enemy1, 1) \
  X(enemy2, 2) \
  X(enemy3, 3) \
  X(enemy4, 4) \
  X(enemy5, 5) \
  X(enemy6, 6) \
  X(enemy7, 7) \
  X(enemy8, 8) \
  X(enemy9, 9) \
  X(enemy10, 10) \
  X(enemy11, 11) \
  X(enemy12, 12) \
  X(enemy13, 13) \
  X(enemy14, 14) \
  X(enemy15, 15) \
  X(enemy16, 16) \
  X(enemy17, 17) \
  X(enemy18, 18) \
  X(enemy19, 19) \
  X(enemy20, 20) \
  X(enemy21, 21) \
  X(enemy22, 22) \
  X(enemy23, 23) \
  X(enemy24, 24) \
  X(enemy25, 25) \
  X(enemy26, 26) \
  X(enemy27, 27) \
  X(enemy28, 28) \
  X(enemy29, 29) \
  X(enemy30, 30) \
  X(enemy31, 31) \
  X(enemy32, 32) \
  X(enemy33, 33) \
  X(enemy34, 34) \
  X(enemy35, 35) \
  X(enemy36, 36) \
  X(enemy37, 37) \
  X(enemy38, 38) \
  X(enemy39, 39) \
  X(enemy40, 40) \
  X(enemy41, 41) \
  X(enemy42, 42) \
  X(enemy43, 43) \
  X(enemy44, 44) \
  X(enemy45, 45) \
  X(enemy46, 46) \
  X(enemy47, 47) \
  X(enemy48, 48) \
  X(enemy49, 49) \
  X(enemy50, 50) \
  X(enemy51, 51) \
  X(enemy52, 52) \
  X(enemy53, 53) \
  X(enemy54, 54) \
  X(enemy55, 55) \
  X(enemy56, 56) \
  X(enemy57, 57) \
  X(enemy58, 58) \
  X(enemy59, 59) \
  X(enemy60, 60) \
  X(enemy61, 61) \
  X(enemy62, 62) \
  X(enemy63, 63) \
  X(enemy64, 64) \
  X(enemy65, 65) \
  X(enemy66, 66) \
  X(enemy67, 67) \
  X(enemy68, 68) \
  X(enemy69, 69) \
  X(enemy70, 70) \
  X(enemy71, 71) \
  X(enemy72, 72) \
  X(enemy73, 73) \
  X(enemy74, 74) \
  X(enemy75, 75) \
  X(enemy76, 76) \
  X(enemy77, 77) \
  X(enemy78, 78) \
  X(enemy79, 79) \
  X(enemy80, 80) \
  X(enemy81, 81) \
  X(enemy82, 82) \
  X(enemy83, 83) \
  X(enemy84, 84) \
  X(enemy85, 85) \
  X(enemy86, 86)
VARDEL_ENUM(EnemyID, int32_t, ENEMY_ID_MEMBERS)
#undef ENEMY_ID_MEMBERS

// The kind of road a walker uses; keys the map's path tables.
#define MOVEMENT_TYPE_MEMBERS(X) \
  X(road, 0)                     \
  X(air, 1)                      \
  X(sea, 2)                      \
  X(underground, 3)              \
  X(swamp, 4)                    \
  X(snow, 5)                     \
  X(underSea, 6)
VARDEL_ENUM(MovementType, int32_t, MOVEMENT_TYPE_MEMBERS)
#undef MOVEMENT_TYPE_MEMBERS

#define WAY_TYPE_MEMBERS(X) \
  X(normal, 0)              \
  X(special, 1)
VARDEL_ENUM(WayType, int32_t, WAY_TYPE_MEMBERS)
#undef WAY_TYPE_MEMBERS

// Battle difficulty; its name is part of the star keys ("StarsLevelhardStage5").
#define GAME_LEVEL_MEMBERS(X) \
  X(normal, 0)                \
  X(hard, 1)                  \
  X(veryHard, 2)
VARDEL_ENUM(GameLevel, int32_t, GAME_LEVEL_MEMBERS)
#undef GAME_LEVEL_MEMBERS

#define GAME_MODE_MEMBERS(X) \
  X(none, 0)                 \
  X(normal, 1)               \
  X(tournament, 2)           \
  X(arena, 3)
VARDEL_ENUM(GameMode, int32_t, GAME_MODE_MEMBERS)
#undef GAME_MODE_MEMBERS

// The buff a tower gives to the towers stacked below it.
#define TYPE_MERGE_BUFF_MEMBERS(X) \
  X(Range, 0)                      \
  X(Dmg, 1)                        \
  X(Speed, 2)                      \
  X(Crit, 3)
VARDEL_ENUM(TypeMergeBuff, int32_t, TYPE_MERGE_BUFF_MEMBERS)
#undef TYPE_MERGE_BUFF_MEMBERS

// Perks (talents); a perk's name is also the key of its description text.
#define PERK_ID_MEMBERS(X)         \
  X(NONE, -1)                      \
  X(BuffDmg, 0)                    \
  X(BuffSpeedAtk, 1)               \
  X(EarnGold, 2)                   \
  X(ArdenArmy, 3)                  \
  X(ArdenSkill, 4)                 \
  X(MoonFangFrozen, 5)             \
  X(MoonFangFaster, 6)             \
  X(MoonFangCrit, 7)               \
  X(MoonFangRanger, 8)             \
  X(RedDeathAura, 9)               \
  X(RedDeathFrantic, 10)           \
  X(StickmanTimeClone, 11)         \
  X(StickmanRevived, 12)           \
  X(ArcherStorm, 13)               \
  X(ArcherSupport, 14)             \
  X(FireTitan, 15)                 \
  X(RainChicken, 16)               \
  X(Storm, 17)                     \
  X(ArmyFaster, 18)                \
  X(ArmyDodge, 19)                 \
  X(FireDominates, 20)             \
  X(FireSuper, 21)                 \
  X(BombStun, 22)                  \
  X(BombRocket, 23)                \
  X(Legendary, 24)                 \
  X(ArdenRegen, 25)                \
  X(ArdenShield, 26)               \
  X(MoonFangEat, 27)               \
  X(MoonFang_SteelBeastFur, 28)    \
  X(RedDeath_BuffSpeedAtkAoe, 29)  \
  X(RedDeathBlow, 30)              \
  X(Stickman_ShadowArmy, 31)       \
  X(Stickman_HeavySmash, 32)       \
  X(ArcherCrit, 33)                \
  X(ArcherCrit2, 34)               \
  X(ArcherSpeedAtk, 35)            \
  X(ArcherStormArrow, 36)          \
  X(ArmyBigger, 37)                \
  X(ArmyBigger2, 38)               \
  X(ArmyRevive, 39)                \
  X(ArmyMaxUnit, 40)               \
  X(FireZone, 41)                  \
  X(FireZone2, 42)                 \
  X(FireExtraDmg, 43)              \
  X(FireSpeedAtk, 44)              \
  X(BombRange, 45)                 \
  X(BombRange2, 46)                \
  X(BombExtraDmg, 47)              \
  X(BombAtkStun, 48)               \
  X(ElectricRange, 49)             \
  X(ElectricRange2, 50)            \
  X(ElectricSlow, 51)              \
  X(ElectricBrokeArmor, 52)        \
  X(FridgeSlowStun, 53)            \
  X(FridgeExtraStun2, 54)          \
  X(FridgeBestFood, 55)            \
  X(FridgeSlowMoving, 56)          \
  X(ElectricMaximumAOE, 57)        \
  X(ElectricCrit, 58)              \
  X(BigIce, 59)                    \
  X(SnowMan, 60)
VARDEL_ENUM(PerkID, int32_t, PERK_ID_MEMBERS)
#undef PERK_ID_MEMBERS

// The keys of a perk's typed numbers. No NONE: a name that is no parameter
// cannot be parsed.
#define PARAMETER_PERK_MEMBERS(X) \
  X(Damage, 0)           \
  X(CritDamage, 1)       \
  X(SpeedAtk, 2)         \
  X(RangeAOE, 3)         \
  X(ReloadRate, 4)       \
  X(GapRate, 5)          \
  X(GoldEarn, 6)         \
  X(Quantity, 7)         \
  X(Targets, 8)          \
  X(HP, 9)               \
  X(RestoreHp, 10)       \
  X(RegenHp, 11)         \
  X(Ratio, 12)           \
  X(CDR, 13)             \
  X(DurationLife, 14)    \
  X(IncreasesRaio, 15)   \
  X(Size, 16)            \
  X(RatioDamge, 17)      \
  X(DurationEffect, 18)  \
  X(DamageSkill, 19)
VARDEL_ENUM(ParameterPerk, int32_t, PARAMETER_PERK_MEMBERS)
#undef PARAMETER_PERK_MEMBERS

// A unit's movement class, and the classes an attack may hit.
#define MOVING_TYPE_MEMBERS(X) \
  X(Walk, 0)         \
  X(UnderGround, 1)  \
  X(Fly, 2)
VARDEL_ENUM(MovingType, int32_t, MOVING_TYPE_MEMBERS)
#undef MOVING_TYPE_MEMBERS

// The two tournament ladders; the name keys the tournament counters.
#define TOURNAMENT_TYPE_MEMBERS(X) \
  X(normal, 0)                     \
  X(legend, 1)
VARDEL_ENUM(TournamentType, int32_t, TOURNAMENT_TYPE_MEMBERS)
#undef TOURNAMENT_TYPE_MEMBERS
