/*
 * Writes a small uncompressed SWF movie byte by byte. BitWriter packs the bit fields that
 * rectangles and shape records need, and Tag frames each body with its code and length.
 * MakeSquareSwf joins the background, shape definition, placement, frames and end tag under the
 * file header. Pixel coordinates are converted to twips, 20 per pixel.
 */
#include "support/SwfWriter.h"

#include <initializer_list>
#include <vector>

namespace sylvor::test {

namespace {

constexpr int kTwipsPerPixel = 20;

// Bit fields, most significant bit first, padded to whole bytes.
class BitWriter {
 public:
  void Unsigned(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) bits_.push_back((value >> i) & 1);
  }
  // Keeps only the low bits of the two's complement: -3 in 4 bits is 1101.
  void Signed(int32_t value, int bits) {
    Unsigned(static_cast<uint32_t>(value) & ((1u << bits) - 1), bits);
  }
  std::string Bytes() const {
    std::string out((bits_.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits_.size(); ++i) {
      if (bits_[i]) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
    }
    return out;
  }

 private:
  std::vector<bool> bits_;
};

// The fewest bits that hold every value as a signed number.
int SignedBits(std::initializer_list<int32_t> values) {
  // Grows until every value lies in [-2^(bits-1), 2^(bits-1)): 6400 twips needs 14 bits, because
  // 13 bits only reach 4095.
  int bits = 2;
  for (int32_t v : values) {
    while (!(v >= -(1 << (bits - 1)) && v < (1 << (bits - 1)))) ++bits;
  }
  return bits;
}

std::string Rect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax) {
  BitWriter w;
  const int bits = SignedBits({xMin, xMax, yMin, yMax});
  w.Unsigned(bits, 5);
  for (int32_t v : {xMin, xMax, yMin, yMax}) w.Signed(v, bits);
  return w.Bytes();
}

std::string Le16(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string Le32(uint32_t v) {
  return Le16(v & 0xFFFF) + Le16(v >> 16);
}
std::string Rgb(uint32_t rgb) {
  return {static_cast<char>((rgb >> 16) & 0xFF), static_cast<char>((rgb >> 8) & 0xFF),
          static_cast<char>(rgb & 0xFF)};
}

std::string Tag(int code, const std::string& body) {
  // The short form packs the code above a 6-bit length, and 63 marks a long form with a 32-bit
  // length. A background tag with a 3-byte body gives 9 << 6 | 3 = 0x243, written as 43 02.
  if (body.size() < 63) return Le16((code << 6) | static_cast<uint32_t>(body.size())) + body;
  return Le16((code << 6) | 63) + Le32(static_cast<uint32_t>(body.size())) + body;
}

std::string SquareShape(int32_t left, int32_t top, int32_t size, uint32_t rgb) {
  BitWriter edges;
  // Style change: fill style 1, move to the top left corner.
  edges.Unsigned(0b000101, 6);
  const int moveBits = SignedBits({left, top});
  edges.Unsigned(moveBits, 5);
  edges.Signed(left, moveBits);
  edges.Signed(top, moveBits);
  edges.Unsigned(1, 1);
  // Four straight edges around the square.
  for (const auto& [dx, dy] : {std::pair{size, 0}, {0, size}, {-size, 0}, {0, -size}}) {
    const int bits = SignedBits({dx, dy});
    edges.Unsigned(0b11, 2);
    // The field width is stored minus 2, and a vertical-line flag picks which delta follows.
    edges.Unsigned(bits - 2, 4);
    edges.Unsigned(0, 1);  // not a general line
    edges.Unsigned(dx == 0 ? 1 : 0, 1);
    edges.Signed(dx == 0 ? dy : dx, bits);
  }
  edges.Unsigned(0, 6);  // end of shape
  // Character id 1, then the bounds, one solid fill of rgb and no line styles, then one fill-index
  // bit and no line-index bits.
  return Le16(1) + Rect(left, left + size, top, top + size) + std::string(1, '\x01') + '\0' +
         Rgb(rgb) + '\0' + '\x10' + edges.Bytes();
}

}  // namespace

std::string MakeSquareSwf(int width, int height, uint32_t backgroundRgb, int left, int top,
                          int size, uint32_t rgb, int frames) {
  std::string body = Tag(9, Rgb(backgroundRgb));
  body +=
      Tag(2, SquareShape(left * kTwipsPerPixel, top * kTwipsPerPixel, size * kTwipsPerPixel, rgb));
  // Flag 0x02 says a character id follows: depth 1, character 1.
  body += Tag(26, std::string(1, '\x02') + Le16(1) + Le16(1));  // place the square at depth 1
  for (int i = 0; i < frames; ++i) body += Tag(1, "");
  body += Tag(0, "");
  const std::string header = Rect(0, width * kTwipsPerPixel, 0, height * kTwipsPerPixel) +
                             Le16(12 << 8) + Le16(static_cast<uint32_t>(frames));
  const std::string movie = header + body;
  return "FWS" + std::string(1, '\x0A') + Le32(static_cast<uint32_t>(8 + movie.size())) + movie;
}

}  // namespace sylvor::test
