#pragma once
#include <string>
#include <string_view>

// The game's links to the outside: its page on the app store (for rating)
// and the support mail the feedback popup prepares. Addresses come from the
// "linkSettings" of the service settings; a missing or bad setting is logged
// and gives an empty link, which nothing opens.
class Link {
 public:
  // The store's page address with our application id as its "id" query value.
  static std::string linkGame();
  // "mailto:<recipients>?subject=<product> - <topic>&body=<device details,
  // then the request to write below them>", every value percent-encoded;
  // several recipients are separated by ',' as mailto wants them.
  static std::string GetLinkMail(const std::string& topic);

  // Hand the links to the platform's opener; false when there is no link or
  // the opener refused it.
  static bool OpenGame();
  static bool OpenMail(const std::string& topic);

  // Every byte but letters, digits and "-._~" as %XX (UTF-8 bytes one by one).
  static std::string PercentEncode(std::string_view text);
  // What the mail tells of the device: its host name and its system.
  static std::string DeviceName();
  static std::string PlatformName();

  static constexpr const char* kClosingRequest = " - Your feedback: [Please write your feedback after this section]";
};
