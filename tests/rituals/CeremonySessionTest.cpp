// A ceremony prepared by its page runs as a session with the page's files.
#include <gtest/gtest.h>

#include "rituals/Catalogue.h"
#include "rituals/LoadRitualSession.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

TEST(CeremonySession, BeforeSleepPlaysItsScriptVideoAudioAndSubliminals) {
  // Whatever precedes the first tab of an event is dropped. An event with no tab is kept whole,
  // because npos + 1 wraps to 0.
  test::TestSession s;
  s.folder.Write("spells/evening.txt", "<chant> Goodnight\r\n");
  s.folder.Write("videos/visualization.avi", "");
  s.folder.Write("audio/22.mp3", "");
  s.folder.Write("subliminals/defaultsub.txt", "Sleep well\r\n");
  const RitualPageSpec& page = *FindRitualPage("cersleep");
  LoadRitualSession(s.program.config, page.script, page.video, page.subliminals);
  s.PressKeyAt(5000, 27);  // Escape: the media play until it
  s.Run();
  const auto fields = [&s](std::string_view kind) {
    std::vector<std::string> lines;
    for (const std::string& event : s.EventsOf(kind))
      lines.push_back(event.substr(event.find('\t') + 1));
    return lines;
  };
  const std::vector<std::string> shown = fields("show");
  ASSERT_FALSE(shown.empty());
  // The script line "<chant> Goodnight\r\n" is shown as bare text, without its tag or line break.
  EXPECT_EQ(shown[0], "show\tGoodnight");
  std::vector<std::string> files;
  for (const std::string& media : fields("media")) {
    // Only media events that carry a file field are compared; other media events are ignored.
    if (media.find("\tfile\t") != std::string::npos) files.push_back(media);
  }
  const std::string folder = s.folder.Path().string();
  // The page passes no audio file, yet audio/22.mp3 plays as background after the video. Both
  // paths are absolute, under the session folder.
  EXPECT_EQ(files,
            (std::vector<std::string>{"media\tvideo\tfile\t" + folder + "/videos/visualization.avi",
                                      "media\tbackground\tfile\t" + folder + "/audio/22.mp3"}));
  const std::vector<std::string> popups = fields("popup");
  ASSERT_FALSE(popups.empty());
  // The subliminal line loses its CRLF in the same way the script line does.
  EXPECT_EQ(popups[0], "popup\tSleep well");
  EXPECT_TRUE(fields("flash").empty());  // no phrases at the edges of a prayer
  EXPECT_TRUE(fields("message").empty());
}

}  // namespace
}  // namespace sylvor
