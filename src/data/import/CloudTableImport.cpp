#include "data/import/CloudTableImport.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "foundation/JsonParse.h"

template <>
const SheetFields<RawLevelProgress>& SheetFieldsOf<RawLevelProgress>() {
  static const SheetFields<RawLevelProgress> fields = [] {
    SheetFields<RawLevelProgress> f;
    f.add("Level", &RawLevelProgress::Level)
        .add("Note0", &RawLevelProgress::Note0)
        .add("Note1", &RawLevelProgress::Note1)
        .add("Note2", &RawLevelProgress::Note2)
        .add("Note3", &RawLevelProgress::Note3)
        .add("Note4", &RawLevelProgress::Note4)
        .add("Val0", &RawLevelProgress::Val0)
        .add("Val1", &RawLevelProgress::Val1)
        .add("Val2", &RawLevelProgress::Val2)
        .add("Val3", &RawLevelProgress::Val3)
        .add("Val4", &RawLevelProgress::Val4);
    return f;
  }();
  return fields;
}

namespace CloudTableImport {
namespace {

// The shortest decimal that reads back as the same float.
Json number(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return Json(std::stod(std::string(buf, end)));
}

std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fail(std::string* error, std::string why) {
  eng::log::error("Sheet import: {}", why);
  if (error) *error = std::move(why);
  return false;
}

Json curveRecords(const std::vector<RawLevelProgress>& rows) {
  Json list = Json::array();
  for (const RawLevelProgress& raw : rows) {
    LevelProgress curve;
    curve.UpdateData(raw);
    Json notes = Json::array(), vals = Json::array();
    for (float n : curve.Note) notes.push_back(number(n));
    for (float v : curve.Val) vals.push_back(number(v));
    list.push_back(Json{{"name", "LevelProgress" + std::to_string(curve.Level)},
                        {"Level", curve.Level},
                        {"Note", std::move(notes)},
                        {"Val", std::move(vals)}});
  }
  return list;
}

}  // namespace

bool IsImportable(std::string_view table) { return table == "LevelProgressCustom" || table == "levelProgressDefault"; }

bool ImportText(std::string_view table, std::string_view csvText, const std::filesystem::path& cloudFile,
                std::string* error) {
  if (!IsImportable(table)) {
    // Appended, not "\"" + ...: g++ 12 warns (-Wrestrict) about that insert.
    std::string message = "\"";
    message += table;
    message += "\" is not a table that can be imported";
    return fail(error, message);
  }
  std::optional<std::string> old = readText(cloudFile);
  if (!old) return fail(error, cloudFile.string() + " cannot be read");
  std::optional<Json> cloud = JsonParse::parse(*old);
  if (!cloud || !cloud->is_object()) return fail(error, cloudFile.string() + " is not a JSON object");
  std::vector<RawLevelProgress> rows;
  try {
    rows = SheetImporter::RecordsFromText<RawLevelProgress>(csvText);
  } catch (const SheetImportError& e) {
    return fail(error, e.what());
  }
  if (rows.empty()) return fail(error, "the tab has no rows; the table is kept");
  (*cloud)[std::string(table)] = curveRecords(rows);

  // Written beside the asset and moved over it, so a failed write never
  // leaves half a file.
  std::filesystem::path temp = cloudFile;
  temp += ".import";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << cloud->dump(1) << "\n";
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return fail(error, temp.string() + " cannot be written");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, cloudFile, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return fail(error, cloudFile.string() + ": " + ec.message());
  }
  eng::log::info("Sheet import: {} now holds {} records", table, rows.size());
  return true;
}

bool ImportFile(std::string_view table, const std::filesystem::path& csvFile, const std::filesystem::path& cloudFile,
                std::string* error) {
  std::optional<std::string> text = readText(csvFile);
  if (!text) return fail(error, csvFile.string() + " cannot be read");
  return ImportText(table, *text, cloudFile, error);
}

bool ImportSheet(std::string_view table, std::string sheetId, std::string gridId,
                 const std::filesystem::path& cloudFile, std::string* error) {
  if (sheetId.empty() || gridId.empty()) {
    std::optional<std::string> text = readText(cloudFile);
    std::optional<Json> cloud = text ? JsonParse::parse(*text) : std::nullopt;
    if (!cloud || !cloud->is_object()) return fail(error, cloudFile.string() + " is not a JSON object");
    if (sheetId.empty()) sheetId = cloud->value("SheetId", std::string());
    if (gridId.empty()) gridId = cloud->value("LevelProgressGridId", std::string());
  }
  if (sheetId.empty() || gridId.empty()) return fail(error, "no sheet id or grid id to fetch");
  std::string csv;
  try {
    csv = SheetImporter::LoadWebClient(sheetId, gridId);
  } catch (const SheetImportError& e) {
    return fail(error, e.what());
  }
  return ImportText(table, csv, cloudFile, error);
}

}  // namespace CloudTableImport
