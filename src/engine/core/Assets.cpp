/*
 * Turns asset names into paths under a root folder and reads the files there as text or JSON. A
 * single load checks the name with below(), reads the file with readFile(), then hands the text to
 * parseJson() or stripBom(). A folder load checks the folder name once, then reads what
 * listFiles() finds and leaves out the files that fail. The methods share only root_, so setRoot()
 * affects later calls; nothing is cached, and each load reads the disk again.
 */
#include "engine/core/Assets.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {
namespace {
namespace fs = std::filesystem;

// Why a name is refused, or empty when it is a safe path below the root.
// `allowEmpty`: the root folder itself (loadAllJson("")).
std::string unsafeReason(std::string_view name, bool allowEmpty) {
  if (name.empty()) return allowEmpty ? "" : "empty name";
  // System calls take C strings and would stop at the NUL, so the file opened would differ from
  // the name that was checked.
  if (name.find('\0') != std::string_view::npos) return "contains a NUL character";
  if (name.front() == '/') return "absolute path";
  fs::path p{std::string(name)};
  // Joining with / lets an absolute right-hand side replace the left one, so such a name would
  // drop the root altogether.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return "absolute path";
  // Whole parts are compared: "a..b" passes, while "Maps/../Data" is refused even though it would
  // end up below the root.
  for (const fs::path& part : p)
    if (part == "..") return "climbs out of the assets folder";
  return "";
}

// Prints a name for a log line without letting control characters through.
std::string printable(std::string_view name) {
  std::string out;
  for (char c : name) {
    // Where char is signed, UTF-8 bytes are negative and would pass the < 0x20 test; unsigned,
    // they stay as they are and only real control characters change, a newline becoming "\x0a".
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) out += fmt::format("\\x{:02x}", u);
    else out += c;
  }
  return out;
}

// Checks the name, logging a refusal. Empty path when refused.
fs::path below(const fs::path& root, std::string_view name, bool allowEmpty) {
  std::string why = unsafeReason(name, allowEmpty);
  // The refusal is logged here, so callers just return when they get an empty path.
  if (!why.empty()) {
    log::error("Assets: refused asset name \"{}\" ({})", printable(name), why);
    return {};
  }
  // An empty name gets this far only with allowEmpty; joining it would add a trailing separator to
  // the root.
  return name.empty() ? root : root / fs::path(std::string(name));
}

// The whole file, or nothing (with the error logged).
std::optional<std::string> readFile(const fs::path& file, std::string_view name) {
  std::error_code ec;
  // The error_code form does not throw; a path whose status cannot be read counts as missing
  // below.
  fs::file_status st = fs::status(file, ec);
  if (!fs::exists(st)) {
    log::error("Assets: missing asset \"{}\" (no file {})", printable(name), file.string());
    return std::nullopt;
  }
  if (!fs::is_regular_file(st)) {
    log::error("Assets: asset \"{}\" is not a file ({})", printable(name), file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::error("Assets: cannot open {}", file.string());
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file sets failbit on ss, not badbit on in, so it gives an empty string and no error.
  if (in.bad()) {
    log::error("Assets: cannot read {}", file.string());
    return std::nullopt;
  }
  return std::move(ss).str();
}

// Collects the SAX parser's error message (the DOM parser without exceptions
// only says "discarded").
struct ErrorSax : nlohmann::json_sax<nlohmann::ordered_json> {
  using J = nlohmann::ordered_json;
  // Filled only by parse_error, which copies the text because the exception does not outlive the
  // callback. The other callbacks return true to keep the parser going until it meets the error.
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(J::number_integer_t) override { return true; }
  bool number_unsigned(J::number_unsigned_t) override { return true; }
  bool number_float(J::number_float_t, const J::string_t&) override { return true; }
  bool string(J::string_t&) override { return true; }
  bool binary(J::binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(J::string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    message = ex.what();
    return false;
  }
};

std::optional<nlohmann::ordered_json> parseJson(const std::string& text, const fs::path& file) {
  if (jsonTooDeep(text)) {
    log::error("Assets: {} nests deeper than {} levels; not read", file.string(), kMaxJsonDepth);
    return std::nullopt;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!j.is_discarded()) return j;
  // Only text that has already failed is parsed a second time, to learn the reason. The final true
  // rejects trailing text, just as the first parse does.
  ErrorSax sax;
  nlohmann::ordered_json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true);
  log::error("Assets: malformed JSON in {}: {}", file.string(), sax.message.empty() ? "parse error" : sax.message);
  return std::nullopt;
}

// Removes a leading UTF-8 byte order mark, which would otherwise become part of the first word or
// table cell. JSON text does not pass through here, since nlohmann's parser skips the mark itself.
std::string stripBom(std::string text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Regular files directly in `dir` whose extension is `ext`, sorted by file name.
std::vector<fs::path> listFiles(const fs::path& dir, std::string_view folder, std::string_view ext) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    log::error("Assets: missing asset folder \"{}\" (no folder {})", printable(folder), dir.string());
    return files;
  }
  fs::directory_iterator it(dir, ec), end;
  if (ec) {
    log::error("Assets: cannot list {}: {}", dir.string(), ec.message());
    return files;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      log::error("Assets: cannot list {}: {}", dir.string(), ec.message());
      break;
    }
    // A separate code keeps a failed check on one entry apart from errors of the listing itself;
    // that entry is just left out.
    std::error_code fec;
    if (it->is_regular_file(fec) && it->path().extension() == ext) files.push_back(it->path());
  }
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare as text,
  // not as numbers: "MapData10.json" comes before "MapData2.json".
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  return files;
}

