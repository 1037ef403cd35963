#include "battle_ui/EndBoards.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/MapCreatorData.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "data/ResourcesData.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "services/Analytics.h"

namespace pl = popup_layout;
using language::LanguageManager;

namespace {

constexpr const char* kRewardCell = "EndBoardRewardCell";
constexpr float kCellSpacing = 150;

// A reward cell: the gift's picture, its count below, the three-star mark at
// its corner.
void buildRewardCell(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({130, 130});
  o.addComponent<eng::Image>().setSprite("popup_panel_confirm");
  GiftPreviewNormal& cell = o.addComponent<GiftPreviewNormal>();
  eng::SceneObject& icon = eng::createUiObject("Icon", &o.transform());
  eng::rectTransformOf(icon).setSizeDelta({96, 96});
  cell.icon = icon.addComponent<eng::Image>();
  cell.countText = pl::label(o.transform(), "Count", {0, -52}, {130, 40}, 30);
  eng::SceneObject& mark = eng::createUiObject("Star", &o.transform());
  eng::RectTransform& rt = eng::rectTransformOf(mark);
  rt.setSizeDelta({44, 44});
  rt.setAnchoredPosition({50, 50});
  mark.addComponent<eng::Image>().setSprite("icon_star");
  cell.starObj = mark;
}

eng::SceneObject& node(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o;
}

eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                       eng::Vec2 size = {300, 96}) {
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(panel, name, sprite, pos, size, &text);
  if (text) text->gameObject().addComponent<LanguageText>().key = key;
  return b;
}

void buildDefeat(eng::SceneObject& o) {
  constexpr eng::Vec2 size{1000, 720};
  PopupDefeat& board = pl::root<PopupDefeat>(o, "popup_panel_settings", size);
  eng::Transform& panel = pl::panelOf(o);
  pl::keyLabel(panel, "Title", "defeat", {0, size.y / 2 - 63}, {900, 84}, 56, pl::kTitleColor);
  board.stageText = pl::label(panel, "Stage", {0, 220}, {900, 70}, 42);
  board.tipText = pl::label(panel, "Tip", {0, 120}, {900, 110}, 34);
  board.rewardItemParent = node(panel, "Rewards", {0, -40}, {900, 150});
  board.heroDatabase = HeroID::Stickman;
  keyButton(panel, "ButtonHome", "popup_button_blue", "home", {-320, -250}).onClick.add(&board, &PopupDefeat::Home);
  keyButton(panel, "ButtonPlayAgain", "popup_button_green", "play_again", {0, -250})
      .onClick.add(&board, &PopupDefeat::PlayAgain);
  keyButton(panel, "ButtonHero", "popup_button_blue", "view_hero", {320, -250})
      .onClick.add(&board, &PopupDefeat::ViewHero);
}

void buildVictory(eng::SceneObject& o) {
  constexpr eng::Vec2 size{1000, 720};
  PopupVictory& board = pl::root<PopupVictory>(o, "popup_panel_settings", size);
  eng::Transform& panel = pl::panelOf(o);
  pl::keyLabel(panel, "Title", "victory", {0, size.y / 2 - 63}, {900, 84}, 56, pl::kTitleColor);
  board.stageText = pl::label(panel, "Stage", {0, 220}, {900, 70}, 42);
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject& s = node(panel, "Star", {-160.0f + 160.0f * i, 100}, {130, 130});
    s.addComponent<eng::Image>().setSprite("icon_star");
    board.starObjs.push_back(s);
  }
  board.rewardItemParent = node(panel, "Rewards", {0, -60}, {900, 150});
  keyButton(panel, "ButtonHome", "popup_button_blue", "home", {-200, -250}).onClick.add(&board, &PopupVictory::Home);
  eng::Button& next = keyButton(panel, "ButtonContinue", "popup_button_green", "continue", {200, -250});
  next.onClick.add(&board, &PopupVictory::ClickContinue);
  board.BntContinue.push_back(next.gameObject());
}

template <class T>
void show(std::any data) {
  PopupManager* manager = PopupManager::Instance();
  if (!manager) {
    eng::log::error("No popup manager to show the board on.");
    return;
  }
  manager->ShowImmediately<T>(std::move(data));
}

void returnGifts(std::vector<eng::Handle<eng::SceneObject>>& gifts) {
  for (auto& g : gifts) SceneObjectExtension::Despawn(g);
  gifts.clear();
}

