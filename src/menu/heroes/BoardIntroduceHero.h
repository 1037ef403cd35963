#pragma once
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "menu/Board_UIs.h"

// A skill's picture, name and text on the hero introduction board.
class HeroSkillDescribe : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::Text> describeText;

  void Setup(const std::string& iconSprite, const std::string& title, const std::string& describe);
};

// An older board of the menu's board stack that introduces one hero: its
// name, main skill and intrinsic skills, and a way on to the hero board.
class BoardIntroduceHero : public eng::Component, public IBoard {
 public:
  static constexpr const char* kHeroBoard = "PopupHeroSetup";

  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> titleText;
  eng::Handle<HeroSkillDescribe> mainSkill;
  std::vector<eng::Handle<HeroSkillDescribe>> intrinsicSkills;
  HeroID heroID = HeroID::none;

  void Setup(HeroID heroID);
  // Closes this board and opens the hero board on the stored hero.
  void ViewHero();

  void OnBegin() override {}
  void OnClose() override {}
};
