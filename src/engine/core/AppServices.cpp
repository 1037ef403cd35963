/*
 * Answers questions about the player's system, such as language, network and data folder, and
 * opens web or mail links in the desktop's own program. The answers are worked out anew on each
 * call from environment variables, the /proc route tables and the user database. Process-wide
 * settings at the top can override them: a forced reachability, headless mode and another data
 * folder. quit() merely raises a flag that quitRequested() reports until resetQuit() lowers it.
 */
#include "engine/core/AppServices.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

// POSIX leaves this declaration to the program. openUrl passes it on so that the opener sees the
// same environment as the game, including the desktop session's variables.
extern char** environ;

namespace eng::app {
namespace {
namespace fs = std::filesystem;

// -1 means nothing is forced; 0 to 2 stand for the Reachability value to report.
std::atomic<int> gForcedReachability{-1};
std::atomic<bool> gHeadless{false};
std::atomic<bool> gQuit{false};
// Unlike the flags above this is a plain object, so setDataDir must not run while another thread
// is in dataDir.
fs::path gDataDirOverride;

// An unset variable and an empty one look the same to callers.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "fr_CA.UTF-8@euro" -> "French"; empty when the code is not one the game knows.
std::string languageName(std::string_view locale) {
  // With none of these characters present, end is npos and the whole string is the code. The
  // region is dropped, so zh_TW and zh_CN give the same name.
  size_t end = locale.find_first_of("_-.@");
  std::string code = lower(locale.substr(0, end));
  static constexpr std::pair<const char*, const char*> kTable[] = {
      {"en", "English"},    {"fr", "French"},  {"de", "German"},
      {"es", "Spanish"},    {"it", "Italian"}, {"pt", "Portuguese"},
      {"ru", "Russian"},    {"ja", "Japanese"}, {"ko", "Korean"},
      {"zh", "Chinese (Simplified)"},          {"vi", "Vietnamese"},
      {"th", "Thai"},       {"id", "Indonesian"}, {"in", "Indonesian"},  // "in": the old code for Indonesian
      {"tr", "Turkish"},    {"ar", "Arabic"},  {"pl", "Polish"},
      {"nl", "Dutch"},
  };
  for (const auto& [iso, name] : kTable)
    if (code == iso) return name;
  return {};
}

bool isRouteUp(unsigned long flags) {
  constexpr unsigned long kUp = 0x0001, kReject = 0x0200;  // RTF_UP, RTF_REJECT
  return (flags & kUp) && !(flags & kReject);
}

// Looks at the start of the interface name only: "rmnet_data0" counts as carrier data, while
// "wlan0", "eth0" and names not listed here count as local network.
Reachability kindOf(const std::string& iface) {
  for (const char* prefix : {"wwan", "rmnet", "ccmni"})
    if (iface.rfind(prefix, 0) == 0) return Reachability::ViaCarrierDataNetwork;
  return Reachability::ViaLocalAreaNetwork;
}

// Compares the numeric values, so the order of the enumerators in Reachability is the ranking;
// reordering them would change which route wins.
Reachability better(Reachability a, Reachability b) {
  return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

// A default route in the IPv4 table ("Iface Destination Gateway Flags ... Mask ...", hex fields).
Reachability ipv4Route() {
  // If the table cannot be opened, the reads below fail at once and the result stays NotReachable.
  std::ifstream in("/proc/net/route");
  Reachability best = Reachability::NotReachable;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
    if (!(ls >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
    // Destination and mask both have to be zero for a default route; a route to a single subnet
    // says nothing about reaching the internet.
    if (iface == "lo" || dest != "00000000" || mask != "00000000") continue;
    if (isRouteUp(std::strtoul(flags.c_str(), nullptr, 16))) best = better(best, kindOf(iface));
  }
  return best;
}

// A default route in the IPv6 table ("dest plen src splen nexthop metric refcnt use flags iface").
Reachability ipv6Route() {
  std::ifstream in("/proc/net/ipv6_route");
  Reachability best = Reachability::NotReachable;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string dest, plen, src, splen, nexthop, metric, refcnt, use, flags, iface;
    if (!(ls >> dest >> plen >> src >> splen >> nexthop >> metric >> refcnt >> use >> flags >> iface)) continue;
    // Here the prefix length takes the place of the mask, and the address is written as 32 hex
    // digits.
    if (iface == "lo" || plen != "00" || dest != std::string(32, '0')) continue;
    if (isRouteUp(std::strtoul(flags.c_str(), nullptr, 16))) best = better(best, kindOf(iface));
  }
  return best;
}

// Printable for a log line: control characters escaped.
std::string printable(std::string_view s) {
  std::string out;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) out += fmt::format("\\x{:02x}", u);
    else out += c;
  }
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Why a link is refused, or empty when it may be opened. Only https: and
// mailto:, printable ASCII only (non-ASCII must be percent-encoded), and none
// of the characters a shell or the opener script could read as syntax.
std::string refusal(std::string_view url) {
  if (url.empty()) return "empty link";
  if (url.size() > 8192) return "link too long";
  for (char c : url) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return "control character in the link";
    if (u >= 0x80) return "non-ASCII character in the link (percent-encode it)";
    if (u == ' ') return "space in the link (percent-encode it)";
    // strchr also finds the terminating NUL of its list, but a NUL in the link has already been
    // turned down as a control character.
    if (std::strchr("`$\"'\\<>|;{}^", c)) return fmt::format("character '{}' not allowed in a link", c);
  }
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "no scheme";
  std::string scheme = lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "https") {
    if (rest.substr(0, 2) != "//") return "https link without a host";
    // The authority runs up to the first '/', '?' or '#'. For "//host:80/a" the slash is found at
    // 9, and 9 - 2 = 7 characters give "host:80". If none is found, the huge count makes substr
    // take the rest.
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (authority.find('@') != std::string_view::npos) return "user name in an https link";
    std::string_view host = authority;
    // An IPv6 address has colons of its own, so it is in brackets and the port is looked for after
    // the closing one: "[::1]:80" splits into "::1" and ":80".
    if (!host.empty() && host.front() == '[') {
      size_t close = host.find(']');
      if (close == std::string_view::npos) return "bad host";
      std::string_view port = host.substr(close + 1);
      if (!port.empty() && (port.front() != ':' || !std::all_of(port.begin() + 1, port.end(), isDigit)))
        return "bad port";
      host = host.substr(1, close - 1);
      if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }))
        return "bad host";
    } else {
      // The first colon ends the host, so a second one falls into the port and fails the digit
      // test. A colon with nothing after it passes.
      size_t p = host.find(':');
      if (p != std::string_view::npos) {
        std::string_view port = host.substr(p + 1);
        if (!std::all_of(port.begin(), port.end(), isDigit)) return "bad port";
        host = host.substr(0, p);
      }
      if (host.empty()) return "https link without a host";
      if (!std::all_of(host.begin(), host.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }))
        return "bad host";
    }
    return "";
  }
  if (scheme == "mailto") {
    if (rest.empty()) return "mailto link without an address";
    return "";
  }
  return "scheme '" + printable(scheme) + "' not allowed (only https: and mailto:)";
}

