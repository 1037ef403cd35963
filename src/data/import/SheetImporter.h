#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"

// Authoring-time import of content tables from an online spreadsheet: one
// tab is fetched as comma-separated text, cut into lines, cells and rows, and
// turned into records of a row type: the first line names the fields, the
// second is never read, and every further line is one record until a line
// whose first cell is empty. Nothing in the running game calls it.
//
// Sheets are written to one convention that the splitting below expects: a
// cell text that must keep a comma (a vector such as (1,2,3)) is typed
// between quotation marks in the sheet.

// A failed conversion or fetch; it stops the import.
class SheetImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SheetRow = std::vector<std::optional<std::string>>;  // absent cells stay absent
using SheetTable = std::vector<SheetRow>;

// Kinds of asset a cell may name.
enum class SheetAssetKind { Sprite, Material, Texture, SceneObject, AudioClip };

// A reference to an art or sound asset by name; empty when the name matched
// no asset of the catalogue.
struct SheetAssetRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const SheetAssetRef&) const = default;
};
template <SheetAssetKind K>
struct SheetAsset : SheetAssetRef {
  static constexpr SheetAssetKind kind = K;
};
using SheetSprite = SheetAsset<SheetAssetKind::Sprite>;
using SheetMaterial = SheetAsset<SheetAssetKind::Material>;
using SheetTexture = SheetAsset<SheetAssetKind::Texture>;
using SheetSceneObject = SheetAsset<SheetAssetKind::SceneObject>;
using SheetAudioClip = SheetAsset<SheetAssetKind::AudioClip>;

struct SheetColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const SheetColor&) const = default;
};

// What one import shares: the asset catalogues, each fetched at most once,
// at the first cell that needs it.
class SheetImportContext {
 public:
  // All asset names of a kind under a folder; nullopt when the catalogue
  // cannot be had (the import then fails at the first asset cell).
  using Catalogue = std::function<std::optional<std::vector<std::string>>(SheetAssetKind, std::string_view folder)>;

  explicit SheetImportContext(Catalogue catalogue = {}) : catalogue_(std::move(catalogue)) {}
  const std::vector<std::string>& assets(SheetAssetKind kind);
  int fetches() const { return fetches_; }

 private:
  Catalogue catalogue_;
  std::map<SheetAssetKind, std::vector<std::string>> loaded_;
  int fetches_ = 0;
};

