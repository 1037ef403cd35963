/*
 * Fetches a tab as text, cuts it into a table and converts single cells to typed values. A tab
 * passes through LoadWebClient3, then TableFromText, which calls SplitCsvGrid, which in turn uses
 * SmartSplit and SplitCsvLine; RecordsFromTable then gives the cells to sheet_convert. Quotes are
 * undone in two passes, the first in SmartSplit and the second in the line and grid splitting, so
 * neither can be changed alone. Bad input is thrown as SheetImportError, the one type FillData
 * catches. CSVReader stands apart: it cuts at tabs and knows no quotes.
 */
#include "data/import/SheetImporter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/net/HttpClient.h"

// ---------------------------------------------------------------- conversions

namespace sheet_convert {

std::string trimmed(std::string_view s) {
  // The casts matter: isspace is undefined for a negative char, which a byte of non-ASCII text can
  // be. Blank text gives an empty string, as a meets b.
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

int32_t toInt(std::string_view text) {
  std::string t = trimmed(text);
  // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over.
  const char* begin = t.data() + (t.size() > 0 && t[0] == '+' ? 1 : 0);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // must be checked too: "12a" would otherwise read as 12. A value beyond 32 bits fails through
  // ec.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    throw SheetImportError("\"" + std::string(text) + "\" is not a whole number");
  return v;
}

float toFloat(std::string_view text) {
  std::string t = trimmed(text);
  const char* begin = t.data() + (t.size() > 0 && t[0] == '+' ? 1 : 0);
  float v = 0;
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
  // from_chars also reads "inf" and "nan"; isfinite turns them away.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
    throw SheetImportError("\"" + std::string(text) + "\" is not a number");
  return v;
}

std::vector<std::string> splitItems(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The piece after the last separator is added as well, so "a;;b" gives "a", "" and "b", and
  // empty text gives one empty item. Items are not trimmed here.
  while (true) {
    size_t at = text.find(SheetImporter::Determiner, start);
    out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

SheetColor toColor(std::string_view text) {
  static const std::pair<std::string_view, SheetColor> kNames[] = {
      {"red", {1, 0, 0, 1}},        {"cyan", {0, 1, 1, 1}},       {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},     {"green", {0, 128 / 255.f, 0, 1}}, {"lime", {0, 1, 0, 1}},
      {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},      {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"magenta", {1, 0, 1, 1}},    {"orange", {1, 165 / 255.f, 0, 1}}, {"purple", {128 / 255.f, 0, 128 / 255.f, 1}}};
  std::string t = trimmed(text);
  std::string lower = t;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [name, colour] : kNames)
    if (lower == name) return colour;
  // #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
  auto bad = [&] { return SheetImportError("\"" + std::string(text) + "\" is not an HTML colour"); };
  if (t.size() < 2 || t[0] != '#') throw bad();
  std::string hex = t.substr(1);
  // Checked before stoi is reached, since stoi would throw a standard exception that the import
  // does not catch, or accept just the leading digits.
  if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) throw bad();
  // Short forms double each digit and a missing alpha becomes ff: "#f80" grows to "ff8800", then
  // "ff8800ff", and gives 1, 136/255, 0 and 1.
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char c : hex) wide += std::string(2, c);
    hex = wide;
  }
  if (hex.size() == 6) hex += "ff";
  if (hex.size() != 8) throw bad();
  auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16)) / 255.f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

