/*
 * Builds the quest board's rows, reward cells and tab pages in code, and holds the helpers that
 * QuestItem uses to fill them. RegisterTemplates has to run before BuildTabPage, which looks the
 * row template up by name and stores the result in the generator; a row does the same with the
 * reward template. buildRow creates widgets and stores handles to them, leaving quest content to
 * QuestItem::Setup. The child name "Icon" is part of the contract, since ShowRewardPicture finds
 * its image by that name.
 */
#include "menu/quests/QuestBoardLayout.h"

#include <algorithm>

#include "battle_ui/EndBoards.h"
#include "data/Gift.h"
#include "data/rewards/GiftPreview.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace pl = popup_layout;

namespace quest_board {

namespace {

constexpr eng::Vec2 kReward{104, 104};
// 104 for a cell plus a gap of 10; three cells span 332 of the 360 units a row gives them.
constexpr float kRewardStep = 114;
constexpr eng::Vec2 kButton{250, 92};
// The centre of the row buttons: 535 + 125 puts their right edge at 660, 20 short of the row's
// edge at 680.
constexpr float kButtonX = 535;
const eng::Color kDescribe{0.97f, 0.94f, 0.86f, 1};
const eng::Color kRankColor{0.35f, 0.22f, 0.1f, 1};

eng::Text& keyText(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size,
                   float font) {
  return pl::keyLabel(parent, name, key, pos, size, font);
}

// A row button on its art with a text of `key`; `mark` is drawn at its left.
eng::SceneObject& rowButton(eng::Transform& row, const char* name, const char* sprite, const char* key,
                            const char* mark) {
  eng::SceneObject& o = pl::node(row, name, {kButtonX, 0}, kButton);
  pl::pictureButton(o, sprite);
  if (mark) {
    // The mark spans -115 to -53, so the text is narrowed and moved right to start at -55.
    pl::picture(o.transform(), "AdMark", mark, {-84, 2}, {62, 62});
    keyText(o.transform(), "Text", key, {30, 2}, {170, 70}, 30);
  } else {
    keyText(o.transform(), "Text", key, {0, 2}, {230, 70}, 34);
  }
  return o;
}

void buildRow(eng::SceneObject& o) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  // Anchored to the top centre of the list content, so QuestGenerator::LayOut can place the row by
  // a negative y, and resizing the content leaves its distance from the top unchanged.
  rt.setAnchors({0.5f, 1}, {0.5f, 1});
  rt.setSizeDelta(kRowSize);
  // The plate takes presses, so a drag that starts on a row scrolls the list.
  o.addComponent<eng::Image>().setSprite("quests_row");
  QuestItem& row = o.addComponent<QuestItem>();

  eng::Image& rank = pl::picture(o.transform(), "Rank", "quests_rank", {-622, 0}, {84, 84});
  row.rankText = pl::label(rank.transform(), "Text", {0, 2}, {84, 60}, 34, kRankColor);

  row.describeText = pl::label(o.transform(), "Describe", {-246, 24}, {664, 50}, kDescribeFont, kDescribe,
                               eng::TextAnchor::MiddleLeft);

  // The progress bar shows, it is not dragged.
  eng::SceneObject& bar = pl::node(o.transform(), "Progress", {-288, -28}, {580, 34});
  eng::Image& track = bar.addComponent<eng::Image>();
  track.setSprite("quests_bar_back");
  track.raycastTarget = false;
  eng::Slider& slider = bar.addComponent<eng::Slider>();
  slider.interactable = false;
  slider.setRange(0, 1);
  eng::SceneObject& fill = eng::createUiObject("Fill", &bar.transform());
  eng::RectTransform& frt = eng::rectTransformOf(fill);
  frt.stretchToParent();
  eng::Image& fillImage = fill.addComponent<eng::Image>();
  fillImage.setSprite("quests_bar_fill");
  fillImage.raycastTarget = false;
  slider.fillRect = frt;
  row.progress = slider;
  row.progressText = pl::label(bar.transform(), "Value", {0, 1}, {300, 34}, 24);

  row.rewardParent = pl::node(o.transform(), "Rewards", {210, 0}, {360, 110});
  row.rewardSource = eng::world().templates().find(kRewardTemplate);

