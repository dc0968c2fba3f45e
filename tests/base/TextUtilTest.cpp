#include <gtest/gtest.h>

#include "base/TextUtil.h"

namespace sylvor {
namespace {

TEST(FoldCase, FoldsEveryLetterOfWindows1252AndOtherScripts) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"Blessed BE", "blessed be"},
      {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ"},
      {"ŠŒŽŸ", "šœžÿ"},
      {"ß × ÷ µ", "ß × ÷ μ"},  // sharp s has no simple folding; the micro sign is a Greek mu
      {"ĀĂĹŇŊŹſ", "āăĺňŋźs"},
      {"ΣΟΦΊΑ ς", "σοφία σ"},
      {"ДОМ Ёж", "дом ёж"},
      {"\u1E9E \u1EA0 \u212A \u212B",
       "\u00DF \u1EA1 k \u00E5"},  // capital sharp s, Kelvin and Angstrom signs
      {"ＡＢＣ", "ａｂｃ"},
      {"İ", "İ"},                          // only the Turkic folding would change it
      {"\xC4rger \xFF", "\xC4rger \xFF"},  // bytes that are not UTF-8 stay as they are
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
  }
}

TEST(FoldCase, EqualityIgnoresTheCaseOfAnyLetter) {
  EXPECT_TRUE(EqualsCaseFolded("Ängste.txt", "äNGSTE.TXT"));
  EXPECT_TRUE(EqualsCaseFolded("ÉTOILE", "étoile"));
  EXPECT_FALSE(EqualsCaseFolded("étoile", "etoile"));
  EXPECT_FALSE(EqualsCaseFolded("ärger", "ärgern"));
}

}  // namespace
}  // namespace sylvor
