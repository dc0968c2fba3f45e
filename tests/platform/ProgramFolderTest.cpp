/*
 * Tests UpdateUserFolder, which builds or refreshes a user folder from an installed copy, and
 * ProgramFolder::Join. Folders users edit, such as spells and subliminals, are copied file by file
 * without overwriting. Media folders such as audio become symbolic links into the installed copy,
 * and folders like notes and images are made as real directories.
 */
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

TEST(UpdateUserFolder, CopiesWhatUsersChangeLinksTheMediaAndNeverOverwrites) {
  test::TempFolder installed;
  test::TempFolder home;
  installed.Write("spells/evening.txt", "shipped");
  installed.Write("subliminals/defaultsub.txt", "calm");
  installed.Write("audio/22.mp3", "sound");
  std::filesystem::create_directories(installed.Path() / "notes");
  const std::filesystem::path user = home.Path() / "sylvor";

  // The installed copy has no images folder, yet one is made in the user folder.
  UpdateUserFolder(installed.Path(), user);

  EXPECT_EQ(home.Read("sylvor/spells/evening.txt"), "shipped");
  EXPECT_EQ(home.Read("sylvor/subliminals/defaultsub.txt"), "calm");
  EXPECT_TRUE(std::filesystem::is_symlink(user / "audio"));
  EXPECT_EQ(home.Read("sylvor/audio/22.mp3"), "sound");
  EXPECT_TRUE(std::filesystem::is_directory(user / "notes"));
  EXPECT_TRUE(std::filesystem::is_directory(user / "images"));

  // The user changes a shipped script and writes a ritual; an upgrade ships a new script.
  home.Write("sylvor/spells/evening.txt", "mine");
  home.Write("sylvor/spells/Moon.txt", "my ritual");
  installed.Write("spells/evening.txt", "shipped again");
  installed.Write("spells/morning.txt", "new");

  // The second run adds the newly shipped morning.txt but keeps the user's edit to evening.txt and
  // their own Moon.txt.
  UpdateUserFolder(installed.Path(), user);

  EXPECT_EQ(home.Read("sylvor/spells/evening.txt"), "mine");
  EXPECT_EQ(home.Read("sylvor/spells/Moon.txt"), "my ritual");
  EXPECT_EQ(home.Read("sylvor/spells/morning.txt"), "new");
}

TEST(UpdateUserFolder, RepairsAFolderMadeWithoutTheInstalledCopy) {
  test::TempFolder installed;
  test::TempFolder elsewhere;
  test::TempFolder home;
  installed.Write("spells/evening.txt", "shipped");
  for (const char* media : {"audio/22.mp3", "videos/space.avi", "sounds/bowl.wav",
                            "images/pentacle.png", "manual/index.html", "flash/player.js"}) {
    installed.Write(media, "shipped");
  }
  const std::filesystem::path user = home.Path() / "sylvor";
  // A first start that did not find the installed copy: empty real folders everywhere.
  UpdateUserFolder(elsewhere.Path() / "share" / "sylvor", user);
  ASSERT_TRUE(std::filesystem::is_directory(user / "audio"));
  ASSERT_FALSE(std::filesystem::is_symlink(user / "audio"));
  // The user keeps pictures of their own; a link points where an old installation was.
  home.Write("sylvor/images/altar.jpg", "mine");
  std::filesystem::remove(user / "sounds");
  std::filesystem::create_directory_symlink(elsewhere.Path() / "gone", user / "sounds");

  // Empty real folders and links to a missing target are replaced by links into the installed
  // copy. The images folder stays a real folder, and the user's picture in it is kept.
  UpdateUserFolder(installed.Path(), user);

  for (const char* linked : {"audio", "videos", "sounds", "manual", "flash"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(user / linked)) << linked;
  }
  EXPECT_EQ(home.Read("sylvor/audio/22.mp3"), "shipped");
  EXPECT_EQ(home.Read("sylvor/sounds/bowl.wav"), "shipped");
  EXPECT_EQ(home.Read("sylvor/spells/evening.txt"), "shipped");
  EXPECT_FALSE(std::filesystem::is_symlink(user / "images"));
  EXPECT_EQ(home.Read("sylvor/images/altar.jpg"), "mine");
}

// Backslashes count as separators too. A leading separator does not make the name absolute, so it
// is still joined under the folder.
TEST(ProgramFolder, JoinsNamesWithEitherSeparator) {
  const ProgramFolder folder("/opt/sylvor");
  EXPECT_EQ(folder.Join("spells\\evening.txt"),
            std::filesystem::path("/opt/sylvor/spells/evening.txt"));
  EXPECT_EQ(folder.Join("\\notes\\sy.ini"), std::filesystem::path("/opt/sylvor/notes/sy.ini"));
}

}  // namespace
}  // namespace sylvor
