#include "services/Consent.h"

#include "foundation/SavePrefs.h"

namespace consent {

namespace {
constexpr const char* kKey = "AdsConsent";
}

Answer Stored() {
  const int v = SavePrefs::GetInt(kKey, 0);
  return v == 1 ? Answer::Accepted : v == 2 ? Answer::Refused : Answer::Unknown;
}

void Store(Answer answer) { SavePrefs::SetInt(kKey, static_cast<int>(answer)); }

void Ask(std::function<void(Answer)> done) {
  // Until the dialog is in, an unanswered question stays unanswered.
  if (done) done(Stored());
}

void Reset() { Store(Answer::Unknown); }

}  // namespace consent
