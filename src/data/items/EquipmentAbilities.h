#pragma once
#include <string>
#include <vector>

// The bonuses of a piece of hero equipment. Fractions (0.05 is 5 %), except
// decreaseTimeRevivalHero, which is in seconds.
struct EquipmentAbilities {
  float reduceDamageReceived = 0;
  float increaseSpeedMovement = 0;
  float increaseExpAfterBattle = 0;
  float increaseDamagePet = 0;
  float increaseHpPet = 0;
  float decreaseTimeRevivalHero = 0;
  float increaseRatioPreventDamageReceived = 0;
  float increaseRatioCrit = 0;
  float increasePecentageGoldFromKillEnemies = 0;
  float increaseRatioStun = 0;

  friend EquipmentAbilities operator+(const EquipmentAbilities& a, const EquipmentAbilities& b);

  // One line per bonus above 0, in field order: fractions shown as percents.
  std::vector<std::string> GetDescribes() const;
  // The lines, each followed by a line feed.
  std::string GetDescribesParagraph() const;
};
