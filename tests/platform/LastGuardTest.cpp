// The last guards of the event loop and of main, and what logs may show of a media name.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/LastGuard.h"
#include "platform/MediaAddress.h"

namespace sylvor {
namespace {

// DeliverGuarded returns the handler's own result when nothing throws. When anything escapes, it
// returns false and passes the exception's text to the report callback.
TEST(LastGuard, AnEventThatThrowsIsReportedAndTheLoopGoesOn) {
  std::string reported;
  const auto report = [&reported](const std::string& text) { reported = text; };
  EXPECT_TRUE(DeliverGuarded([] { return true; }, report));
  EXPECT_EQ(reported, "");
  EXPECT_FALSE(DeliverGuarded(
      []() -> bool {
        // The text of a filesystem_error carries the operation name given to its constructor, and
        // that name is what the check below looks for.
        throw std::filesystem::filesystem_error("temp_directory_path",
                                                std::make_error_code(std::errc::not_a_directory));
      },
      report));
  EXPECT_NE(reported.find("temp_directory_path"), std::string::npos) << reported;
  // A thrown value that is not an exception type is still caught by the guard and reported with a
  // fixed text.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }, report));
  EXPECT_EQ(reported, "unknown exception");
  // A report that fails itself still ends in the guard.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("first"); },
                              [](const std::string&) { throw std::runtime_error("second"); }));
}

// RunGuarded returns the body's status when the body returns, and kUnexpectedErrorStatus when it
// throws. It prints the program name and the exception's text to standard error.
TEST(LastGuard, MainReportsAndEndsWithItsStatus) {
  bool destroyed = false;
  struct Owned {
    bool& destroyed;
    // This flag shows that the body's locals are still destroyed when the body throws.
    ~Owned() { destroyed = true; }
  };
  testing::internal::CaptureStderr();
  const int status = RunGuarded("sylvor-cli", [&destroyed]() -> int {
    const Owned owned{destroyed};
    throw std::runtime_error("no folder");
  });
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kUnexpectedErrorStatus);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(printed, "sylvor-cli: an unexpected error stopped it: no folder\n");
  EXPECT_EQ(RunGuarded("sylvor", [] { return 3; }), 3);
}

// A name with no scheme is a local file, and http or https in any letter case is a web address.
// Every other scheme is refused, as is a scheme that does not start the name. The second argument
// of MediaNameAllowed decides whether web addresses pass.
TEST(MediaAddress, OnlyFilesAndTheWebMayBePlayed) {
  const struct {
    const char* name;
    MediaAddressKind kind;
  } cases[] = {
      {"22.mp3", MediaAddressKind::kLocalFile},
      {"/home/u/sylvor/videos/space.avi", MediaAddressKind::kLocalFile},
      {"http://example.org/a.mp3", MediaAddressKind::kWeb},
      {"HTTPS://example.org/a.mp3", MediaAddressKind::kWeb},
      {"av://v4l2:/dev/video0", MediaAddressKind::kRefused},
      {"tcp://10.0.0.1:22", MediaAddressKind::kRefused},
      {"edl://a.mp3", MediaAddressKind::kRefused},
      {"file:///etc/passwd", MediaAddressKind::kRefused},
      {"httpx://example.org", MediaAddressKind::kRefused},
      {"videos/http://example.org", MediaAddressKind::kRefused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindOfMediaName(c.name), c.kind) << c.name;
    EXPECT_EQ(MediaNameAllowed(c.name, true), c.kind != MediaAddressKind::kRefused) << c.name;
    EXPECT_EQ(MediaNameAllowed(c.name, false), c.kind == MediaAddressKind::kLocalFile) << c.name;
  }
}

// The player's log printed whole addresses and paths, with the user's name substituted in.
TEST(MediaAddress, LogsShowNoPersonalValues) {
  // LoggableText keeps a URL's scheme and host and a path's last component. It puts an ellipsis in
  // place of credentials, the rest of the path, the query and leading folders, even inside
  // surrounding text. Text with no address passes unchanged.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"https://user:pw@example.org/Morgana/chant.mp3?who=Morgana", "https://example.org/…"},
      {"/home/morgana/.local/share/sylvor/audio/22.mp3", "…/22.mp3"},
      {"Failed to open /home/morgana/x.avi.", "Failed to open …/x.avi."},
      {"cannot play 'http://h/Morgana': refused", "cannot play 'http://h/…': refused"},
      {"no address here", "no address here"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoggableText(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace sylvor
