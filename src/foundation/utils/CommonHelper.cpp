/*
 * Builds objects from a class name by looking the name up in a shared table and trying its
 * constructors in the order they were registered.
 */
#include "foundation/utils/CommonHelper.h"

std::string CommonHelper::GetFullNameBattleClass(std::string_view className) {
  return "Battle." + std::string(className);
}

std::unordered_map<std::string, CommonHelper::Entry>& CommonHelper::registry() {
  static std::unordered_map<std::string, Entry> r;
  return r;
}

std::shared_ptr<void> CommonHelper::GetInstance(const std::string& strFullyQualifiedName, const Arguments& argus) {
  auto it = registry().find(strFullyQualifiedName);
  if (it == registry().end()) return nullptr;
  // Parameter types must match exactly: an int argument does not fit a float parameter.
  for (const Constructor& c : it->second.constructors)
    if (auto made = c(argus)) return made;
  throw std::invalid_argument("No constructor of " + strFullyQualifiedName + " takes " + std::to_string(argus.size()) +
                              " argument(s) of these types");
}
