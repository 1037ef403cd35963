#pragma once
#include <functional>
#include <vector>

#include "foundation/Popup.h"

// The player's answer to the advertising consent question, asked once on the
// first run and kept in the preference store. The ad network starts whatever
// the answer; the answer is passed on to it.
namespace consent {

enum class Answer { Unknown = 0, Accepted = 1, Refused = 2 };

// The stored answer; Unknown before the player has answered.
Answer Stored();
void Store(Answer answer);
// Asks the player when no answer is stored (the consent dialog, over
// whatever screen is up), else answers at once with the stored one; `done`
// runs once with the answer, after the dialog has gone. Asked again while the
// dialog is up, the same dialog answers both.
void Ask(std::function<void(Answer)> done);
// Forgets the stored answer, so the next Ask shows the dialog again
// (development builds offer it in the F11 panel).
void Reset();

}  // namespace consent

// The consent dialog: a short explanation with Accept and Refuse. The answer
// is saved when a button is pressed and handed on once the dialog has hidden.
class PopupConsent : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupConsent";

  // Makes the dialog's template and lists it with the popups (once).
  static void Register();

  void LoadData() override {}
  // Bound to the two buttons.
  void OnAccept() { Answer(consent::Answer::Accepted); }
  void OnRefuse() { Answer(consent::Answer::Refused); }
  void OnHideComplete() override;

  // Who waits for the answer.
  void AddWaiting(std::function<void(consent::Answer)> done) { waiting_.push_back(std::move(done)); }

 private:
  void Answer(consent::Answer answer);

  std::vector<std::function<void(consent::Answer)>> waiting_;
  consent::Answer answer_ = consent::Answer::Unknown;
};
