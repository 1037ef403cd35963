// VIP benefits and currency spending.
#include <algorithm>

#include "data/GameDatas.h"
#include "data/economy/GamePurchaser.h"
#include "data/economy/VipBenefit.h"
#include "engine/core/Log.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"

namespace {

std::string text(std::string_view key) { return language::LanguageManager::GetText(key); }

// Ratios as percents, written as plain numbers (10, 20, 5).
std::string percent(float ratio) { return fmt::format("{:.7g}", ratio * 100.f); }

// Shared by gems and crystals: the currency comes in as a getter, a setter and a shortage notice.
// They are plain function pointers, so the lambdas passed in must capture nothing. A price of 0
// goes through: the same balance is written back and the callback runs.
void spend(int price, int (*get)(), void (*set)(int), void (*shortage)(), const char* currency,
           const std::function<void()>& callback) {
  if (price < 0) {
    eng::log::error("GamePurchaser: refused a price of {} {}", price, currency);
    return;
  }
  int balance = get();
  if (balance < price) {
    shortage();
    return;
  }
  set(balance - price);
  // UseGem and UseCrystal default to an empty function, and calling that would throw, hence the
  // test.
  if (callback) callback();
}

}  // namespace

// ---- VIP

VipBenefit VipBenefit::current() { return GetBenefit(GameDatas::playerLevel()); }

// The tests are separate ifs rather than an else chain, so a level collects everything below it. A
// later line replaces a value and does not add to it: level 7 ends with ratioDamageItem 0.2, not
// 0.3. Keep the two ratioDamageItem lines in rising order, or level 7 would fall back to 0.1.
VipBenefit VipBenefit::GetBenefit(int vipLevel) {
  VipBenefit b;
  if (vipLevel >= 1) b.goldAddition = 100;
  if (vipLevel >= 2) b.ratioReducePriceUpgradeHero = 0.1f;
  if (vipLevel >= 3) b.reduceTimeRebornHero = 4;
  if (vipLevel >= 4) b.ratioDamageItem = 0.1f;
  if (vipLevel >= 5) b.ratioHpHero = 0.05f;
  if (vipLevel >= 6) b.rebornHeroImediate = true;
  if (vipLevel >= 7) b.ratioDamageItem = 0.2f;
  if (vipLevel >= 8) b.healthyTournamentAddition = 3;
  if (vipLevel >= 9) b.ratioGemShop = 0.05f;
  if (vipLevel >= 10) b.ratioCrystalShop = 0.05f;
  return b;
}

// The no-benefit line is put in whatever the fields hold. describes() relies on that: the line is
// in both lists it compares, so it drops out for levels above 0.
std::vector<std::string> VipBenefit::GetDescribes() const {
  std::vector<std::string> lines{text("vip_benefit_NoBenefit")};
  if (goldAddition > 0)
    lines.push_back(FormatText(text("vip_benefit_goldAddition"), std::to_string(goldAddition) + " " + TextIcon::gold));
  if (ratioReducePriceUpgradeHero > 0)
    lines.push_back(FormatText(text("vip_benefit_ratioReducePriceUpgradeHero"), percent(ratioReducePriceUpgradeHero)));
  if (reduceTimeRebornHero > 0)
    lines.push_back(FormatText(text("vip_benefit_reduceTimeRebornHero"), fmt::format("{:.7g}", reduceTimeRebornHero)));
  if (ratioDamageItem > 0) lines.push_back(FormatText(text("vip_benefit_ratioDamageItem"), percent(ratioDamageItem)));
  if (ratioHpHero > 0) lines.push_back(FormatText(text("vip_benefit_ratioHpHero"), percent(ratioHpHero)));
  if (rebornHeroImediate) lines.push_back(text("vip_benefit_rebornHeroImediate"));
  if (healthyTournamentAddition > 0)
    lines.push_back(FormatText(text("vip_benefit_healthyTournamentAddition"), healthyTournamentAddition));
  if (ratioGemShop > 0) lines.push_back(FormatText(text("vip_benefit_ratioGemShop"), percent(ratioGemShop)));
  if (ratioCrystalShop > 0) lines.push_back(FormatText(text("vip_benefit_ratioCrystalShop"), percent(ratioCrystalShop)));
  return lines;
}

std::string VIPDatabase::vipName() const { return FormatText("VIP {0}", level); }

// Lines are compared as finished texts, so a raised benefit counts as new when its text shows the
// number. Level 7 against level 6 leaves the item damage line (20 against 10) plus the closing
// note. From level 11 up both lists are equal and only the note remains.
std::vector<std::string> VIPDatabase::describes() const {
  std::vector<std::string> own = VipBenefit::GetBenefit(level).GetDescribes();
  if (level <= 0) return own;
  std::vector<std::string> below = VipBenefit::GetBenefit(level - 1).GetDescribes();
  std::vector<std::string> added;
  for (const std::string& line : own)
    if (std::find(below.begin(), below.end(), line) == below.end()) added.push_back(line);
  added.push_back(Extensions::ForceColorText(text("vip_includePrevios"), eng::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}));
  return added;
}

bool VIPDatabase::claimedReward() const { return GameDatas::GetClaimedRewardVIP(level); }
// Const because the claim is kept in GameDatas under the level, not in this record. It is stored
// before the event, so a listener that asks again gets the new value.
void VIPDatabase::claimedReward(bool value) const {
  GameDatas::SetClaimedRewardVIP(level, value);
  EventDispatcher::PostEvent(EventID::VIPClaimed);
}

void VIPDatabase::Read(ContentReader& r) {
  r.field("name", name).field("level", level, Bounds{0, 100}).field("preview", preview);
  giftPacks = ReadGiftPacks(r, "giftPacks");
}

// ---- Spending

void GamePurchaser::UseGem(int gem, std::function<void()> callback) {
  // The lambdas pick the reading or the writing overload of GameDatas::Gem, which share one name.
  spend(gem, [] { return GameDatas::Gem(); }, [](int value) { GameDatas::Gem(value); },
        &NotificationManager::PushNoticeNotEnoughGem, "gems", callback);
}

void GamePurchaser::UseCrystal(int crystal, std::function<void()> callback) {
  spend(crystal, [] { return GameDatas::Crystal(); }, [](int value) { GameDatas::Crystal(value); },
        &NotificationManager::PushNoticeNotEnoughCrystal, "crystals", callback);
}
