/*
 * Runs the stage popup from opening to the start of a battle. LoadData reads the stage and finds
 * the parts, OnShowComplete fills in the stage, and both play buttons end in Launch, the ad one by
 * way of a reward callback. GameSetup carries the chosen stage, mode, level and bonus over to the
 * battle scene.
 */
#include "menu/stage/PopupSelectStage.h"

#include "battle_ui/EndBoards.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/BoardSettings.h"
#include "foundation/popups/NotificationManager.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupTower.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/loadout/HeroesDeck.h"
#include "menu/stage/MapInfomation.h"
#include "services/AdManager.h"
#include "services/Analytics.h"

void PopupSelectStage::LoadData() {
  const int* stage = DataAs<int>();
  // A popup opened without an int falls back to stage 1.
  _stage = stage ? *stage : 1;
  mapInfomation = gameObject().getComponentInChildren<MapInfomation>(true);
  heroEquipInventory = gameObject().getComponentInChildren<HeroEquipInventory>(true);
  heroEquipTable = gameObject().getComponentInChildren<HeroEquipTable>(true);
  if (eng::Text* t = verText.get()) t->setText(BoardSettingGraphic::VersionLine());
  if (HeroesDeck* deck = heroesDeck.get()) deck->Init();
  if (HeroesInventory* list = heroesInventory.get()) list->Init();
}

void PopupSelectStage::OnShowComplete() {
  Popup::OnShowComplete();
  // RewardTable and FillMask start no routine while inactive, so the stage is filled in once the
  // popup has been shown.
  SelectStage(_stage);
}

void PopupSelectStage::SelectStage(int stage) {
  GameSetup::stageSelect(stage);
  GameSetup::gameMode = GameMode::normal;
  if (MapInfomation* info = mapInfomation.get()) info->Setup(stage);
}

bool PopupSelectStage::CheckStageHasMap() {
  // Looks at the stage held in GameSetup, so SelectStage must have stored it before.
  if (EndBoards::StageHasMap(GameSetup::stageSelect())) return true;
  // Stages are listed before their battles are made.
  NotificationManager::PushNotice("Comming soon!");
  return false;
}

void PopupSelectStage::Launch(int bonus) {
  MapInfomation* info = mapInfomation.get();
  MapLevelItem* item = info ? info->levelItem.get() : nullptr;
  // With a locked or missing selection nothing starts; the first open difficulty is selected
  // instead and the player has to press again.
  if (!item || !item->open) {
    if (info) info->SelectLevelHighest();
    return;
  }
  if (!CheckStageHasMap()) return;
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("PopupSelectStage: no scene loader to start the battle with");
    return;
  }
  // Written only after the checks have passed and before the scene load is requested. A missing
  // map or loader thus leaves the popup open and the bonus unchanged.
  GameSetup::gameMode = GameMode::normal;
  GameSetup::gameLevel = item->gameLevel;
  GameSetup::bonus = bonus;
  loader->LoadScene(LoadingManager::kSceneBattle);
  Analytics::LevelPlayStart(GameSetup::stageSelect());
  HidePopup();
}

void PopupSelectStage::OnClickPlay() { Launch(0); }

void PopupSelectStage::OnCLickPlayEz() {
  // No ad for a battle that cannot start.
  if (!CheckStageHasMap()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    eng::log::error("PopupSelectStage: no ad service in the scene; the bonus start is refused");
    NotificationManager::PushNotice(FormatText(language::LanguageManager::GetText("notice_adsNotReady"), "30"));
    return;
  }
  // The callback may come after the popup is gone. The handle then yields null and no battle is
  // launched, where a plain pointer would dangle.
  eng::Handle<PopupSelectStage> self(this);
  ads->ShowRewardEvent(
      [self] {
        // Launch repeats its own checks, as the selection may have changed since the button was
        // pressed.
        if (PopupSelectStage* p = self.get()) p->Launch(kAdBonus);
      },
      kAdPlacement);
}

void PopupSelectStage::OnClickTower() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupTower>();
}

void PopupSelectStage::OnClickFeedBack() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupFeedback>();
}

void PopupSelectStage::OnClickClose() { HidePopup(); }
