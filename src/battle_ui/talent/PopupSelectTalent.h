#pragma once
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

class TalentItemElement;
namespace eng {
class World;
}

// The talent choice board: freezes the battle, deals three perk cards, lets
// the player take the first for free and a second for gems, re-deals for
// crystals (or once more for a rewarded ad before the first pick) and hands
// the taken perks to the perk manager when it closes.
class PopupSelectTalent : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupSelectTalent";
  static constexpr const char* kTitleIn = "in wave-tailent";
  static constexpr const char* kTitleOut = "out wave-tailent";
  static constexpr const char* kAdPlacement = "talent_refresh";

  eng::Handle<eng::Text> waveText;
  eng::Handle<eng::Text> priceRefreshText;
  eng::Handle<eng::SceneObject> buttons;         // shown before the first pick
  eng::Handle<eng::SceneObject> buttonContinue;  // shown once a card is taken
  eng::Handle<eng::SceneObject> buttonRefresh;
  eng::Handle<eng::SkeletonGraphic> TitleAnim;
  std::vector<eng::Handle<TalentItemElement>> items;  // the card slots, in screen order
  std::vector<eng::Handle<TalentItemElement>> itemsSelected;  // in the order taken
  int priceRefresh = 20;  // crystals per refresh
  int countRefresh = 0;
  eng::Handle<eng::Animator> anim;
  float timeScale = 1;

  // Registers the board's template with the popup catalogue.
  static void Register(eng::World& world);

  void LoadData() override;
  void Init();
  // A new deal into the card slots.
  void Setup();
  void SetWave(int wave, int maxWave);
  void SetStateItems();
  void SelectItem(TalentItemElement& item);
  void Refresh();
  void RefreshByAds();
  void Reload();
  void Continue();
  void OnHideComplete() override;
  bool selectAItem() const { return !itemsSelected.empty(); }
  // Card slots showing a card.
  int ShownCards() const;

 private:
  void OnAnimationDieComplete(const eng::AnimationEvent& e);
  eng::CallbackKey titleListener_{};
  bool listening_ = false;
};
