/*
 * Keeps ready-made sprite tags as shared strings, to be placed inside label text wherever a
 * picture should appear.
 */
#pragma once
#include <string>

// Inline sprite tags of the label component, one per picture of its sheet.
struct TextIcon {
  // The quoted name inside the tag selects the picture, while the field name matters only to the
  // code. The two can differ, so a renamed picture needs its tag changed here, and renaming a
  // field changes nothing on screen.
  static inline const std::string gem = "<sprite name=\"gem\">";
  static inline const std::string crystal = "<sprite name=\"crystal\">";
  static inline const std::string gemLarge = "<sprite name=\"gemLarge\">";
  static inline const std::string crystalLarge = "<sprite name=\"crystalLarge\">";
  static inline const std::string star = "<sprite name=\"star\">";
  static inline const std::string upgradePoint = "<sprite name=\"upgrade_point\">";
  static inline const std::string battlePassPoint = "<sprite name=\"battlePassPoint\">";
  static inline const std::string oclock = "<sprite name=\"oclock\">";
  static inline const std::string gold = "<sprite name=\"gold\">";
  static inline const std::string vipPoint = "<sprite name=\"vipPoint\">";
  static inline const std::string person = "<sprite name=\"person\">";
  // One such difference: this tag asks for the picture "heal".
  static inline const std::string hp = "<sprite name=\"heal\">";
  static inline const std::string range = "<sprite name=\"range\">";
  static inline const std::string damage = "<sprite name=\"damage\">";
  static inline const std::string speedMove = "<sprite name=\"speedMove\">";
  static inline const std::string speedAttack = "<sprite name=\"speedAttack\">";
};
