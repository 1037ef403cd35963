/*
 * On start it asks for consent through consent::Ask and logs whether an answer came; nothing is
 * stored or passed on from here.
 */
#include "services/ads/ConsentNotifications.h"

#include "engine/core/Log.h"
#include "services/Consent.h"

namespace ads {

void ConsentNotifications::start() {
  if (debug) {
#ifdef VARDEL_DEV
    // Comes before Ask, so that the question does not meet the old answer.
    consent::Reset();
    eng::log::info("UMP debug: the consent answer is forgotten (test device \"{}\")", testID);
#else
    eng::log::warning("UMP debug is a development switch; ignored");
#endif
  }
  eng::log::info("UMP OnConsentInfoUpdated! ");
  consent::Ask([](consent::Answer answer) {
    if (answer == consent::Answer::Unknown)
      eng::log::info("UMP LoadAndShowConsentFormIfRequired ! no answer was given");
    else
      eng::log::info("UMP Consent has been gathered !");
  });
}

}  // namespace ads
