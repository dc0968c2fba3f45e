#pragma once

#include <array>
#include <string_view>

namespace sylvor {

// The chant phrases of the ritual editors: a button's caption and the row it adds. Five rows
// differ from their captions on purpose; every row ends in one blank.
struct PhraseButton {
  std::string_view caption;
  std::string_view row;
};

inline constexpr std::array<PhraseButton, 15> kPhraseButtons = {{
    {"O Goddess within", "<chant> 'O Goddes within' "},
    {"O God within", "<chant> 'O God within' "},
    {"Working for me and through me", "<chant> 'Working for me and through me' "},
    {"I now manifest the goal", "<chant> 'I now manifest the goal' "},
    {"You are the Power", "<chant> 'You are the Power' "},
    {"And I am the Power incarnate", "<chant> 'And I am the Power Incarnate' "},
    {"Bless my ritual", "<chant> 'Bless my ritual' "},
    {"Hail and welcome !", "<chant> 'Hail and welcome!' "},
    {"For the good of all", "<chant> 'For the good of all' "},
    {"According to free will of all", "<chant> 'According to free will of all' "},
    {"Let it be done that it harm no one", "<chant> 'Let it be done that it harm no one' "},
    {"And blessed be", "<chant> 'And blessed be' "},
    {"And perfect fulfillment is mine", "<chant> 'And perfect fulfillment is mine' "},
    {"So it will be and so it shall be", "<chant> 'So it will be and so it shall be ' "},
    {"So mot it be", "<chant> 'So mot it be !' "},
}};

}  // namespace sylvor
