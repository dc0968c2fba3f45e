#include <gtest/gtest.h>

#include "rituals/UserProfile.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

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
    EXPECT_EQ(t.program.state.user.gender, gender) << stored;
  }
}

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
  ASSERT_TRUE(SaveUserProfile({"Raven", "Deep", false}, t.program.store, t.program.state.user));
  EXPECT_EQ(t.folder.Read("notes/sy.ini"),
            "[settings]\r\nsystemtrayicon=2\r\nname=Raven\r\ntrigger=Deep\r\ngender=Female\r\n");
  EXPECT_EQ(t.program.state.user.name, "Raven");
  EXPECT_EQ(t.program.state.user.gender, "Female");
  const UserProfile back = ReadUserProfile(t.program.store);
  EXPECT_EQ(back.name, "Raven");
  EXPECT_FALSE(back.male);
}

TEST(UserProfile, AFailedSaveKeepsTheRunTimeValues) {
  test::TestProgram t;
  std::filesystem::remove_all(t.folder.Path() / "notes");
  t.program.state.user.name = "Before";
  EXPECT_FALSE(SaveUserProfile({"Raven", "Deep", true}, t.program.store, t.program.state.user));
  EXPECT_EQ(t.program.state.user.name, "Before");
  EXPECT_FALSE(t.Events().empty());  // the store reported it
}

}  // namespace
}  // namespace sylvor
