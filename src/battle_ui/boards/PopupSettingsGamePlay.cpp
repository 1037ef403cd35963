#include "battle_ui/boards/PopupSettingsGamePlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/UnitCloudData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundComponents.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "services/Analytics.h"
#include "units/Setup_Data.h"

namespace pl = popup_layout;
using language::LanguageManager;

namespace {

constexpr const char* kRowTemplate = "PauseEnemyRow";
constexpr float kRowHeight = 120;

void buildRow(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({1000, kRowHeight - 8});
  o.addComponent<eng::Image>().setSprite("popup_panel_notice");
  CharacterInformation& row = o.addComponent<CharacterInformation>();
  eng::SceneObject& avatar = eng::createUiObject("Avatar", &o.transform());
  eng::RectTransform& art = eng::rectTransformOf(avatar);
  art.setSizeDelta({96, 96});
  art.setAnchoredPosition({-440, 0});
  row.avatar = avatar.addComponent<eng::Image>();
  eng::Transform& t = o.transform();
  row.nameText = pl::label(t, "Name", {-230, 28}, {300, 44}, 32, pl::kTitleColor, eng::TextAnchor::MiddleLeft);
  row.describeText = pl::label(t, "Describe", {-230, -22}, {300, 50}, 22, pl::kTextColor, eng::TextAnchor::MiddleLeft);
  row.damageText = pl::label(t, "Damage", {110, 0}, {110, 44}, 28);
  row.speedAttackText = pl::label(t, "Speed", {230, 0}, {110, 44}, 28);
  row.rangeText = pl::label(t, "Range", {340, 0}, {110, 44}, 28);
  row.hpText = pl::label(t, "Hp", {440, 0}, {110, 44}, 28);
}

eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos) {
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(panel, name, sprite, pos, {300, 88}, &text);
  if (text) text->gameObject().addComponent<LanguageText>().key = key;
  return b;
}

void build(eng::SceneObject& root) {
  constexpr eng::Vec2 size{1200, 900};
  PopupSettingsGamePlay& board = pl::root<PopupSettingsGamePlay>(root, "popup_panel_settings", size);
  eng::Transform& panel = pl::panelOf(root);
  board.titleText = pl::label(panel, "Title", {0, size.y / 2 - 63}, {1100, 84}, 50, pl::kTitleColor);

  pl::keyLabel(panel, "SoundName", "sound", {-420, 300}, {200, 60}, 36);
  eng::Slider& sound = pl::slider(panel, "SliderSound", {-130, 300}, {300, 28});
  sound.gameObject().addComponent<SoundVolumeCatcher>();
  board.soundSlider = sound;
  pl::keyLabel(panel, "MusicName", "music", {140, 300}, {200, 60}, 36);
  eng::Slider& music = pl::slider(panel, "SliderMusic", {420, 300}, {300, 28});
  music.gameObject().addComponent<MusicVolumeCatcher>();
  board.musicSlider = music;

  // The enemy list: a viewport with the rows stacked from its top.
  eng::SceneObject& view = eng::createUiObject("EnemyList", &panel);
  eng::RectTransform& vrt = eng::rectTransformOf(view);
  vrt.setSizeDelta({1040, 480});
  vrt.setAnchoredPosition({0, 0});
  view.addComponent<eng::RectMask2D>();
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  eng::RectTransform& crt = eng::rectTransformOf(content);
  crt.setSizeDelta({1040, 480});
  eng::ScrollRect& scroll = view.addComponent<eng::ScrollRect>();
  scroll.content = crt;
  scroll.horizontal = false;
  board.scrollRect = scroll;
  board.enemyInforPanel = content;

  keyButton(panel, "ButtonPlayAgain", "popup_button_blue", "play_again", {-340, -340})
      .onClick.add(&board, &PopupSettingsGamePlay::PlayAgain);
  keyButton(panel, "ButtonResume", "popup_button_green", "back", {0, -340})
      .onClick.add(&board, &PopupSettingsGamePlay::Resume);
  keyButton(panel, "ButtonQuit", "popup_button_red", "quit", {340, -340})
      .onClick.add(&board, &PopupSettingsGamePlay::Quit);
}

}  // namespace

std::string CharacterInformation::TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

void CharacterInformation::Setup(const std::string& sprite, const std::string& name, const std::string& key,
                                 float damage, float speed, float range, float hp) {
  if (eng::Image* i = avatar.get()) i->setSprite(sprite);
  if (eng::Text* t = nameText.get()) t->setText(name);
  if (eng::Text* t = describeText.get()) t->setText(LanguageManager::GetText("des_" + key));
  if (eng::Text* t = damageText.get()) t->setText(fmt::format("{:.0f}", damage));
  if (eng::Text* t = speedAttackText.get()) t->setText(TwoDecimals(speed));
  if (eng::Text* t = rangeText.get()) t->setText(TwoDecimals(range));
  if (eng::Text* t = hpText.get()) t->setText(fmt::format("{:.0f}", hp));
}

void CharacterInformation::Setup(const ICharacterInfomation& info) {
  Setup(info.icon, info.name, info.describe, info.damage, info.attacksPerSecond, info.range, info.hp);
}