eng::Vec3 toVector3(std::string_view text) {
  std::string t(text);
  std::erase(t, '(');
  std::erase(t, ')');
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = t.find(',', start);
    parts.push_back(t.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (parts.size() < 3) throw SheetImportError("\"" + std::string(text) + "\" is not a vector (x,y,z)");
  return {toFloat(parts[0]), toFloat(parts[1]), toFloat(parts[2])};
}

Dictionary<std::string, std::string> toTextDictionary(std::string_view text) {
  std::string t(text);
  // Spaces go everywhere, inside values too: "a: b c" becomes key "a" with value "bc".
  std::erase(t, ' ');
  Dictionary<std::string, std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = t.find('\n', start);
    std::string line = t.substr(start, at == std::string::npos ? std::string::npos : at - start);
    size_t colon = line.find(':');
    // An empty line fails here as well, so the text must not end in a line feed.
    if (colon == std::string::npos) throw SheetImportError("dictionary line \"" + line + "\" has no ':'");
    std::string key = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    value = value.substr(0, value.find(':'));  // pieces after a second ':' are dropped
    if (!out.tryAdd(key, value)) throw SheetImportError("dictionary key \"" + key + "\" is repeated");
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

void logElementType(std::string_view name) { eng::log::info("{}", name); }
void logFieldType(std::string_view typeName, std::string_view field) {
  eng::log::info("FieldType:{} - {}", typeName, field);
}
void logImportFailure(std::string_view what) { eng::log::error("Sheet import failed: {}", what); }

}  // namespace sheet_convert

// Gives the names of one kind, asking the catalogue at the first request and answering from
// loaded_ afterwards. The returned reference stays valid while other kinds are added, because a
// std::map does not move its elements. A failed request is counted but not stored.
const std::vector<std::string>& SheetImportContext::assets(SheetAssetKind kind) {
  if (auto it = loaded_.find(kind); it != loaded_.end()) return it->second;
  std::optional<std::vector<std::string>> names = catalogue_ ? catalogue_(kind, "Assets") : std::nullopt;
  ++fetches_;
  if (!names) throw SheetImportError("no asset catalogue for this kind of asset");
  return loaded_.emplace(kind, std::move(*names)).first->second;
}

// ---------------------------------------------------------------- fetching

SheetImporter::Settings& SheetImporter::settings() {
  static Settings s;
  return s;
}

std::string SheetImporter::EscapeQuery(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, so a UTF-8 character becomes several escapes. The unsigned type keeps the
  // shift below within the 16 digits; '&' (0x26) gives "%26" and cannot start another parameter.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string SheetImporter::ExportUrl(const std::string& sheetId, const std::string& gridId) {
  return settings().host + "/spreadsheet/ccc?key=" + EscapeQuery(sheetId) + "&usp=sharing&output=csv&id=KEY&gid=" +
         EscapeQuery(gridId);
}

std::string SheetImporter::EditUrl(const std::string& sheetId, const std::string& gridId) {
  return settings().host + "/spreadsheets/d/" + EscapeQuery(sheetId) + "/edit#gid=" + EscapeQuery(gridId);
}

namespace {

bool isLoopbackHttp(std::string_view url) {
  for (std::string_view prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.substr(0, prefix.size()) == prefix) return true;
  return url == "http://127.0.0.1" || url == "http://localhost";
}

}  // namespace

// Both address checks come before the request is built, so a refused address is never contacted.
// The settings are read at each call, and a change applies from the next fetch.
std::string SheetImporter::LoadWebClient3(const std::string& url) {
  const Settings& s = settings();
  bool https = url.rfind("https://", 0) == 0;
  if (!https && !(s.allowLoopbackHttp && isLoopbackHttp(url)))
    throw SheetImportError("refused address (sheets are fetched over https): " + url);
  if (!http::isAcceptedUrl(url)) throw SheetImportError("refused address: " + url);
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = s.timeoutSeconds;
  HttpResponse response = http::perform(request);
  if (!response.error.empty()) throw SheetImportError("fetch failed: " + response.error);
  if (response.failed())
    throw SheetImportError("fetch failed with status " + std::to_string(response.status));
  size_t lines = std::count(response.body.begin(), response.body.end(), '\n') + (response.body.empty() ? 0 : 1);
  eng::log::info("Sheet fetched: {} bytes, {} lines", response.body.size(), lines);
  // A member of a local is not moved implicitly on return; without the move the whole body would
  // be copied.
  return std::move(response.body);
}

// ---------------------------------------------------------------- splitting

std::vector<std::string> SheetImporter::SmartSplit(std::string_view text) {
  // First pass over the quotes: outer ones vanish, doubled ones become one, and line breaks inside
  // them stay in the cell. A cell typed as "(1,2,3)" with its quotes arrives as """(1,2,3)""" and
  // leaves as "(1,2,3)", still quoted for SplitCsvLine.
  std::vector<std::string> lines;
  std::string line;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!quoted) {
      if (c == '"') {
        quoted = true;
      } else if (c == '\r') {
        lines.push_back(std::move(line));
        // Gives the moved-from string a known empty state before the next line is gathered.
        line.clear();
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        line += c;
      }
    } else if (c == '"') {
      if (i + 1 < text.size() && text[i + 1] == '"') {
        line += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else {
      line += c;
    }
  }
  // Added even when empty, so text ending in a line break yields a last line without cells;
  // RecordsFromTable ends its records there.
  lines.push_back(std::move(line));
  return lines;
}

// Cuts one line at its commas. A comma ending the line adds no empty field after it: "a,b," gives
// two fields and "a,,b" three.
std::vector<std::string> SheetImporter::SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    if (line[i] == ',') {
      fields.emplace_back();  // an empty field
      ++i;
      continue;
    }
    if (line[i] == '"') {
      // A quoted field: one or more units of a non-quote or a doubled quote,
      // then the closing quote.
      size_t j = i + 1;
      std::string field;
      while (j < n) {
        if (line[j] != '"') {
          field += line[j++];
        } else if (j + 1 < n && line[j + 1] == '"') {
          // Both quotes are kept because SplitCsvGrid merges pairs in every field; merging here
          // too would shrink four quotes to one instead of two.
          field += "\"\"";
          j += 2;
        } else {
          break;
        }
      }
      if (j < n && line[j] == '"' && j > i + 1) {
        fields.push_back(std::move(field));
        i = j + 1;
        if (i < n && line[i] == ',') ++i;
        continue;
      }
      // No closing quote: the quote starts a plain field.
    }
    // A field that fell through keeps its opening quote and ends at the next comma: "ab,c with no
    // closing quote gives "ab and c.
    size_t j = i;
    while (j < n && line[j] != ',') ++j;
    fields.emplace_back(line.substr(i, j - i));
    i = j;
    if (i < n) ++i;  // the comma
  }
  return fields;
}

