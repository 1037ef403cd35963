#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class EquipmentPreview;
class HeroEquipmentInfomation;
class HeroEquipmentSmithy;

// The equipment tab: the selected hero's pieces, one card each; the
// information panel of the piece tapped (wear, take off, level up) and the
// forge.
class HeroEquipment : public eng::Component {
 public:
  const eng::Template* equipmentItemSource = nullptr;
  eng::Handle<eng::SceneObject> equipmentItemParent;
  eng::Handle<eng::SceneObject> noticeNoEquipment;
  eng::Handle<eng::SceneObject> buttonSmithy;
  eng::Handle<HeroEquipmentInfomation> equipmentInfomation;
  eng::Handle<HeroEquipmentSmithy> equipmentSmithy;
  eng::Handle<eng::SceneObject> noticeObj;  // the red dot on the forge button: three alike to forge
  eng::Handle<eng::Text> tMP_Text;          // "worn: n/7"
  std::vector<eng::Handle<eng::SceneObject>> equipmentObjs;
  std::map<int, eng::Handle<EquipmentPreview>> previews;  // piece key -> its card
  std::shared_ptr<HeroCloudData> database;
  int idShowing = -1;
  int columns = 5;
  float cellSize = 128;

  void start() override;
  void onDestroy() override;
  // Stores the hero and lists its pieces; the information panel closes when
  // another hero is set.
  void Setup(std::shared_ptr<HeroCloudData> hero);
  void ShowInfomationEquipment(int id);
  void ShowSmithy();
  // Some kind and rank below the top of which the hero holds three.
  static bool CanForge(const HeroCloudData& hero);

 private:
  void Generate();
  void OnHeroEquipmentChanged(const EventParam& p);
};

// One card of the tab's list.
class HeroEquipmentInventoryItem : public eng::Component {
 public:
  eng::Handle<EquipmentPreview> preview;

  void awake() override;
  void Select();
};