// Builds the name a single load would use: folder "MapDatas/" and file "MapData1.json" give
// "MapDatas/MapData1". Only the last extension goes, so "a.b.json" keeps "a.b".
std::string assetName(std::string_view folder, const fs::path& file) {
  std::string stem = file.stem().string();
  if (folder.empty()) return stem;
  std::string f(folder);
  while (!f.empty() && f.back() == '/') f.pop_back();
  return f.empty() ? stem : f + "/" + stem;
}

}  // namespace

// The folder is not checked here. With an empty root, names resolve against the working directory.
Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

void Assets::setRoot(std::filesystem::path root) { root_ = std::move(root); }

std::optional<nlohmann::ordered_json> Assets::loadJson(std::string_view name) const {
  // "<name>.json"; a name that already carries the extension is taken as it is.
  if (below(root_, name, false).empty()) return std::nullopt;
  std::string file(name);
  // Appended, not replaced, so a dot inside a name survives: "Map 1.5" becomes "Map 1.5.json".
  if (!endsWith(name, ".json")) file += ".json";
  fs::path path = root_ / fs::path(file);
  std::optional<std::string> text = readFile(path, name);
  if (!text) return std::nullopt;
  return parseJson(*text, path);
}

std::optional<std::string> Assets::loadText(std::string_view name) const {
  fs::path checked = below(root_, name, false);
  if (checked.empty()) return std::nullopt;
  // Whatever follows the last dot counts as an extension, so "Map 1.5" is opened under exactly
  // that name and .txt and .tsv are not tried.
  if (fs::path(std::string(name)).has_extension()) {
    std::optional<std::string> text = readFile(checked, name);
    if (!text) return std::nullopt;
    return stripBom(std::move(*text));
  }
  std::error_code ec;
  // The order matters when both files exist: .txt wins, and if it cannot be read the load fails
  // without trying .tsv.
  for (const char* ext : {".txt", ".tsv"}) {
    fs::path candidate = root_ / fs::path(std::string(name) + ext);
    if (fs::is_regular_file(candidate, ec)) {
      std::optional<std::string> text = readFile(candidate, name);
      if (!text) return std::nullopt;
      return stripBom(std::move(*text));
    }
  }
  log::error("Assets: missing asset \"{}\" (no file {}.txt or {}.tsv)", printable(name), checked.string(),
             checked.string());
  return std::nullopt;
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> Assets::loadAllJson(std::string_view folder) const {
  std::vector<std::pair<std::string, nlohmann::ordered_json>> out;
  fs::path dir = below(root_, folder, true);
  if (dir.empty()) return out;
  for (const fs::path& file : listFiles(dir, folder, ".json")) {
    std::string name = assetName(folder, file);
    std::optional<std::string> text = readFile(file, name);
    if (!text) continue;
    std::optional<nlohmann::ordered_json> j = parseJson(*text, file);
    if (j) out.emplace_back(std::move(name), std::move(*j));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> Assets::loadAllText(std::string_view folder,
                                                                      std::string_view extension) const {
  std::vector<std::pair<std::string, std::string>> out;
  fs::path dir = below(root_, folder, true);
  if (dir.empty()) return out;
  std::string ext(extension);
  if (ext.empty()) {
    log::error("Assets: loadAllText(\"{}\") needs an extension", printable(folder));
    return out;
  }
  // Path extensions include the dot, so "tsv" has to become ".tsv" to match in listFiles().
  if (ext.front() != '.') ext.insert(ext.begin(), '.');
  for (const fs::path& file : listFiles(dir, folder, ext)) {
    std::string name = assetName(folder, file);
    std::optional<std::string> text = readFile(file, name);
    if (text) out.emplace_back(std::move(name), stripBom(std::move(*text)));
  }
  return out;
}

// A missing file gives false without a log line, but a refused name is still logged by below().
bool Assets::exists(std::string_view nameWithExtension) const {
  fs::path path = resolve(nameWithExtension);
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// Checks the name only; the file need not exist.
std::filesystem::path Assets::resolve(std::string_view nameWithExtension) const {
  return below(root_, nameWithExtension, false);
}

std::filesystem::path Assets::defaultRoot(const char* argv0) {
  std::error_code ec;
  // Maps "/opt/game/bin/run" to "/opt/game/bin/assets" if that folder exists, and otherwise gives
  // an empty path so that the search moves on.
  auto assetsNextTo = [&](const fs::path& exe) -> fs::path {
    if (exe.empty()) return {};
    fs::path dir = exe.parent_path() / "assets";
    return fs::is_directory(dir, ec) ? fs::absolute(dir, ec) : fs::path{};
  };
  // The executable as started (symbolic links followed), when the name says
  // where it is; a bare name was found through PATH, which /proc/self/exe knows.
  if (argv0 && *argv0 && std::string_view(argv0).find('/') != std::string_view::npos) {
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    if (ec) exe = fs::absolute(fs::path(argv0), ec);
    if (fs::path found = assetsNextTo(exe); !found.empty()) return found;
  }
  if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) {
    if (fs::path found = assetsNextTo(exe); !found.empty()) return found;
  }
  // The last resort is a path fixed at build time. It is not checked here, so a missing folder
  // shows only when an asset is loaded.
  return fs::path(VARDEL_ASSET_DIR);
}

}  // namespace eng
