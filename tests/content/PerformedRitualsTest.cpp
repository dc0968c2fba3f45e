// The rituals as they are performed: the user reads each piece of text on its own, or hears it
// read aloud, and sometimes has the eyes closed. No piece the display shows is only the user's
// name, and a step that closes the eyes names the sound that opens them, which then plays
// before the next text appears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "session/TextDisplay.h"

namespace sylvor {
namespace {

const std::filesystem::path kSpells =
    std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data" / "spells";

constexpr const char* kUserName = "Morgana";

struct ScriptLine {
  int number = 0;
  std::string text;
};

std::vector<ScriptLine> LinesOf(const std::string& script) {
  std::istringstream in(script);
  std::vector<ScriptLine> lines;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({number, line});
  }
  return lines;
}

std::string ReadScript(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> AllScripts() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(kSpells)) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// The argument of a line starting with `command` (letter case ignored), or nothing.
std::optional<std::string> Argument(const std::string& line, const std::string& command) {
  static const std::regex kCommand(R"(^\s*(<[^>]+>)\s*(.*)$)");
  std::smatch match;
  if (!std::regex_match(line, match, kCommand)) return std::nullopt;
  std::string name = match[1].str();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name != command) return std::nullopt;
  return match[2].str();
}

// The pieces a <chant> line shows, with the user's name put in and speech tags taken out.
std::optional<std::vector<std::string>> ShownPieces(const std::string& line) {
  std::optional<std::string> text = Argument(line, "<chant>");
  if (!text) return std::nullopt;
  static const std::regex kName("<name>", std::regex::icase);
  static const std::regex kSpeechTag(R"(\\[a-z]{3}[^\\]*\\)", std::regex::icase);
  const std::string shown =
      std::regex_replace(std::regex_replace(*text, kSpeechTag, ""), kName, kUserName);
  std::vector<std::string> pieces = CutPieces(shown);
  for (std::string& piece : pieces) {
    const size_t first = piece.find_first_not_of(' ');
    piece = first == std::string::npos
                ? ""
                : piece.substr(first, piece.find_last_not_of(' ') - first + 1);
  }
  return pieces;
}

// A piece that shows nothing but the name, whatever punctuation stands around it.
bool OnlyTheName(const std::string& piece) {
  std::string letters;
  for (char c : piece) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  }
  return letters == kUserName;
}

// The lines of a script with a piece that is only the user's name.
std::vector<int> NameAlonePieces(const std::string& script) {
  std::vector<int> found;
  for (const ScriptLine& line : LinesOf(script)) {
    const auto pieces = ShownPieces(line.text);
    if (pieces && std::any_of(pieces->begin(), pieces->end(), OnlyTheName)) {
      found.push_back(line.number);
    }
  }
  return found;
}

bool ClosesTheEyes(const std::string& text) {
  static const std::regex kClosing(
      R"(\b(close|shut) (your|their) eyes\b|\beyes (are )?closed\b|\bclosed eyelids\b)",
      std::regex::icase);
  return std::regex_search(text, kClosing);
}

// The lines of a script whose step closes the eyes and leaves the user without a call back:
// the closing must be the last piece of its line and name a sound, and that sound must play
// before the next text is shown.
std::vector<int> EyesLeftClosed(const std::string& script) {
  const std::vector<ScriptLine> lines = LinesOf(script);
  std::vector<int> found;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto pieces = ShownPieces(lines[i].text);
    if (!pieces || pieces->empty()) continue;
    if (std::none_of(pieces->begin(), pieces->end(), ClosesTheEyes)) continue;
    const std::string& last = pieces->back();
    std::optional<std::string> sound;
    for (size_t j = i + 1; j < lines.size() && !sound; ++j) {
      if (ShownPieces(lines[j].text)) break;
      sound = Argument(lines[j].text, "<sound>");
    }
    bool called = false;
    if (ClosesTheEyes(last) && sound) {
      // "bowl.wav,1" is called by the word "bowl".
      std::string stem = sound->substr(0, sound->find_first_of(".,"));
      called = !stem.empty() &&
               std::regex_search(last, std::regex("\\b" + stem + "\\b", std::regex::icase));
    }
    if (!called) found.push_back(lines[i].number);
  }
  return found;
}

