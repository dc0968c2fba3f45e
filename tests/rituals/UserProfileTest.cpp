/*
 * Tests how the user profile is read from the settings file notes/sy.ini, applied to the run-time
 * user values, saved back, and offered on the first start. Each case builds a fresh TestProgram
 * and writes its own settings text in the CRLF, [settings]-section form the store reads.
 * ReadUserProfile turns the store into a UserProfile, and ApplyUserProfile copies that profile
 * into state.user. SaveUserProfile does both steps at once, and it changes state.user only when
 * the write succeeds.
 */
#include <gtest/gtest.h>

#include "rituals/UserProfile.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// An empty settings file yields name "User", trigger "Sleep" and male true, and applying male true
// writes the text "Male".
TEST(UserProfile, EmptySettingsGiveTheDefaults) {
  test::TestProgram t;
  t.folder.Write("notes/sy.ini", "");
  const UserProfile profile = ReadUserProfile(t.program.store);
  EXPECT_EQ(profile.name, "User");
  EXPECT_EQ(profile.trigger, "Sleep");
  EXPECT_TRUE(profile.male);
  UserValues& user = t.program.state.user;
  ApplyUserProfile(profile, user);
  EXPECT_EQ(user.name, "User");
  EXPECT_EQ(user.trigger, "Sleep");
  EXPECT_EQ(user.gender, "Male");
}

// Only the exact, case-sensitive "Male" counts as male, so "male", "MALE" and an empty value all
// become "Female".
TEST(UserProfile, OnlyMaleExactlyMeansMale) {
  const std::pair<const char*, const char*> cases[] = {{"Male", "Male"},
                                                       {"male", "Female"},
                                                       {"female", "Female"},
                                                       {"MALE", "Female"},
                                                       {"", "Female"}};
  for (const auto& [stored, gender] : cases) {
    test::TestProgram t;
    t.folder.Write("notes/sy.ini", std::string("[settings]\r\ngender=") + stored + "\r\n");
    ApplyUserProfile(ReadUserProfile(t.program.store), t.program.state.user);
    // The stored text is streamed with the failure so the failing row can be found.
    EXPECT_EQ(t.program.state.user.gender, gender) << stored;
  }
}

// A script's change lasts only until the profile is applied again, because the stored values
// overwrite state.user.
TEST(UserProfile, StoredValuesReplaceWhatAScriptChanged) {
  test::TestProgram t;
  t.folder.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\ntrigger=Now\r\n");
  t.RunScript("<change name> Eve");
  ASSERT_EQ(t.program.state.user.name, "Eve");
  ApplyUserProfile(ReadUserProfile(t.program.store), t.program.state.user);
  EXPECT_EQ(t.program.state.user.name, "Morgana");
  EXPECT_EQ(t.program.state.user.trigger, "Now");
}

TEST(UserProfile, SavingStoresTheThreeKeysAndSetsTheRunTimeValues) {
  test::TestProgram t;
  t.folder.Write("notes/sy.ini", "[settings]\r\nsystemtrayicon=2\r\n");
  // The three keys are appended after the keys already in the file, and male false is written as
  // gender=Female.
  ASSERT_TRUE(SaveUserProfile({"Raven", "Deep", false}, t.program.store, t.program.state.user));
  EXPECT_EQ(t.folder.Read("notes/sy.ini"),
            "[settings]\r\nsystemtrayicon=2\r\nname=Raven\r\ntrigger=Deep\r\ngender=Female\r\n");
  EXPECT_EQ(t.program.state.user.name, "Raven");
  EXPECT_EQ(t.program.state.user.gender, "Female");
  const UserProfile back = ReadUserProfile(t.program.store);
  EXPECT_EQ(back.name, "Raven");
  EXPECT_FALSE(back.male);
}

// A name that is empty or all spaces counts as no name, so each path falls back to "User",
// including <name> in a script.
TEST(UserProfile, ABlankNameIsNoNameAndRitualsGreetUser) {
  for (const char* stored : {"", "   "}) {
    test::TestProgram t;
    t.folder.Write("notes/sy.ini", std::string("[settings]\r\nname=") + stored + "\r\n");
    EXPECT_EQ(t.program.store.UserName(), "User") << '"' << stored << '"';
    EXPECT_EQ(ReadUserProfile(t.program.store).name, "User");
    ASSERT_TRUE(SaveUserProfile({stored, "Sleep", true}, t.program.store, t.program.state.user));
    EXPECT_EQ(t.program.state.user.name, "User");
    // Startup settings are read again before the script runs, so <name> comes from what was just
    // saved.
    t.program.ReadStartupSettings();
    EXPECT_EQ(t.RunScript("<chant>Welcome, <name>."),
              std::vector<std::string>{"show\tWelcome, User."});
  }
}

TEST(UserProfile, TheProfileIsOfferedOnceOnTheFirstStart) {
  struct Case {
    const char* settings;
    bool offered;
  };
  // Any non-empty name, even "User", or a profileoffered key stops the offer. An empty name does
  // not.
  const Case cases[] = {
      {"", true},
      {"[settings]\r\nsystemtrayicon=2\r\n", true},
      {"[settings]\r\nname=\r\n", true},
      {"[settings]\r\nname=Raven\r\n", false},
      {"[settings]\r\nname=User\r\n", false},
      {"[settings]\r\nprofileoffered=1\r\n", false},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    t.folder.Write("notes/sy.ini", c.settings);
    EXPECT_EQ(OfferProfileOnce(t.program.store), c.offered) << c.settings;
    // The first call records the offer, so a second call on the same store returns false in every
    // row.
    EXPECT_FALSE(OfferProfileOnce(t.program.store)) << c.settings;  // never twice
  }
  // Even with no settings file at all the offer is made once, and it reports no event.
  test::TestProgram none;  // no settings file at all: the very first start
  EXPECT_TRUE(OfferProfileOnce(none.program.store));
  EXPECT_FALSE(OfferProfileOnce(none.program.store));
  EXPECT_TRUE(none.Events().empty());
}

TEST(UserProfile, AFailedSaveKeepsTheRunTimeValues) {
  test::TestProgram t;
  // With the notes folder gone the write cannot succeed, so the save fails.
  std::filesystem::remove_all(t.folder.Path() / "notes");
  t.program.state.user.name = "Before";
  EXPECT_FALSE(SaveUserProfile({"Raven", "Deep", true}, t.program.store, t.program.state.user));
  // The run-time name stays "Before" because it is updated only after a successful write.
  EXPECT_EQ(t.program.state.user.name, "Before");
  EXPECT_FALSE(t.Events().empty());  // the store reported it
}

}  // namespace
}  // namespace sylvor
