/*
 * Compares, trims, escapes and case-folds text. There are two families. ToLower, EqualsIgnoreCase,
 * StartsWithIgnoreCase and FindIgnoreCase lower ASCII letters byte by byte. FoldCase and
 * AppendFoldedCase decode UTF-8 with DecodeUtf8, map each code point through FoldCodePoint and
 * re-encode it with AppendUtf8. EscapeField and UnescapeField are a pair, each reading back what
 * the other writes.
 */
#include "base/TextUtil.h"

#include <cstdint>

namespace sylvor {

namespace {

// An upper-case letter of a range where upper and lower case alternate, upper first when
// `upperEven`.
char32_t FoldAlternating(char32_t c, bool upperEven) {
  // With upperEven, 0x100 is even and becomes 0x101, while 0x101 stays. Without it, 0x139 is odd
  // and becomes 0x13A.
  const bool upper = upperEven ? (c % 2 == 0) : (c % 2 == 1);
  return upper ? c + 1 : c;
}

// Unicode's simple case folding (CaseFolding.txt, status C and S) of the letters of the Latin,
// Greek, Cyrillic, Armenian and Georgian blocks and of the full-width Latin letters.
char32_t FoldCodePoint(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c < 0x100) {
    if (c == 0xB5) return 0x3BC;  // micro sign
    // The range stops at 0xDE, so 0xDF is kept, and 0xD7 inside the range is skipped.
    return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : c;
  }
  if (c < 0x180) {
    if (c == 0x178) return 0xFF;
    if (c == 0x17F) return 's';  // long s
    if (c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
      return FoldAlternating(c, true);
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return FoldAlternating(c, false);
    return c;  // 0x130 has only the Turkic folding; 0x149 only a full one
  }
  if (c < 0x250) {
    switch (c) {
      case 0x1C4:
      case 0x1C5:
        return 0x1C6;
      case 0x1C7:
      case 0x1C8:
        return 0x1C9;
      case 0x1CA:
      case 0x1CB:
        return 0x1CC;
      case 0x1F1:
      case 0x1F2:
        return 0x1F3;
      case 0x1F4:
        return 0x1F5;
      default:
        break;
    }
    if (c >= 0x1CD && c <= 0x1DC) return FoldAlternating(c, false);
    if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233)) {
      return FoldAlternating(c, true);
    }
    return c;
  }
  if (c >= 0x370 && c < 0x400) {
    if (c == 0x386) return 0x3AC;
    // 0x388 to 0x38A move by 37 to 0x3AD to 0x3AF; 0x38E and 0x38F move by 63 to 0x3CD and 0x3CE.
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    return c;
  }
  if (c >= 0x400 && c < 0x530) {
    // 0x400 to 0x40F fold to 0x450 to 0x45F (adding 80), and 0x410 to 0x42F fold to 0x430 to 0x44F
    // (adding 32).
    if (c <= 0x40F) return c + 80;
    if (c <= 0x42F) return c + 32;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
      return FoldAlternating(c, true);
    }
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return FoldAlternating(c, false);
    return c;
  }
  if (c >= 0x531 && c <= 0x556) return c + 48;                 // Armenian
  if (c >= 0x10A0 && c <= 0x10C5) return c - 0x10A0 + 0x2D00;  // Georgian
  if (c >= 0x1E00 && c <= 0x1EFF) {
    if (c == 0x1E9E) return 0xDF;  // capital sharp s
    // 0x1E96 to 0x1E9F, apart from 0x1E9E above, come back unchanged.
    if (c <= 0x1E95 || c >= 0x1EA0) return FoldAlternating(c, true);
    return c;
  }
  switch (c) {
    case 0x2126:
      return 0x3C9;  // ohm sign
    case 0x212A:
      return 'k';  // kelvin sign
    case 0x212B:
      return 0xE5;  // angstrom sign
    default:
      break;
  }
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;  // full-width Latin
  return c;
}

// The code point of a UTF-8 sequence at `i`, moving `i` past it; nothing for a byte that does not
// start a well-formed sequence (`i` then stays).
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& c) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  char32_t min;
  // Leads 0xC0, 0xC1 and 0xF5 to 0xFF are refused at once. Together with `min`, this refuses
  // overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    min = 0x10000;
  } else {
    return false;
  }
  // Checking the length before reading keeps byte() inside the text when a sequence is cut off at
  // its end.
  if (i + length > text.size()) return false;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  i += length;
  return true;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void AppendFoldedCase(std::string_view text, std::string& out) {
  // The reserve is only a hint, because folding can shorten text: the kelvin sign's three bytes
  // become the single byte 'k'.
  out.reserve(out.size() + text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += ToLowerAscii(text[i++]);
      continue;
    }
    char32_t c;
    if (DecodeUtf8(text, i, c)) {
      AppendUtf8(FoldCodePoint(c), out);
    } else {
      // DecodeUtf8 has left i unmoved on a refused byte, so this copies that one byte and steps
      // past it; the next byte is then tried as a new start.
      out += text[i++];
    }
  }
}

std::string FoldCase(std::string_view text) {
  std::string out;
  AppendFoldedCase(text, out);
  return out;
}

bool EqualsCaseFolded(std::string_view a, std::string_view b) {
  // Equal bytes give the answer at once, without building two folded copies.
  return a == b || FoldCase(a) == FoldCase(b);
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLowerAscii(c);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Equal sizes plus a case-blind prefix test of that length compare the whole texts.
  return a.size() == b.size() && StartsWithIgnoreCase(a, b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (ToLowerAscii(text[i]) != ToLowerAscii(prefix[i])) return false;
  }
  return true;
}

size_t FindIgnoreCase(std::string_view text, std::string_view needle, size_t from) {
  // An empty needle is found at `from` itself, or nowhere when `from` lies past the end.
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  for (size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (StartsWithIgnoreCase(text.substr(i), needle)) return i;
  }
  return std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed: "  12  " gives "12", but a tab stays. Because a non-blank exists,
  // find_last_not_of finds one at or after `first`.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrimWhitespace(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t pos = text.find(from);
  while (pos != std::string::npos) {
    text.replace(pos, from.size(), to);
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again: replacing "a" by "aa" in "a" gives "aa" and stops.
    pos = text.find(from, pos + to.size());
  }
}

std::string EscapeField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UnescapeField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    // A backslash that is the last character is kept as it is.
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
      continue;
    }
    const char next = field[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

}  // namespace sylvor
