#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Text;
}

// A typewriter dialogue: each line types itself out, holds 3 s and moves
// on; the skip button completes a line being typed, or moves on.
class DialogueSytems : public eng::Component {
 public:
  static constexpr float kHoldSeconds = 3;  // game time

  eng::Handle<eng::Text> tmp_Text;
  std::vector<std::string> Lines;
  float textSpeed = 0.04f;  // game seconds per character
  int _index = 0;
  // Raised after the last line, at every skip past it.
  eng::Event<> EndDialogue;

  void StartDialogue();
  void NextLine();
  void OnClickSkip();

  void start() override;

 private:
  eng::Routine TypeLine();
  void StopTypeLines();
  std::string Shown() const;
  void Show(const std::string& s);
  std::vector<eng::RoutineId> typeLines_;
};
