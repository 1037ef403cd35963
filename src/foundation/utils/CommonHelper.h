#pragma once
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// Objects made from a class name: classes that may be made this way register
// their constructors under their full name.
class CommonHelper {
 public:
  using Arguments = std::vector<std::any>;

  // "Battle.{className}": the full name of a class of the battle namespace.
  static std::string GetFullNameBattleClass(std::string_view className);

  // A new object of the class with that full name, made by the registered
  // constructor whose parameters match `argus` (count and types); null when no
  // class has that name. Throws std::invalid_argument when the class has no
  // constructor for `argus`.
  static std::shared_ptr<void> GetInstance(const std::string& strFullyQualifiedName, const Arguments& argus = {});
  template <class T>
  static std::shared_ptr<T> GetInstanceOf(const std::string& name, const Arguments& argus = {}) {
    if (!IsA<T>(name)) return nullptr;
    return std::static_pointer_cast<T>(GetInstance(name, argus));
  }

  // Registers T's constructor taking Params under `fullName`; a class may
  // register several constructors.
  template <class T, class... Params>
  static void Register(const std::string& fullName) {
    Entry& e = registry()[fullName];
    e.type = &typeid(T);
    e.constructors.push_back([](const Arguments& a) -> std::shared_ptr<void> {
      if (a.size() != sizeof...(Params)) return nullptr;
      return make<T, Params...>(a, std::index_sequence_for<Params...>{});
    });
  }

 private:
  using Constructor = std::function<std::shared_ptr<void>(const Arguments&)>;
  struct Entry {
    const std::type_info* type = nullptr;
    std::vector<Constructor> constructors;
  };
  static std::unordered_map<std::string, Entry>& registry();
  template <class T>
  static bool IsA(const std::string& name) {
    auto it = registry().find(name);
    return it != registry().end() && *it->second.type == typeid(T);
  }
  template <class T, class... Params, size_t... I>
  static std::shared_ptr<void> make(const Arguments& a, std::index_sequence<I...>) {
    (void)a;
    if (((a[I].type() != typeid(Params)) || ...)) return nullptr;
    return std::make_shared<T>(std::any_cast<const Params&>(a[I])...);
  }
};
