#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// Where a media name leads, by one rule for scripts and session files alike: a local file, or
// an http/https address when the user lets rituals use the network. Any other "://" address
// (devices, filter sources, raw sockets, edit lists...) is refused, so that a ritual someone else
// wrote can open no camera and no connection.
enum class MediaAddressKind { kLocalFile, kWeb, kRefused };
MediaAddressKind KindOfMediaName(std::string_view name);
// True when a player may be given the name.
bool MediaNameAllowed(std::string_view name, bool networkAllowed);

// A name as a log may show it: an address by its scheme and host, a file by its own name,
// without the folders (nor a name substituted into them); every other word as it is.
std::string LoggableText(std::string_view text);

}  // namespace sylvor
