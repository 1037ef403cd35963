#include "battle/pvp/DataBot.h"

std::vector<KeyNode>& DataBot::HistorySort() { return historySort; }

DataBotTypeNote KeyNode::TypeNote() { return typeNote; }
void KeyNode::TypeNote(DataBotTypeNote value) { typeNote = value; }
void KeyNode::Init() {}

namespace bot_records {
const std::vector<Record>& All() {
  static const std::vector<Record> none;
  return none;
}
void Apply(const Record&, DataBot&) {}
}  // namespace bot_records