// Cell conversion by the declared type of the field it fills.
namespace sheet_convert {
std::string trimmed(std::string_view s);
int32_t toInt(std::string_view text);
float toFloat(std::string_view text);
std::vector<std::string> splitItems(std::string_view text);  // at ';', empty items kept
SheetColor toColor(std::string_view text);
eng::Vec3 toVector3(std::string_view text);
Dictionary<std::string, std::string> toTextDictionary(std::string_view text);

template <class E>
E toEnum(std::string_view text) {
  for (const auto& m : vardelEnumTable(E{}).members)
    if (m.name == text) return m.value;
  throw SheetImportError("\"" + std::string(text) + "\" is no member of " + std::string(vardelEnumTable(E{}).typeName));
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

void logElementType(std::string_view name);
void logImportFailure(std::string_view what);
void logFieldType(std::string_view typeName, std::string_view field);

template <class T>
constexpr std::string_view typeName() {
  if constexpr (std::is_same_v<T, int32_t>) return "System.Int32";
  else if constexpr (std::is_same_v<T, float>) return "System.Single";
  else if constexpr (std::is_same_v<T, double>) return "System.Double";
  else if constexpr (std::is_same_v<T, std::string>) return "System.String";
  else return "value";
}

template <class T>
void assign(T& out, const std::string& text, SheetImportContext& ctx, std::string_view field) {
  if constexpr (std::is_same_v<T, Dictionary<std::string, std::string>>) {
    out = toTextDictionary(text);
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    T list;
    if constexpr (std::is_same_v<E, int32_t>) {
      for (const std::string& item : splitItems(text)) list.push_back(toInt(item));
    } else if constexpr (std::is_same_v<E, float>) {
      for (const std::string& item : splitItems(text)) list.push_back(toFloat(item));
    } else if constexpr (std::is_same_v<E, std::string>) {
      for (std::string& item : splitItems(text))
        if (!item.empty()) list.push_back(std::move(item));
    } else if constexpr (std::is_base_of_v<SheetAssetRef, E>) {
      // Audio clips are not among the list kinds.
      if (E::kind == SheetAssetKind::AudioClip)
        throw SheetImportError("field \"" + std::string(field) + "\": lists of audio clips cannot be imported");
      const std::vector<std::string>& names = ctx.assets(E::kind);
      for (const std::string& item : splitItems(text)) {
        if (item.empty()) continue;
        E ref;
        for (const std::string& n : names)
          if (n == item) {
            ref.name = n;
            break;
          }
        list.push_back(ref);
      }
    } else if constexpr (ReflectedEnum<E>) {
      logElementType(vardelEnumTable(E{}).typeName);
      for (const std::string& item : splitItems(text)) {
        if (item.empty()) throw SheetImportError("an empty item in a list of " + std::string(vardelEnumTable(E{}).typeName));
        list.push_back(toEnum<E>(item));
      }
    } else {
      throw SheetImportError("field \"" + std::string(field) + "\": lists of this element type cannot be imported");
    }
    out = std::move(list);
  } else if constexpr (ReflectedEnum<T>) {
    out = toEnum<T>(text);
  } else if constexpr (std::is_same_v<T, eng::Vec3>) {
    out = toVector3(text);
  } else if constexpr (std::is_base_of_v<SheetAssetRef, T>) {
    T ref;
    for (const std::string& n : ctx.assets(T::kind))
      if (n == text) {
        ref.name = n;
        break;
      }
    out = ref;
  } else if constexpr (std::is_same_v<T, SheetColor>) {
    out = toColor(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = text == "TRUE";
  } else if constexpr (std::is_same_v<T, int32_t>) {
    logFieldType(typeName<T>(), field);
    out = toInt(text);
  } else if constexpr (std::is_same_v<T, float>) {
    logFieldType(typeName<T>(), field);
    out = toFloat(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    logFieldType(typeName<T>(), field);
    out = text;
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be imported");
  }
}
}  // namespace sheet_convert

// The fields of a row type, by exact name: how the importer creates, finds
// and fills them. A row type joins with a specialisation
//   template <> const SheetFields<Row>& SheetFieldsOf<Row>();
template <class T>
class SheetFields {
 public:
  using Setter = std::function<void(T&, const std::string&, SheetImportContext&)>;

  // `member` may be a field of a base of T (rows of one family share their
  // base's columns).
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  SheetFields& add(std::string name, M B::*member) {
    std::string field = name;
    setters_.emplace(std::move(name), [member, field](T& record, const std::string& text, SheetImportContext& ctx) {
      sheet_convert::assign(static_cast<B&>(record).*member, text, ctx, field);
    });
    return *this;
  }
  const Setter* find(const std::string& name) const {
    auto it = setters_.find(name);
    return it == setters_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, setter] : setters_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Setter> setters_;
};

template <class T>
const SheetFields<T>& SheetFieldsOf();

// `ReadGoogleSheets` of the design, with a plain name.
class SheetImporter {
 public:
  static constexpr char Determiner = ';';

  // Where tabs are fetched from. Addresses must be https; plain http is
  // allowed only to the loopback address when `allowLoopbackHttp` is set
  // (local test servers).
  struct Settings {
    std::string host;  // "https://sheets.example.org", no trailing slash
    double timeoutSeconds = 20;
    bool allowLoopbackHttp = false;
    SheetImportContext::Catalogue catalogue;
  };
  static Settings& settings();

  // Text fetch of one address; throws SheetImportError on a refused
  // address, a transport failure or an error status. Logs a short summary.
  static std::string LoadWebClient3(const std::string& url);
  static std::string LoadWebClient(const std::string& url) { return LoadWebClient3(url); }
  static std::string LoadWebClient(const std::string& id, const std::string& gridId) {
    return LoadWebClient3(ExportUrl(id, gridId));
  }
  static std::string ExportUrl(const std::string& sheetId, const std::string& gridId);
  static std::string EditUrl(const std::string& sheetId, const std::string& gridId);
  // Percent-encodes everything but letters, digits and -._~ .
  static std::string EscapeQuery(std::string_view text);

  static std::vector<std::string> SmartSplit(std::string_view csvString);
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  // Indexed [column][line], with one extra column and line left absent.
  static std::vector<std::vector<std::optional<std::string>>> SplitCsvGrid(std::string_view csvText);
  // Lines that have more fields than the header line are warned about.
  static SheetTable TableFromText(std::string_view csvText);
  static SheetTable GetTable(const std::string& id, const std::string& gridId) {
    return TableFromText(LoadWebClient(id, gridId));
  }

  // Records of T from a row table; throws SheetImportError on any bad cell,
  // so a caller never sees part of a table.
  template <class T>
  static std::vector<T> RecordsFromTable(SheetTable& table);
  template <class T>
  static std::vector<T> RecordsFromText(std::string_view csvText) {
    SheetTable table = TableFromText(csvText);
    return RecordsFromTable<T>(table);
  }
  // Fetches the tab and calls `calBack` once with its records; on any
  // failure the error is logged, `calBack` is not called and false returned.
  template <class T>
  static bool FillData(const std::string& id, const std::string& gridId, const std::function<void(std::vector<T>)>& calBack);
};

template <class T>
std::vector<T> SheetImporter::RecordsFromTable(SheetTable& table) {
  std::vector<T> records;
  for (size_t row = 2; row < table.size(); ++row) {
    const auto& first = table[row].empty() ? std::optional<std::string>() : table[row][0];
    if (!first || first->empty()) break;
    records.emplace_back();
  }
  if (table.empty()) return records;
  SheetImportContext ctx(settings().catalogue);
  const SheetFields<T>& fields = SheetFieldsOf<T>();
  for (size_t col = 0; col < table[0].size(); ++col) {
    if (!table[0][col] || table[0][col]->empty()) continue;
    std::string name = *table[0][col];
    std::erase(name, '\r');
    const auto* setter = fields.find(name);
    if (!setter) continue;
    for (size_t k = 0; k < records.size(); ++k) {
      SheetRow& row = table[k + 2];
      if (col >= row.size()) row.resize(col + 1);
      if (!row[col]) row[col] = std::string();
      std::string text = *row[col];
      std::erase(text, '\r');
      if (text.empty()) continue;
      try {
        (*setter)(records[k], text, ctx);
      } catch (const SheetImportError& e) {
        throw SheetImportError("row " + std::to_string(k + 3) + ", column \"" + name + "\": " + e.what());
      }
    }
  }
  return records;
}

template <class T>
bool SheetImporter::FillData(const std::string& id, const std::string& gridId,
                             const std::function<void(std::vector<T>)>& calBack) {
  std::vector<T> records;
  try {
    SheetTable table = GetTable(id, gridId);
    records = RecordsFromTable<T>(table);
  } catch (const SheetImportError& e) {
    sheet_convert::logImportFailure(e.what());
    return false;
  }
  if (calBack) calBack(std::move(records));
  return true;
}

// A reader of tab-separated text with spreadsheet-style cell addresses.
enum class SheetCollumns : int32_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

struct SheetCell {
  int32_t row = 1;  // 1-based
  SheetCollumns collumns = SheetCollumns::A;
};

class CSVReader {
 public:
  std::vector<std::vector<std::string>> cellRows;

  // Cut at every line feed and every tab; empty lines and cells remain.
  static CSVReader FromText(std::string_view text);
  // Throws std::out_of_range for an address outside the table.
  const std::string& GetValue(SheetCell cell) const;
};