struct FindCase {
  const char* script;
  std::vector<int> lines;
};

TEST(PerformedRituals, APieceThatIsOnlyTheNameIsFound) {
  const FindCase cases[] = {
      {"<chant> Welcome, <name>. Light the candle.", {1}},
      {"<sound> bell.wav\r\n<chant> <name>, light the candle.", {2}},
      {"<chant> So mote it be, <NAME>!", {1}},
      {"<chant> Tonight the circle welcomes <name>.", {}},
      {"<chant> Blessed be <name>, and blessed be your home.", {}},
      {"<chant> I am <name>. I am here.", {}},
      {"# Welcome, <name>.\r\n<print> Welcome, <name>.", {}},
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(NameAlonePieces(c.script), c.lines) << c.script;
  }
}

TEST(PerformedRituals, NoShownPieceIsOnlyTheUserName) {
  int named = 0;
  for (const std::filesystem::path& script : AllScripts()) {
    const std::string text = ReadScript(script);
    for (int line : NameAlonePieces(text)) {
      ADD_FAILURE() << script.filename().string() << ":" << line
                    << " shows the user's name alone; put it inside a sentence";
    }
    for (const ScriptLine& line : LinesOf(text)) {
      if (ShownPieces(line.text) && line.text.find("<name>") != std::string::npos) ++named;
    }
  }
  EXPECT_GT(named, 10) << "the rituals greet their user by name; is the name still found?";
}

TEST(PerformedRituals, EyesLeftClosedAreFound) {
  const FindCase cases[] = {
      {"<chant> Close your eyes and open them at the sound of the bowl.\n<pause> 9000\n"
       "<sound> bowl.wav\n<chant> Breathe.",
       {}},
      {"<chant> Close your eyes until the chime.\n<sound> chime.wav,1", {}},
      // The next piece of the same line appears while the eyes are closed.
      {"<chant> Close your eyes, and open them at the bowl.\n<sound> bowl.wav\n<chant> Go on.",
       {1}},
      {"<chant> Sit down, and close your eyes for three breaths.\n<pause> 9000\n<chant> Go on.",
       {1}},
      // No sound, another sound than the one named, or a sound only after the next text.
      {"<chant> Close your eyes and open them at the bowl.\n<pause> 9000\n<chant> Go on.", {1}},
      {"<chant> Close your eyes and open them at the bowl.\n<sound> bell.wav\n<chant> Go on.", {1}},
      {"<chant> Close your eyes and open them at the bowl.\n<chant> Go on.\n<sound> bowl.wav", {1}},
      {"<chant> Touch the water to your closed eyelids.\n<pause> 5000\n<chant> Go on.", {1}},
      {"<chant> Keep your eyes open, and look at the bowl.\n<chant> Go on.", {}},
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(EyesLeftClosed(c.script), c.lines) << c.script;
  }
}

TEST(PerformedRituals, EveryStepThatClosesTheEyesEndsOnASound) {
  int steps = 0;
  for (const std::filesystem::path& script : AllScripts()) {
    const std::string text = ReadScript(script);
    for (int line : EyesLeftClosed(text)) {
      ADD_FAILURE() << script.filename().string() << ":" << line
                    << " closes the eyes without naming the sound that opens them, as the "
                       "last piece, and playing it before the next text";
    }
    for (const ScriptLine& line : LinesOf(text)) {
      const auto pieces = ShownPieces(line.text);
      if (pieces && std::any_of(pieces->begin(), pieces->end(), ClosesTheEyes)) ++steps;
    }
  }
  EXPECT_GT(steps, 5) << "several rituals close the eyes; is the closing still recognised?";
}

}  // namespace
}  // namespace sylvor