  // The three buttons occupy the same spot; QuestItem::Setup shows one of them at a time.
  eng::SceneObject& fade = rowButton(o.transform(), "ButtonClaimFade", "quests_button_fade", "menu_claim", nullptr);
  if (eng::Button* b = fade.getComponent<eng::Button>()) b->interactable = false;
  row.buttonClaimFade = fade;
  eng::SceneObject& claim = rowButton(o.transform(), "ButtonClaim", "quests_button_claim", "menu_claim", nullptr);
  claim.getComponent<eng::Button>()->onClick.add(&row, &QuestItem::Claim);
  row.buttonClaim = claim;
  eng::SceneObject& ads =
      rowButton(o.transform(), "ButtonClaimByAds", "quests_button_ads", "quest_claim_again", "quests_ad_mark");
  ads.getComponent<eng::Button>()->onClick.add(&row, &QuestItem::ClaimByAds);
  row.buttonClaimByAds = ads;
}

void buildReward(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta(kReward);
  eng::Image& plate = o.addComponent<eng::Image>();
  plate.setSprite("quests_reward_plate");
  plate.raycastTarget = false;
  GiftPreview& preview = o.addComponent<GiftPreview>();
  pl::picture(o.transform(), "Icon", "icon_star", {0, 12}, {66, 66});
  preview.countText = pl::label(o.transform(), "Count", {0, -34}, {100, 32}, 26);
}

}  // namespace

void RegisterTemplates(eng::World& world) {
  if (!world.templates().find(kRewardTemplate)) world.templates().add(eng::Template(kRewardTemplate, &buildReward, false));
  if (!world.templates().find(kRowTemplate)) world.templates().add(eng::Template(kRowTemplate, &buildRow, false));
}

QuestGenerator& BuildTabPage(eng::Transform& parent, const std::string& name, QuestType type, eng::Vec2 pos,
                             eng::Vec2 size, eng::Object* owner, std::function<void()> onClaimAll) {
  eng::SceneObject& page = pl::node(parent, name.c_str(), pos, size);
  QuestGenerator& tab = page.addComponent<QuestGenerator>();
  tab.questType = type;
  tab.questItemSource = eng::world().templates().find(kRowTemplate);
  tab.rowHeight = kRowStep;

  // The list: rows stack down from the top of the content, which scrolls
  // when the tab has more rows than the view holds.
  const eng::Vec2 listSize{size.x - 20, size.y - 100};
  // The list is 100 shorter than the page and raised by 50, so its top meets the page's top and
  // the lowest 100 units are left for Claim All, which takes 3 to 87 of them.
  eng::SceneObject& list = pl::node(page.transform(), "List", {0, 50}, listSize);
  // Rows go under the scrolling content itself, since LayOut resizes questParent to the number of
  // rows shown.
  tab.questParent = BuildVerticalList(list.transform(), 0).content->gameObject();

  eng::Text* text = nullptr;
  eng::Button& all = pl::button(page.transform(), "ButtonClaimAll", "quests_button_claim", {size.x / 2 - 170, -size.y / 2 + 45},
                                {300, 84}, &text, 34);
  if (text) text->gameObject().addComponent<LanguageText>().key = "quest_claim_all";
  all.onClick.add(std::move(onClaimAll), owner);
  tab.ClaimAllBnt = all;
  return tab;
}

std::string RewardSprite(const Gift& gift) {
  // A point gift that carries templates falls through to the general sprite lookup.
  if (gift.templates.empty() && dynamic_cast<const QuestPointGift*>(&gift)) return "quests_icon_point";
  return GiftPreviewNormal::GiftSprite(&gift);
}

void ShowRewardPicture(eng::SceneObject& cell, const Gift& gift) {
  eng::Transform* icon = cell.transform().find("Icon");
  if (eng::Image* image = icon ? icon->gameObject().getComponent<eng::Image>() : nullptr)
    image->setSprite(RewardSprite(gift));
}

// The size and text are set before measuring, and starting from the full size undoes the shrinking
// a reused label kept from its last text. A text 830 wide at size 30 in 664 units of room gets 30
// * 664 / 830 = 24; the floor is 60%, here 18, however long the text is.
void FitOneLine(eng::Text& label, const std::string& text, float fontSize) {
  label.setWrap(false);
  label.setFontSize(fontSize);
  label.setText(text);
  const float room = eng::rectTransformOf(label.gameObject()).rect().width;
  const float width = label.preferredWidth();
  if (width > room && width > 0) label.setFontSize(std::max(fontSize * 0.6f, fontSize * room / width));
}

// Hidden cells take no slot, so visibility must be settled before the call. Two shown cells land
// at -57 and 57, three at -114, 0 and 114.
void LayOutRewards(const std::vector<eng::Handle<eng::SceneObject>>& cells) {
  int count = 0;
  for (const auto& h : cells)
    if (h && h->activeSelf()) ++count;
  int i = 0;
  for (const auto& h : cells) {
    if (!h || !h->activeSelf()) continue;
    const float x = (static_cast<float>(i++) - static_cast<float>(count - 1) / 2) * kRewardStep;
    eng::rectTransformOf(*h).setAnchoredPosition({x, 0});
  }
}

}  // namespace quest_board
