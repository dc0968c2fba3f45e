/*
 * Turns script argument text into values for the media players and resolves media names to
 * addresses or existing files. It also sizes zoomed views. Out-of-range numbers throw
 * err::kInvalidValue, and each number is rounded to 16 bits before its range check.
 */
#include "engine/MediaArgs.h"

#include <cmath>
#include <cstdlib>

#include "base/Numbers.h"
#include "engine/Sections.h"
#include "platform/MediaAddress.h"

namespace sylvor::media {

namespace {

int16_t Number16(std::string_view text) {
  return RoundToInt16(NumberOf(text));
}

[[noreturn]] void InvalidValue(std::string_view source) {
  throw ErrorInfo{err::kInvalidValue, std::string(source)};
}

}  // namespace

int32_t Volume(std::string_view text, std::string_view source) {
  const int32_t volume = Number16(text);
  if (volume > 0) InvalidValue(source);
  return volume;
}

int32_t Balance(std::string_view text, std::string_view source) {
  const int32_t balance = Number16(text);
  if (std::abs(balance) > 100) InvalidValue(source);
  // Example: a balance of 50 gives 1800, and -100 gives -3600.
  return balance * 36;
}

double Rate(std::string_view text, std::string_view source) {
  const int32_t rate = Number16(text);
  if (rate < 1) InvalidValue(source);
  // Example: 150 percent gives 1.5 times normal speed, and 100 gives 1.0.
  return rate / 100.0;
}

int32_t Zoom(std::string_view text, std::string_view source) {
  const int32_t zoom = Number16(text);
  if (zoom < 1) InvalidValue(source);
  return zoom;
}

std::string FileOrAddress(Interpreter& in, std::string_view folder, std::string_view name,
                          std::string_view source) {
  if (name.find("://") != std::string_view::npos) {
    if (!MediaNameAllowed(name, in.Context().config.NetworkAllowed)) {
      throw ErrorInfo{err::kPermissionDenied, std::string(source)};
    }
    return std::string(name);
  }
  const std::filesystem::path path =
      in.Context().loader.Folder().Join(std::string(folder) + "\\" + std::string(name));
  if (!FileExists(path)) throw ErrorInfo{err::kFileNotFound, std::string(source)};
  return path.string();
}

Bounds ZoomedBounds(const Bounds& window, int32_t zoom, int32_t percent) {
  // Example: a 400x300 window with zoom 100 and percent 50 gives a factor of 0.5, so 200x150 at
  // left 100, top 75.
  const double factor = zoom / 100.0 * (percent / 100.0);
  Bounds b;
  b.width = static_cast<int32_t>(std::lround(window.width * factor));
  b.height = static_cast<int32_t>(std::lround(window.height * factor));
  b.left = (window.width - b.width) / 2;
  b.top = (window.height - b.height) / 2;
  return b;
}

}  // namespace sylvor::media
