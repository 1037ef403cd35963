#include "engine/core/AppServices.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Restores the named environment variables when it goes.
struct EnvGuard {
  std::map<std::string, std::optional<std::string>> saved;
  explicit EnvGuard(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const char* v = std::getenv(n);
      saved[n] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  ~EnvGuard() {
    for (auto& [n, v] : saved) {
      if (v) ::setenv(n.c_str(), v->c_str(), 1);
      else ::unsetenv(n.c_str());
    }
  }
};

using testing_support::LogCapture;

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("vardel-app-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    eng::app::setHeadless(false);
    eng::app::setDataDir({});
    eng::app::forceReachability(-1);
    eng::app::resetQuit();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(AppServicesTest, VersionComesFromTheBuild) {
  EXPECT_EQ(eng::app::version(), VARDEL_VERSION);
  EXPECT_FALSE(eng::app::version().empty());
}

TEST_F(AppServicesTest, LanguageMappingTable) {
  EnvGuard env{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  ::unsetenv("LANGUAGE");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  const std::vector<std::pair<std::string, std::string>> table = {
      {"en_US.UTF-8", "English"},   {"fr_FR.UTF-8", "French"},     {"de_DE.UTF-8", "German"},
      {"es_ES.UTF-8", "Spanish"},   {"it_IT.UTF-8", "Italian"},    {"pt_BR.UTF-8", "Portuguese"},
      {"ru_RU.UTF-8", "Russian"},   {"ja_JP.UTF-8", "Japanese"},   {"ko_KR.UTF-8", "Korean"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"},                      {"vi_VN", "Vietnamese"},
      {"th_TH.UTF-8", "Thai"},      {"id_ID.UTF-8", "Indonesian"}, {"tr_TR.UTF-8", "Turkish"},
      {"ar_EG.UTF-8", "Arabic"},    {"pl_PL.UTF-8", "Polish"},     {"nl_NL.UTF-8", "Dutch"},
      {"fr", "French"},             {"FR_fr", "French"},           {"de_DE@euro", "German"},
      {"sv_SE.UTF-8", "English"},   {"C", "English"},              {"C.UTF-8", "English"},
      {"POSIX", "English"},         {"", "English"},               {"frisian", "English"},
  };
  for (const auto& [locale, name] : table) {
    ::setenv("LANG", locale.c_str(), 1);
    EXPECT_EQ(eng::app::systemLanguage(), name) << locale;
  }
  ::unsetenv("LANG");
  EXPECT_EQ(eng::app::systemLanguage(), "English");
}

TEST_F(AppServicesTest, LanguageVariablesInOrder) {
  EnvGuard env{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  ::unsetenv("LANGUAGE");
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
  EXPECT_EQ(eng::app::systemLanguage(), "Spanish");
  ::unsetenv("LC_ALL");
  EXPECT_EQ(eng::app::systemLanguage(), "Japanese");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(eng::app::systemLanguage(), "German");
  // LANGUAGE is a priority list: the first known language wins.
  ::setenv("LANGUAGE", "xx_YY:nl_NL:fr", 1);
  EXPECT_EQ(eng::app::systemLanguage(), "Dutch");
  ::setenv("LANGUAGE", "xx", 1);
  EXPECT_EQ(eng::app::systemLanguage(), "German");
  // The first locale variable set decides even when unknown.
  ::unsetenv("LANGUAGE");
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(eng::app::systemLanguage(), "English");
}

TEST_F(AppServicesTest, OpenUrlRefusesOtherSchemesAndShellTricks) {
  // A recording opener on PATH: nothing refused may reach it.
  EnvGuard env{"PATH"};
  fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  fs::path record = dir_ / "opened";
  {
    std::ofstream s(bin / "xdg-open");
    s << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  ::setenv("PATH", bin.c_str(), 1);

  const std::vector<std::string> refused = {
      "file:///etc/passwd",
      "FILE:///etc/passwd",
      "javascript:alert(1)",
      "JavaScript:alert(document.cookie)",
      "http://example.com/",
      "data:text/html,<script>alert(1)</script>",
      "xdg-open:x",
      "-https://example.com",
      "--help",
      "https://example.com/;rm -rf ~",
      "https://example.com/$(touch /tmp/pwned)",
      "https://example.com/`id`",
      "https://example.com/a|sh",
      "https://example.com/a&&reboot #",
      "https://example.com/'quoted'",
      "https://example.com/\"quoted\"",
      "https://example.com/a\\b",
      "https://example.com/>out",
      "https://example.com/\nfile:///etc/passwd",
      "https://example.com/\r",
      "https://example.com/\t",
      std::string("https://example.com/\0file:///etc/passwd", 39),
      "https://example.com/\x7f",
      "https://exa mple.com/",
      "https://example.com/caf\xC3\xA9",
      "https://user@evil.example/",
      "https://trusted.example:443@evil.example/",
      "https:example.com",
      "https://",
      "https:///path",
      "https://example.com:80x/",
      "mailto:",
      "",
      "example.com",
      std::string(9000, 'a'),
  };
  for (bool headless : {false, true}) {
    eng::app::setHeadless(headless);
    for (const std::string& url : refused) {
      LogCapture log;
      EXPECT_FALSE(eng::app::openUrl(url)) << url;
      EXPECT_EQ(log.count(eng::LogLevel::Error), 1u) << url;
      // The refusal is logged without the raw control characters.
      for (auto& [l, m] : log.lines)
        for (char c : m) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << url;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(AppServicesTest, OpenUrlAcceptsHttpsAndMailtoInHeadlessModeAndOnlyLogsThem) {
  EnvGuard env{"PATH"};
  ::setenv("PATH", (dir_ / "empty").c_str(), 1);  // nothing could be launched anyway
  eng::app::setHeadless(true);
  EXPECT_TRUE(eng::app::headless());
  for (const std::string url : {"https://example.com/", "HTTPS://Example.com/store?id=com.game&hl=en#top",
                                "https://example.com:8443/a/b_c~d.e-f?x=(1)+2,3!*=%20",
                                "https://[2001:db8::1]:443/", "mailto:support@example.com?subject=Vardel%20bug"}) {
    LogCapture log;
    EXPECT_TRUE(eng::app::openUrl(url)) << url;
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0u) << url;
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().second.find(url), std::string::npos) << url;
  }
}

TEST_F(AppServicesTest, OpenUrlHandsTheLinkToXdgOpenAsOneArgument) {
  EnvGuard env{"PATH"};
  fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  fs::path record = dir_ / "opened";
  {
    std::ofstream s(bin / "xdg-open");
    s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".tmp'\n"
      << "exec /bin/mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  ::setenv("PATH", bin.c_str(), 1);
  eng::app::setHeadless(false);

  const std::string url = "https://example.com/store?id=a&b=(c)*d";
  LogCapture log;
  EXPECT_TRUE(eng::app::openUrl(url));
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(record));
  std::ifstream in(record);
  std::string got((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(got, "1|" + url);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0u);
}

TEST_F(AppServicesTest, OpenUrlWithoutXdgOpenOnlyLogs) {
  EnvGuard env{"PATH"};
  ::setenv("PATH", (dir_ / "nothing-here").c_str(), 1);
  eng::app::setHeadless(false);
  LogCapture log;
  EXPECT_FALSE(eng::app::openUrl("https://example.com/"));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines.back().second.find("https://example.com/"), std::string::npos);
}

TEST_F(AppServicesTest, ReachabilityCanBeForcedAndRestored) {
  eng::app::forceReachability(0);
  EXPECT_EQ(eng::app::internetReachability(), eng::Reachability::NotReachable);
  eng::app::forceReachability(1);
  EXPECT_EQ(eng::app::internetReachability(), eng::Reachability::ViaCarrierDataNetwork);
  eng::app::forceReachability(2);
  EXPECT_EQ(eng::app::internetReachability(), eng::Reachability::ViaLocalAreaNetwork);
  eng::app::forceReachability(-1);
  int real = static_cast<int>(eng::app::internetReachability());
  EXPECT_GE(real, 0);
  EXPECT_LE(real, 2);
}

TEST_F(AppServicesTest, DataDirResolutionAndCreation) {
  EnvGuard env{"XDG_DATA_HOME", "HOME"};
  fs::path override_ = dir_ / "override" / "deep";
  eng::app::setDataDir(override_);
  EXPECT_EQ(eng::app::dataDir(), override_);
  EXPECT_TRUE(fs::is_directory(override_));

  eng::app::setDataDir({});
  ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  ::setenv("HOME", (dir_ / "home").c_str(), 1);
  EXPECT_EQ(eng::app::dataDir(), dir_ / "xdg" / "vardel");
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "vardel"));

  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(eng::app::dataDir(), dir_ / "home" / ".local" / "share" / "vardel");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(eng::app::dataDir(), dir_ / "home" / ".local" / "share" / "vardel");
  EXPECT_TRUE(fs::is_directory(dir_ / "home" / ".local" / "share" / "vardel"));
  EXPECT_FALSE(fs::exists("relative"));
}

TEST_F(AppServicesTest, QuitFlag) {
  eng::app::resetQuit();
  EXPECT_FALSE(eng::app::quitRequested());
  eng::app::quit();
  EXPECT_TRUE(eng::app::quitRequested());
  eng::app::resetQuit();
  EXPECT_FALSE(eng::app::quitRequested());
}

}  // namespace