fs::path homeDir() {
  std::string home = env("HOME");
  if (!home.empty()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may give -1 when there is no fixed limit, hence the fallback size. pw_dir points into
  // buf, so it has to be copied into the returned path before buf goes away.
  std::string buf(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir && *found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

std::string version() { return VARDEL_VERSION; }

std::string systemLanguage() {
  // LANGUAGE is a priority list ("fr_CA:fr:en"): the first language the game knows wins.
  std::string list = env("LANGUAGE");
  // Empty entries are skipped, and so are unknown ones: "xx:fr" gives French. With an empty list
  // the body runs once, finds nothing and leaves the loop.
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) {
      std::string name = languageName(std::string_view(list).substr(start, end - start));
      if (!name.empty()) return name;
    }
    start = end + 1;
  }
  // Otherwise the first locale variable set decides, as for the C library.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env(var);
    if (value.empty()) continue;
    std::string name = languageName(value);
    // An unknown language does not fall through to the next variable: LC_ALL=C with LANG=fr_FR
    // gives English.
    return name.empty() ? "English" : name;
  }
  return "English";
}

Reachability internetReachability() {
  int forced = gForcedReachability.load();
  if (forced >= 0) return static_cast<Reachability>(std::min(forced, 2));
  return better(ipv4Route(), ipv6Route());
}

// Values are clamped: 7 is stored as 2, and any negative number ends the forcing.
void forceReachability(int value) { gForcedReachability = value < 0 ? -1 : std::min(value, 2); }

// True means that the opener was started, not that the link was shown. The check comes before the
// headless test, so a refused link fails in headless mode too.
bool openUrl(std::string_view url) {
  std::string why = refusal(url);
  if (!why.empty()) {
    log::error("openUrl: refused \"{}\": {}", printable(url), why);
    return false;
  }
  std::string link(url);
  if (gHeadless) {
    log::info("openUrl (headless, not opened): {}", link);
    return true;
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The opener starts with no signals blocked and the usual dispositions,
  // whatever the game has set up for itself.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // Ignored signals stay ignored across exec, unlike handlers, so they are put back to default
  // explicitly.
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGCHLD}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char opener[] = "xdg-open";
  // The link is handed over as one argument of its own, with no shell in between. argv needs a
  // writable, NUL-terminated string, which the link copy provides and a string_view does not.
  char* argv[] = {opener, link.data(), nullptr};
  pid_t pid = -1;
  // posix_spawnp returns the error code itself, so rc is tested below and not errno.
  int rc = posix_spawnp(&pid, opener, &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);

  if (rc == ENOENT) {
    log::warning("openUrl: xdg-open is not installed; link not opened: {}", link);
    return false;
  }
  if (rc != 0) {
    log::error("openUrl: cannot start xdg-open for {}: {}", link, std::strerror(rc));
    return false;
  }
  // Reap the opener when it ends (it may wait for the browser) without holding up the frame.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  log::info("openUrl: opening {}", link);
  return true;
}

void setHeadless(bool headless) { gHeadless = headless; }
bool headless() { return gHeadless; }

// The first source that applies wins: the override, XDG_DATA_HOME, the home folder, then the
// temporary folder. The folder is created on every call if needed, and its path is returned even
// when that fails, so callers still have to handle failing writes.
std::filesystem::path dataDir() {
  fs::path dir;
  if (!gDataDirOverride.empty()) {
    dir = gDataDirOverride;
  } else if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
    // XDG base-directory rules: a relative value is to be ignored.
    dir = fs::path(xdg) / "vardel";
  } else if (fs::path home = homeDir(); !home.empty()) {
    dir = home / ".local" / "share" / "vardel";
  } else {
    std::error_code tec;
    dir = fs::temp_directory_path(tec) / "vardel";
    log::warning("No home folder; keeping player data in {}", dir.string());
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) log::error("Cannot create the data folder {}: {}", dir.string(), ec.message());
  return dir;
}

void setDataDir(std::filesystem::path dir) { gDataDirOverride = std::move(dir); }

void quit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void resetQuit() { gQuit = false; }

}  // namespace eng::app