void PopupSettingsGamePlay::Register(eng::World& world) {
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build, false));
  if (!world.templates().find(kRowTemplate)) world.templates().add(eng::Template(kRowTemplate, &buildRow, false));
  PopupHolder::Register<PopupSettingsGamePlay>(kTemplateName);
  RegisterFoundationPopups(world);
}

void PopupSettingsGamePlay::LoadData() {
  BoardSettingsBase::LoadData();
  const auto* enemy = DataAs<std::shared_ptr<EnemyCloudData>>();
  enemyIDShow = enemy ? *enemy : nullptr;
  ShowEnemyInfor(enemyIDShow);
}

void PopupSettingsGamePlay::ShowEnemyInfor(std::shared_ptr<EnemyCloudData> enemy) {
  if (_currentStage == GameSetup::stageSelect()) return;  // built for this stage already
  _currentStage = GameSetup::stageSelect();
  ClearHolder();
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  _dataSpawn = spawner ? spawner->dataSpawn : nullptr;
  if (!_dataSpawn) return;  // no waves: an empty list
  std::vector<EnemyID> ids;
  for (const auto& wave : _dataSpawn->listEnemyIDs)
    for (EnemyID id : wave.enemyIDs)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  eng::SceneObject* panel = enemyInforPanel.get();
  const eng::Template* source = eng::world().templates().find(kRowTemplate);
  if (!panel || !source) return;
  int scrollTo = -1;
  for (EnemyID id : ids) {
    std::shared_ptr<EnemyCloudData> data = VardelCloudSetting::Instance().GetEnemiesData(id);
    if (!data) {
      eng::log::error("Pause board: no stat record for enemy \"{}\"; left out of the list.",
                      ExtensionMethods::ToStringCached(id));
      continue;
    }
    const float y = -kRowHeight / 2 - kRowHeight * static_cast<float>(rows.size());
    eng::RectTransform* rt = SceneObjectExtension::UISpawn(source, eng::Vec2{0, y}, &panel->transform());
    if (!rt) continue;
    rt->setAnchorMin({0.5f, 1});
    rt->setAnchorMax({0.5f, 1});
    rt->setAnchoredPosition({0, y});
    if (auto* row = rt->gameObject().getComponent<CharacterInformation>())
      row->Setup(data->Icon, data->VisualName, data->name, data->NormalAttacks.empty() ? 0 : data->NormalAttacks[0],
                 data->speedMove, data->range, data->maxHp);
    if (enemy && enemy->name == data->name) {
      scrollTo = static_cast<int>(rows.size());
      enemy.reset();
      enemyIDShow.reset();
    }
    rows.push_back(rt->gameObject());
  }
  eng::RectTransform& content = eng::rectTransformOf(*panel);
  content.setSizeDelta({content.sizeDelta().x, std::max(480.0f, kRowHeight * static_cast<float>(rows.size()))});
  if (eng::ScrollRect* s = scrollRect.get()) {
    // The row's place among the rows, top at 1.
    const float n = static_cast<float>(rows.size());
    const float v = scrollTo < 0 || n <= 1 ? 1.0f : 1.0f - static_cast<float>(scrollTo) / (n - 1);
    s->setNormalizedPosition({0, v});
  }
}

void PopupSettingsGamePlay::ClearHolder() {
  for (auto& r : rows) SceneObjectExtension::Despawn(r);
  rows.clear();
}

void PopupSettingsGamePlay::OnShowComplete() {
  Popup::OnShowComplete();
  curentTimeScale = eng::world().time().timeScale;
  eng::world().setTimeScale(0);
  if (eng::Text* t = titleText.get()) t->setText(FormatText(LanguageManager::GetText("stage"), GameSetup::stageSelect()));
}

void PopupSettingsGamePlay::OnHideComplete() {
  Popup::OnHideComplete();
  // A battle frozen before the board opened (a warning, the tutorial) is not
  // left frozen behind it.
  eng::world().setTimeScale(curentTimeScale == 0 ? 1 : curentTimeScale);
  if (onHideComplete) {
    auto next = std::move(onHideComplete);
    onHideComplete = {};
    next();
  }
}

void PopupSettingsGamePlay::PlayAgain() {
  NotificationManager::PushConfirm(LanguageManager::GetText("notice_PlayAgain"), LanguageManager::GetText("notice"),
                                   LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"), [this] {
                                     Analytics::LevelRestart(GameDatas::StageCurrent(),
                                                             std::to_string(GamePlay_Data::WaveCurrent()));
                                     if (GamePlay_Data* d = GamePlay_Data::Instance())
                                       d->DataTrackLevel.TrackingEnd(StateEndLevel::Reset);
                                     onHideComplete = &EndBoards::ReloadBattle;
                                     HidePopup();
                                   });
}

void PopupSettingsGamePlay::Quit() {
  NotificationManager::PushConfirm(LanguageManager::GetText("notice_comfirm_quit"), LanguageManager::GetText("notice"),
                                   LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"), [this] {
                                     Analytics::LevelQuit(GameDatas::StageCurrent(), GamePlay_Data::WaveCurrent());
                                     if (GamePlay_Data* d = GamePlay_Data::Instance())
                                       d->DataTrackLevel.TrackingEnd(StateEndLevel::Break);
                                     onHideComplete = &EndBoards::LoadMenu;
                                     HidePopup();
                                   });
}
