#pragma once
#include <functional>

// The player's answer to the advertising consent question, asked once on the
// first run and kept in the preference store. The ad network starts whatever
// the answer; the answer is passed on to it.
namespace consent {

enum class Answer { Unknown = 0, Accepted = 1, Refused = 2 };

// The stored answer; Unknown before the player has answered.
Answer Stored();
void Store(Answer answer);
// Asks the player when no answer is stored (the consent dialog), else
// answers at once with the stored one; `done` runs once with the answer.
void Ask(std::function<void(Answer)> done);
// Forgets the stored answer (development builds offer it in the settings).
void Reset();

}  // namespace consent
