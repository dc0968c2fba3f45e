/*
 * Turns raw file bytes into the program's UTF-8 text and cuts UTF-8 text by characters. DecodeText
 * first asks IsValidUtf8 whether the bytes can stay as they are. Only when they cannot does it
 * re-encode every byte as Windows-1252, using the local encoder and the table for 0x80 to 0x9F.
 * Utf8Prefix works on text that is already decoded and counts characters by their lead bytes.
 */
#include "base/TextCodec.h"

#include <cstdint>
#include <cstring>

namespace sylvor {

namespace {

// Windows-1252 code points for the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, which is enough for every value DecodeText passes: the table's
// largest entry is 0x20AC, which becomes E2 82 AC, and the other bytes give at most 0xFF.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n) {
    // Plain ASCII, 32 bytes at a time, then eight.
    if (i + 32 <= n) {
      uint64_t blocks[4];
      std::memcpy(blocks, bytes.data() + i, sizeof blocks);
      if (((blocks[0] | blocks[1] | blocks[2] | blocks[3]) & 0x8080808080808080ULL) == 0) {
        i += 32;
        continue;
      }
    }
    if (i + 8 <= n) {
      uint64_t block;
      std::memcpy(&block, bytes.data() + i, 8);
      if ((block & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<uint8_t>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence that would run past the end, such as a lone 0xC3 as the last byte, makes the
    // whole text invalid.
    if (i + extra >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<uint8_t>(bytes[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string DecodeText(std::string bytes) {
  if (IsValidUtf8(bytes)) {
    // The mark is dropped only on the UTF-8 path; on the Windows-1252 path those three bytes
    // become three characters.
    if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.erase(0, kUtf8ByteOrderMark.size());
    return bytes;
  }
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto c = static_cast<uint8_t>(ch);
    if (c < 0x80) {
      out += ch;
    } else if (c < 0xA0) {
      AppendUtf8(out, kCp1252High[c - 0x80]);
    } else {
      // Bytes 0xA0 to 0xFF equal their code points, so 0xE9 becomes C3 A9.
      AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace sylvor

namespace sylvor {

std::string_view Utf8Prefix(std::string_view text, size_t characters) {
  size_t i = 0;
  size_t count = 0;
  while (i < text.size()) {
    // With characters == 0 the result is empty. For "héllo" and 2 it is "hé", three bytes, because
    // each step skips the continuation bytes after a lead byte.
    if (count == characters) return text.substr(0, i);
    ++i;
    while (i < text.size() && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return text;
}

}  // namespace sylvor