// A cell for `gift` under `parent`, placed after the `index` cells before it
// on a centred row of `total`.
void addCell(eng::SceneObject* parent, std::vector<eng::Handle<eng::SceneObject>>& cells,
             const std::shared_ptr<Gift>& gift, bool requireStar) {
  if (!parent) return;
  const eng::Template* source = eng::world().templates().find(kRewardCell);
  eng::RectTransform* rt = SceneObjectExtension::UISpawn(source, eng::Vec2{0, 0}, &parent->transform());
  if (!rt) {
    eng::log::error("No reward cell to show the gift \"{}\" in.", gift ? gift->name : std::string());
    return;
  }
  cells.push_back(rt->gameObject());
  if (auto* cell = rt->gameObject().getComponent<GiftPreviewNormal>()) cell->Setup(gift, requireStar);
  // Centred row, spread as cells are added.
  const float n = static_cast<float>(cells.size());
  for (size_t i = 0; i < cells.size(); ++i)
    if (eng::SceneObject* c = cells[i].get())
      eng::rectTransformOf(*c).setAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * kCellSpacing, 0});
}

void endRecord(StateEndLevel state) {
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.TrackingEnd(state);
}

std::string waveText() { return std::to_string(GamePlay_Data::WaveCurrent()); }

}  // namespace

std::string GiftPreviewNormal::GiftSprite(const Gift* g) {
  if (!g) return "icon_star";
  if (!g->templates.empty()) return g->templates;
  if (dynamic_cast<const GemGift*>(g) || dynamic_cast<const CrystalGift*>(g)) return "icon_gem";
  if (dynamic_cast<const BadgesGift*>(g)) return "icon_shield";
  return "icon_star";
}

void GiftPreviewNormal::Setup(std::shared_ptr<Gift> g, bool star) {
  gift = std::move(g);
  requireStar = star;
  if (eng::Image* i = icon.get()) i->setSprite(GiftSprite(gift.get()));
  if (eng::Text* t = countText.get()) t->setText(gift ? "x" + std::to_string(gift->count) : std::string());
  if (eng::SceneObject* s = starObj.get()) s->setActive(star);
}

void EndBoards::Install(eng::World& world) {
  if (!world.templates().find(kRewardCell)) world.templates().add(eng::Template(kRewardCell, &buildRewardCell, false));
  world.templates().add(eng::Template("PopupDefeat", &buildDefeat, false));
  world.templates().add(eng::Template("PopupVictory", &buildVictory, false));
  PopupHolder::Register<PopupDefeat>("PopupDefeat");
  PopupHolder::Register<PopupVictory>("PopupVictory");
  PopupSettingsGamePlay::Register(world);
  BattleHooks::showDefeatBoard = &show<PopupDefeat>;
  BattleHooks::showVictoryBoard = &show<PopupVictory>;
  HudHooks::showPauseBoard = &show<PopupSettingsGamePlay>;
}

const char* EndBoards::LevelKey(GameLevel level) {
  switch (level) {
    case GameLevel::normal: return "normal";
    case GameLevel::hard: return "hard";
    case GameLevel::veryHard: return "veryHard";
  }
  return "normal";
}

std::string EndBoards::StageLine() {
  return LanguageManager::GetText(LevelKey(GameSetup::gameLevel)) + " " +
         FormatText(LanguageManager::GetText("stage"), GameSetup::stageSelect()) + " ";
}

void EndBoards::LoadMenu() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("No scene loader to go back to the menu with.");
    return;
  }
  loader->LoadScene(LoadingManager::kSceneMenu);
}

void EndBoards::ReloadBattle() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("No scene loader to play the battle again with.");
    return;
  }
  loader->ReLoadScene();
}

bool EndBoards::StageHasMap(int stage) {
  return stage >= 1 && eng::assets().exists(MapCreatorData::AssetName(stage) + ".json");
}

// ---- defeat

void PopupDefeat::LoadData() {
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  ClearGift();
  eng::world().setTimeScale(0);
  MenuReturnState::AddAction(ShowStageType::Lose);
}

void PopupDefeat::OnShowComplete() {
  Popup::OnShowComplete();
  Setup();
  AudioManager::PlaySoundStatic("sound_defeat");
}

void PopupDefeat::Setup() {
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
  if (eng::Text* t = tipText.get()) t->setText(LanguageManager::GetText(FormatText("tip_defeat_{0}", tipIndex)));
  tipIndex = tipIndex >= 4 ? 1 : tipIndex + 1;
  startRoutine(RevealGifts());
}

eng::Routine PopupDefeat::RevealGifts() {
  co_await eng::waitRealSeconds(0.34);
  co_await eng::waitRealSeconds(0.3);
  std::shared_ptr<RewardsDefeat> rewards = ResourcesData::GetRewardsDefeats(GameSetup::stageSelect());
  if (!rewards) co_return;
  // Shown only: a lost battle credits nothing.
  for (const auto& gift : rewards->GetGifts()) {
    addCell(rewardItemParent.get(), _gifts, gift, false);
    co_await eng::waitRealSeconds(0.05);
  }
}

