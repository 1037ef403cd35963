/*
 * Turns the link settings into a store address and a support mail link, and opens them. Each
 * setting is checked before use: textSetting fetches a text, recipients validates the mail list
 * and productName falls back to a default. linkGame and GetLinkMail join the parts and return an
 * empty string on failure, which OpenGame and OpenMail take as the sign not to call the opener.
 */
#include "menu/Link.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "services/ServiceSettings.h"

namespace {

constexpr const char* kSource = "ServiceSettings \"linkSettings\"";
constexpr const char* kDefaultProductName = "Torvale";

// The text setting `key`, or nullptr (logged) when it is missing or not a text.
const std::string* textSetting(const char* key) {
  const nlohmann::ordered_json& links = ServiceSettings::Instance().linkSettings;
  auto it = links.find(key);
  if (it == links.end()) {
    eng::log::error("{}: \"{}\" is not set", kSource, key);
    return nullptr;
  }
  if (!it->is_string()) {
    eng::log::error("{}: \"{}\" is not a text", kSource, key);
    return nullptr;
  }
  // The pointer refers to the string stored inside the settings, so it holds only while that entry
  // stays unchanged.
  return it->get_ptr<const std::string*>();
}

// The cast matters because std::isalnum is undefined for negative values, which bytes above 0x7F
// have where char is signed.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A plain mailbox "name@host.domain": letters, digits and ".+_-" before the
// '@', dot-separated labels of letters, digits and '-' after it.
bool isMailbox(std::string_view a) {
  const size_t at = a.find('@');
  // Refuses an empty name, a missing '@' and a second '@'.
  if (at == 0 || at == std::string_view::npos || a.find('@', at + 1) != std::string_view::npos) return false;
  for (char c : a.substr(0, at))
    if (!isAlnum(c) && c != '.' && c != '+' && c != '_' && c != '-') return false;
  std::string_view host = a.substr(at + 1);
  if (host.find('.') == std::string_view::npos) return false;
  size_t start = 0;
  for (;;) {
    size_t end = host.find('.', start);
    std::string_view label = host.substr(start, end == std::string_view::npos ? host.npos : end - start);
    // Two dots in a row or a dot at either end of the host produce an empty label, so they fail
    // here too.
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!isAlnum(c) && c != '-') return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The ';'-separated recipients as mailto lists them (','); empty (logged)
// when there is none or one is not a plain mailbox.
std::string recipients() {
  const std::string* list = textSetting("supportMail");
  if (!list) return {};
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t end = list->find(';', start);
    const size_t length = end == std::string::npos ? list->npos : end - start;
    std::string_view one = trimmed(std::string_view(*list).substr(start, length));
    // Empty entries are skipped, so with valid mailboxes A and B the list "A; ;B" becomes "A,B".
    // One bad entry discards the whole list, including those already accepted.
    if (!one.empty()) {
      if (!isMailbox(one)) {
        eng::log::error("{}: \"supportMail\" holds \"{}\", which is not a mail address; no mail is prepared", kSource,
                        std::string(one));
        return {};
      }
      if (!out.empty()) out += ',';
      out += one;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (out.empty()) eng::log::error("{}: \"supportMail\" names no address; no mail is prepared", kSource);
  return out;
}

std::string productName() {
  const nlohmann::ordered_json& links = ServiceSettings::Instance().linkSettings;
  auto it = links.find("productName");
  // A missing name falls back silently, while one that is present but empty or not a text is
  // logged as well.
  if (it != links.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
    return it->get<std::string>();
  if (it != links.end())
    eng::log::error("{}: \"productName\" is not a name; \"{}\" is used", kSource, kDefaultProductName);
  return kDefaultProductName;
}

}  // namespace

std::string Link::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three output characters per byte is the worst case, so the string never has to grow.
  out.reserve(text.size() * 3);
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // std::isalnum follows the C locale, and the range test keeps bytes of 0x80 and up encoded
    // whatever the locale says.
    if (isAlnum(c) && u < 0x80) {
      out += c;
    } else if (c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // The high half of the byte comes first: 0xC3 gives 12 and 3, so "%C3".
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
  return out;
}

std::string Link::DeviceName() {
  char host[256] = {};
  // The length leaves out the last byte, which stays zero, because gethostname may not terminate a
  // name it cuts short.
  if (::gethostname(host, sizeof host - 1) == 0 && host[0]) return host;
  return "unknown";
}

std::string Link::PlatformName() {
  utsname u{};
  if (::uname(&u) == 0 && u.sysname[0]) return u.sysname;
  return "unknown";
}

std::string Link::linkGame() {
  const std::string* page = textSetting("storePage");
  const std::string* id = textSetting("applicationId");
  // Both settings are read before this test so that one call logs both if both are missing.
  if (!page || !id) return {};
  // rfind from position 0 tests only the start of the text. A '#' is refused because a query added
  // after it would belong to the fragment.
  if (page->rfind("https://", 0) != 0 || page->find('#') != std::string::npos) {
    eng::log::error("{}: \"storePage\" \"{}\" is not an https page address; the store is not opened", kSource, *page);
    return {};
  }
  if (id->empty()) {
    eng::log::error("{}: \"applicationId\" is empty; the store is not opened", kSource);
    return {};
  }
  // A page that already has a query, such as one ending in "?hl=en", gets "&id=", and one without
  // gets "?id=".
  const char joint = page->find('?') == std::string::npos ? '?' : '&';
  return *page + joint + "id=" + PercentEncode(*id);
}

std::string Link::GetLinkMail(const std::string& topic) {
  const std::string to = recipients();
  if (to.empty()) return {};
  const std::string subject = productName() + " - " + topic;
  const std::pair<const char*, std::string> details[] = {
      {"Device", DeviceName()},
      {"Platform", PlatformName()},
      {"Language", language::SystemLanguage()},
      {"Ver", eng::app::version()},
      {"ID", GameDatas::playerID()},
      {"Map", std::to_string(GameDatas::StageCurrent())},
  };
  std::string body;
  // The details run on in a single line: " - Device: x - Platform: y" and so on, in the order of
  // the array.
  for (const auto& [name, value] : details) body += std::string(" - ") + name + ": " + value;
  body += kClosingRequest;
  // The recipients go in unencoded. isMailbox has limited them to characters that cannot begin a
  // query or a new field.
  return "mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

bool Link::OpenGame() {
  const std::string link = linkGame();
  return !link.empty() && eng::app::openUrl(link);
}

bool Link::OpenMail(const std::string& topic) {
  const std::string link = GetLinkMail(topic);
  return !link.empty() && eng::app::openUrl(link);
}
