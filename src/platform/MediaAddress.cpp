/*
 * Sorts media names into local files, web addresses and refused addresses by "://" and the scheme.
 * It also rewrites text for logs word by word, keeping only an address's scheme and host or a
 * path's last part.
 */
#include "platform/MediaAddress.h"

#include <cctype>

namespace sylvor {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// "scheme://host/…": no user, password, path or query, which may hold personal values.
std::string LoggableWord(std::string_view word) {
  const size_t scheme = word.find("://");
  if (scheme != std::string_view::npos) {
    std::string_view rest = word.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) {
      rest.remove_prefix(at + 1);
    }
    return std::string(word.substr(0, scheme + 3)) + std::string(rest) + "/…";
  }
  const size_t slash = word.find_last_of("/\\");
  // A word that ends in a separator stays whole, so "dir/" stays "dir/", while "/a/b.mp3" becomes
  // "…/b.mp3".
  if (slash != std::string_view::npos && slash + 1 < word.size()) {
    return "…/" + std::string(word.substr(slash + 1));
  }
  return std::string(word);
}

}  // namespace

MediaAddressKind KindOfMediaName(std::string_view name) {
  if (name.find("://") == std::string_view::npos) return MediaAddressKind::kLocalFile;
  if (StartsWithNoCase(name, "http://") || StartsWithNoCase(name, "https://")) {
    return MediaAddressKind::kWeb;
  }
  return MediaAddressKind::kRefused;
}

bool MediaNameAllowed(std::string_view name, bool networkAllowed) {
  switch (KindOfMediaName(name)) {
    case MediaAddressKind::kLocalFile:
      return true;
    case MediaAddressKind::kWeb:
      return networkAllowed;
    case MediaAddressKind::kRefused:
      return false;
  }
  return false;
}

std::string LoggableText(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    // Blanks, tabs, newlines and quotes end a word and are copied through, so "play 'C:\a\b.wav'"
    // gives "play '…/b.wav'".
    const size_t end = text.find_first_of(" \t\n'\"", start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    out += LoggableWord(text.substr(start, stop - start));
    if (stop < text.size()) out += text[stop];
    start = stop + 1;
  }
  return out;
}

}  // namespace sylvor
