/*
 * Types Lines into one text field, using the text on screen as the state: OnClickSkip compares it
 * with the full line to choose between completing and advancing. TypeLine ends through that same
 * path.
 */
#include "tutorial/boards/DialogueSytems.h"

#include "engine/ui/Text.h"

void DialogueSytems::start() { Show({}); }

std::string DialogueSytems::Shown() const {
  const eng::Text* t = tmp_Text.get();
  return t ? t->text() : std::string();
}

void DialogueSytems::Show(const std::string& s) {
  if (eng::Text* t = tmp_Text.get()) t->setText(s);
}

void DialogueSytems::StartDialogue() {
  _index = 0;
  typeLines_.push_back(startRoutine(TypeLine()));
}

eng::Routine DialogueSytems::TypeLine() {
  if (_index < 0 || _index >= static_cast<int>(Lines.size())) co_return;
  const std::string line = Lines[_index];
  // Character by character: a UTF-8 sequence goes out whole.
  for (size_t i = 0; i < line.size();) {
    // Continuation bytes look like 10xxxxxx, so a two-byte letter gives n = 2 and is never shown
    // half-written.
    size_t n = 1;
    while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
    Show(Shown() + line.substr(i, n));
    i += n;
    co_await eng::waitSeconds(textSpeed);
  }
  co_await eng::waitSeconds(kHoldSeconds);
  OnClickSkip();
}

void DialogueSytems::NextLine() {
  if (_index < static_cast<int>(Lines.size()) - 1) {
    ++_index;
    Show({});
    typeLines_.push_back(startRoutine(TypeLine()));
  } else {
    EndDialogue.invoke();
  }
}

void DialogueSytems::StopTypeLines() {
  std::vector<eng::RoutineId> ids;
  // Empties the member list before stopping anything.
  ids.swap(typeLines_);
  for (eng::RoutineId id : ids) stopRoutine(id);
}

void DialogueSytems::OnClickSkip() {
  const std::string line = _index >= 0 && _index < static_cast<int>(Lines.size()) ? Lines[_index] : std::string();
  if (Shown() == line) {
    NextLine();
  } else {
    // Typing must stop first, or it would append to the completed line. The hold ends with it, so
    // the next skip advances.
    StopTypeLines();
    Show(line);
  }
}
