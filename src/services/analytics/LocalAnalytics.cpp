/*
 * Turns analytics events and user properties into single lines of JSON and appends them to a file.
 * The caller joins the steps: FileName picks the name, EventLine or PropertyLine makes the text
 * with a stamp from TimeText, and Append writes it. The static methods keep no state; Append
 * remembers the files it has reported and takes no lock, so calls on one object must not overlap.
 */
#include "services/analytics/LocalAnalytics.h"

#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace analytics {

namespace {

// Texts from outside the game's tables may hold bytes that are not UTF-8;
// they are replaced rather than refused, so a line is always written.
std::string dumpLine(const nlohmann::ordered_json& line) {
  // An indent of -1 gives the compact form, and JSON escapes line breaks inside texts, so one
  // record stays on one line of the file.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string LocalAnalytics::FileName(const nlohmann::ordered_json& settings) {
  if (!settings.is_object()) return kDefaultFile;
  auto it = settings.find("file");
  if (it == settings.end()) return kDefaultFile;
  if (!it->is_string()) {
    eng::log::error("ServiceSettings: analyticsSettings \"file\" is not a text; \"{}\" is used", kDefaultFile);
    return kDefaultFile;
  }
  const std::string name = it->get<std::string>();
  // The file stays inside the data folder: a plain name only.
  const std::filesystem::path path(name);
  // The backslash needs its own test: on Linux it is an ordinary character, so "a\b" would pass
  // the filename comparison.
  const bool plain = !name.empty() && name != "." && name != ".." && path.filename() == path &&
                     name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
  if (!plain) {
    eng::log::error("ServiceSettings: analyticsSettings \"file\" \"{}\" is not a plain file name; \"{}\" is used",
                    name, kDefaultFile);
    return kDefaultFile;
  }
  return name;
}

std::string LocalAnalytics::TimeText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // Division rounds towards zero, so a time before 1970 leaves a negative remainder. For -1 ms the
  // parts are 0 s and -1 ms, which become -1 s and 999 ms: 1969-12-31T23:59:59.999Z.
  if (millis < 0) millis += 1000, --seconds;
  std::tm utc{};
  // Fills the caller's own struct, where plain gmtime would use a buffer shared by the whole
  // process.
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

std::string LocalAnalytics::EventLine(std::chrono::system_clock::time_point time, std::string_view name,
                                      const std::vector<Analytics::Parameter>& parameters) {
  // ordered_json writes keys in the order they are added, so the assignments below fix the layout
  // of the line.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = TimeText(time);
  line["name"] = std::string(name);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Analytics::Parameter& p : parameters) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry["name"] = p.name;
    if (const auto* text = std::get_if<std::string>(&p.value)) {
      entry["type"] = "text";
      entry["value"] = *text;
    } else {
      entry["type"] = "integer";
      // std::get throws when the value holds another type, so a new parameter type needs its own
      // branch here.
      entry["value"] = std::get<int64_t>(p.value);
    }
    list.push_back(std::move(entry));
  }
  line["parameters"] = std::move(list);
  return dumpLine(line);
}

std::string LocalAnalytics::PropertyLine(std::chrono::system_clock::time_point time, std::string_view name,
                                         std::string_view value) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = TimeText(time);
  line["property"] = std::string(name);
  line["value"] = std::string(value);
  return dumpLine(line);
}

bool LocalAnalytics::Append(const std::filesystem::path& folder, const std::string& fileName,
                            const std::string& line) {
  const std::filesystem::path file = folder / fileName;
  std::error_code ec;
  // The error is not looked at: if the folder can't be made, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(folder, ec);
  bool written = false;
  {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) {
      out << line << '\n';
      // Flushed before the state is read, since a full disk may show only when the buffer is
      // written out.
      out.flush();
      written = static_cast<bool>(out);
    }
  }
  // insert reports true only for a path not seen before. A path stays in the set, so a file that
  // recovers and fails again is not logged a second time.
  if (!written && reported_.insert(file.string()).second)
    eng::log::error("Analytics: cannot write {}; events are kept in the log only", file.string());
  return written;
}

}  // namespace analytics