std::vector<std::vector<std::optional<std::string>>> SheetImporter::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::string> lines = SmartSplit(csvText);
  std::vector<std::vector<std::string>> split;
  size_t width = 0;
  for (const std::string& l : lines) {
    split.push_back(SplitCsvLine(l));
    width = std::max(width, split.back().size());
  }
  // Starts with all cells absent, so a short line differs from one with empty cells. For the lines
  // "a,b" and "c" the grid is 3 by 3 and grid[1][1] stays absent.
  std::vector<std::vector<std::optional<std::string>>> grid(width + 1,
                                                            std::vector<std::optional<std::string>>(lines.size() + 1));
  for (size_t y = 0; y < split.size(); ++y)
    for (size_t x = 0; x < split[y].size(); ++x) {
      // A doubled quote stands for one; copied across rather than replaced
      // in place, which g++ 12 warns about (-Wrestrict).
      const std::string& raw = split[y][x];
      std::string cell;
      cell.reserve(raw.size());
      for (size_t i = 0; i < raw.size(); ++i) {
        cell += raw[i];
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
      }
      grid[x][y] = std::move(cell);
    }
  return grid;
}

SheetTable SheetImporter::TableFromText(std::string_view csvText) {
  auto grid = SplitCsvGrid(csvText);
  // Takes off the extra column and line that SplitCsvGrid adds.
  size_t width = grid.empty() ? 0 : grid.size() - 1;
  size_t lines = grid.empty() ? 0 : grid[0].size() - 1;
  SheetTable table;
  for (size_t y = 0; y < lines; ++y) {
    SheetRow row(width);
    for (size_t x = 0; x < width; ++x) row[x] = grid[x][y];
    table.push_back(std::move(row));
  }
  // A line wider than its header is a sheet that broke the quoting
  // convention (an unquoted comma in a cell): its cells have moved.
  if (!table.empty()) {
    size_t header = 0;
    for (size_t x = 0; x < width; ++x)
      if (table[0][x]) header = x + 1;
    for (size_t y = 1; y < table.size(); ++y) {
      size_t used = 0;
      for (size_t x = 0; x < width; ++x)
        if (table[y][x]) used = x + 1;
      if (used > header)
        eng::log::warning("Sheet line {} has {} cells, its header {}: a cell with a comma that is not quoted?", y + 1,
                          used, header);
    }
  }
  return table;
}

// ---------------------------------------------------------------- CSVReader

CSVReader CSVReader::FromText(std::string_view text) {
  // Empty text gives one row with one empty cell. Rows keep their own lengths, and a carriage
  // return stays in the last cell.
  CSVReader r;
  size_t start = 0;
  while (true) {
    size_t at = text.find('\n', start);
    std::string_view line = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    std::vector<std::string> cells;
    size_t c = 0;
    while (true) {
      size_t tab = line.find('\t', c);
      cells.emplace_back(line.substr(c, tab == std::string_view::npos ? std::string_view::npos : tab - c));
      if (tab == std::string_view::npos) break;
      c = tab + 1;
    }
    r.cellRows.push_back(std::move(cells));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return r;
}

const std::string& CSVReader::GetValue(SheetCell cell) const {
  int col = static_cast<int>(cell.collumns);
  // Rows count from 1 but columns from 0, as A is 0: row 2, column B is cellRows[1][1]. The row
  // tests must come first, because the column test indexes that row.
  if (cell.row < 1 || cell.row > static_cast<int>(cellRows.size()) || col < 0 ||
      col >= static_cast<int>(cellRows[static_cast<size_t>(cell.row - 1)].size()))
    throw std::out_of_range("cell outside the table");
  return cellRows[static_cast<size_t>(cell.row - 1)][static_cast<size_t>(col)];
}
