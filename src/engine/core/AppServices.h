#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

enum class Reachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

// What the platform tells the game about the application and the device.
namespace app {
// The application's version ("0.1.0").
std::string version();
// The device language as an English language name ("English", "French", ...),
// from LANGUAGE / LC_ALL / LC_MESSAGES / LANG; "English" when unknown.
std::string systemLanguage();
// Whether the device has a network route out (a default route in the routing
// table); tests can force the answer.
Reachability internetReachability();
void forceReachability(int value);  // -1 restores the real answer
// Opens an https: or mailto: link with the desktop's opener, never through a
// shell; any other scheme is refused and logged. Returns whether it was handed
// on. In headless runs the link is only logged.
bool openUrl(std::string_view url);
void setHeadless(bool headless);
bool headless();
// The player's data folder: "--data-dir DIR" when set, else
// $XDG_DATA_HOME/vardel, else ~/.local/share/vardel. Created when missing.
std::filesystem::path dataDir();
void setDataDir(std::filesystem::path dir);
// Asks the frame loop to end after the current frame.
void quit();
bool quitRequested();
void resetQuit();
}  // namespace app

}  // namespace eng
