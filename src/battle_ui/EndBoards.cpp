#include "battle_ui/EndBoards.h"

#include "battle/BattleHooks.h"
#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"

namespace {

eng::Text& addLabel(const char* name, eng::Transform& parent, eng::Vec2 position) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta({700, 80});
  rt.setAnchoredPosition(position);
  return o.addComponent<eng::Text>();
}

// A full-screen root with its canvas group and board, and the panel that the
// show and hide animations move.
template <class T>
T& buildBoard(eng::SceneObject& o) {
  eng::rectTransformOf(o).stretchToParent();
  o.addComponent<eng::CanvasGroup>();
  T& board = o.addComponent<T>();
  eng::SceneObject& panel = eng::createUiObject("Panel", &o.transform());
  eng::rectTransformOf(panel).setSizeDelta({800, 600});
  board._popupPanel = eng::rectTransformOf(panel);
  board.stageText = addLabel("Stage", panel.transform(), {0, 200});
  return board;
}

void buildDefeat(eng::SceneObject& o) {
  PopupDefeat& board = buildBoard<PopupDefeat>(o);
  board.tipText = addLabel("Tip", board._popupPanel->transform(), {0, 0});
}

void buildVictory(eng::SceneObject& o) { buildBoard<PopupVictory>(o); }

template <class T>
void show(std::any data) {
  PopupManager* manager = PopupManager::Instance();
  if (!manager) {
    eng::log::error("No popup manager to show the end board on.");
    return;
  }
  manager->ShowImmediately<T>(std::move(data));
}

void returnGifts(std::vector<eng::Handle<eng::SceneObject>>& gifts) {
  for (auto& g : gifts) SceneObjectExtension::Despawn(g);
  gifts.clear();
}

}  // namespace

void EndBoards::Install(eng::World& world) {
  world.templates().add(eng::Template("PopupDefeat", &buildDefeat, false));
  world.templates().add(eng::Template("PopupVictory", &buildVictory, false));
  PopupHolder::Register<PopupDefeat>("PopupDefeat");
  PopupHolder::Register<PopupVictory>("PopupVictory");
  BattleHooks::showDefeatBoard = &show<PopupDefeat>;
  BattleHooks::showVictoryBoard = &show<PopupVictory>;
}

std::string EndBoards::StageLine() {
  return GameLevelText::GetText(GameSetup::gameLevel) + " " +
         FormatText(language::LanguageManager::GetText("stage"), GameSetup::stageSelect()) + " ";
}

void EndBoards::LoadMenu() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("No scene loader to go back to the menu with.");
    return;
  }
  loader->LoadScene(LoadingManager::kSceneMenu);
}

void PopupDefeat::LoadData() {
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  ClearGift();
  eng::world().setTimeScale(0);
}

void PopupDefeat::OnShowComplete() {
  Popup::OnShowComplete();
  Setup();
  AudioManager::PlaySoundStatic("sound_defeat");
}

void PopupDefeat::Setup() {
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
  if (eng::Text* t = tipText.get())
    t->setText(language::LanguageManager::GetText(FormatText("tip_defeat_{0}", tipIndex)));
  tipIndex = tipIndex >= 4 ? 1 : tipIndex + 1;
}

void PopupDefeat::ClearGift() { returnGifts(_gifts); }

void PopupVictory::LoadData() {
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  eng::world().setTimeScale(1);
  returnGifts(_gifts);
  AudioManager::PlaySoundStatic("victory");
}

void PopupVictory::OnShowComplete() {
  Popup::OnShowComplete();
  GamePlay_Data* data = GamePlay_Data::Instance();
  star = data ? data->currentStar : 0;
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
}
