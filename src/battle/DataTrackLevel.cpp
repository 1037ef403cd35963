/*
 * Counts hero deaths during a battle and hands the record to one replaceable callback at the first
 * end reported.
 */
#include "battle/DataTrackLevel.h"

#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"

void DataTrackLevel::LoadHero(const std::vector<HeroID>& heroIDs) {
  // The check keeps deaths already counted and lets a repeated id pass.
  for (HeroID id : heroIDs)
    if (!heroDeck.contains(id)) heroDeck.add(id, 0);
}

void DataTrackLevel::AddHeroDie(HeroID heroID) {
  if (int* deaths = heroDeck.tryGet(heroID)) {
    ++*deaths;
    return;
  }
  heroDeck.add(heroID, 1);
}

void DataTrackLevel::TrackingEnd(StateEndLevel stateEnd) {
  if (ended_) {
    eng::log::info("Battle record of level {} was sent as {}; the later end {} is not sent.", level,
                   ExtensionMethods::ToStringCached(StateEnd), ExtensionMethods::ToStringCached(stateEnd));
    return;
  }
  // Set before the callback runs, so an end reported from inside it is not sent again.
  ended_ = true;
  StateEnd = stateEnd;
  if (onTrackingEnd) {
    // A copy: the sender may be replaced while it runs.
    auto send = onTrackingEnd;
    send(*this);
  } else {
    eng::log::info("Battle record of level {} ended; no analytics to send it to.", level);
  }
}