void PopupDefeat::ClearGift() { returnGifts(_gifts); }

void PopupDefeat::PlayAgain() {
  eng::world().setTimeScale(1);
  if (_callback) _callback();
  Analytics::LevelRestart(GameDatas::StageCurrent(), "Lose");
  endRecord(StateEndLevel::Lose);
  HidePopup();
  EndBoards::ReloadBattle();
}

void PopupDefeat::Home() {
  eng::world().setTimeScale(1);
  Analytics::LevelFailed(GameDatas::StageCurrent(), waveText());
  endRecord(StateEndLevel::Lose);
  if (_callback) _callback();
  HidePopup();
  EndBoards::LoadMenu();
}

void PopupDefeat::ViewHero() {
  MenuReturnState::AddAction("view_hero", std::string(ExtensionMethods::ToStringCached(heroDatabase)));
  Home();
}

void PopupDefeat::RewardX4() { Home(); }

// ---- victory

void PopupVictory::LoadData() {
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  eng::world().setTimeScale(1);
  MenuReturnState::AddAction("view_hero", std::any{});
  MenuReturnState::AddAction(ShowStageType::Win);
  returnGifts(_gifts);
  AudioManager::PlaySoundStatic("victory");
}

void PopupVictory::OnShowComplete() {
  Popup::OnShowComplete();
  GamePlay_Data* data = GamePlay_Data::Instance();
  star = data ? std::clamp(data->currentStar, 0, 3) : 0;
  const int before = data ? data->starsStoredBefore : 0;
  std::vector<std::shared_ptr<Gift>> gifts, oneTime;
  if (auto rewards = ResourcesData::GetRewardsVictory(GameSetup::stageSelect())) {
    gifts = rewards->GetGifts(GameSetup::gameLevel, star, false);
    oneTime = rewards->GetGiftsVictoriesOneTime(GameSetup::gameLevel);
  } else {
    eng::log::error("No victory rewards for stage {}; the win gives none.", GameSetup::stageSelect());
  }
  if (RewardsVictory::IsFirstThreeStars(before, star)) gifts.insert(gifts.end(), oneTime.begin(), oneTime.end());
  else oneTime.clear();
  for (const auto& gift : gifts)
    if (gift) gift->Use();
  Setup(star, std::move(gifts), std::move(oneTime));
  startRoutine(RevealStars(star));
  const bool offerContinue = GameSetup::stageSelect() != 2;
  for (auto& b : BntContinue)
    if (eng::SceneObject* o = b.get()) o->setActive(offerContinue);
}

void PopupVictory::Setup(int Star, std::vector<std::shared_ptr<Gift>> gifts,
                         std::vector<std::shared_ptr<Gift>> gift3Star) {
  star = Star;
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
  startRoutine(RevealGifts(std::move(gifts), std::move(gift3Star)));
}

eng::Routine PopupVictory::RevealStars(int stars) {
  starsShown = 0;
  for (auto& s : starObjs)
    if (eng::SceneObject* o = s.get()) o->setActive(false);
  co_await eng::waitRealSeconds(0.5);
  for (size_t i = 0; i < starObjs.size(); ++i) {
    const bool shown = static_cast<int>(i) < stars;
    if (eng::SceneObject* o = starObjs[i].get()) o->setActive(shown);
    if (!shown) continue;
    ++starsShown;
    AudioManager::PlaySoundStatic("star");
    co_await eng::waitRealSeconds(0.4);
  }
}

eng::Routine PopupVictory::RevealGifts(std::vector<std::shared_ptr<Gift>> gifts,
                                       std::vector<std::shared_ptr<Gift>> gift3Star) {
  co_await eng::waitRealSeconds(star * 0.5);
  for (const auto& gift : gifts) {
    const bool oneTime = std::find(gift3Star.begin(), gift3Star.end(), gift) != gift3Star.end();
    addCell(rewardItemParent.get(), _gifts, gift, oneTime);
  }
}

void PopupVictory::ClickContinue() {
  if (_callback) _callback();
  HidePopup();
  const int next = GameSetup::stageSelect() + 1;
  if (!EndBoards::StageHasMap(next)) {
    // No battle map past this one yet: home, with word of what is coming.
    NotificationManager::PushNotice("Comming soon!");
    EndBoards::LoadMenu();
    return;
  }
  GameSetup::stageSelect(next);
  if (GameSetup::IsFistStageInWorld(GameDatas::StageCurrent())) EndBoards::LoadMenu();
  else EndBoards::ReloadBattle();
}

void PopupVictory::Home() {
  if (_callback) _callback();
  HidePopup();
  EndBoards::LoadMenu();
}
