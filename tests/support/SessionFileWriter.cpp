/*
 * Produces session files as fixed-length records numbered from 1, each typed by the run of the
 * shared record table it falls in. Set stores typed values and SetRaw stores exact bytes per
 * record. Bytes then encodes every record in order, preferring raw bytes, and pads each record to
 * the record length. Typical fills the records the reader uses with valid values.
 */
#include "support/SessionFileWriter.h"

#include <bit>
#include <stdexcept>

#include "settings/SessionFileFormat.h"

namespace sylvor::test {

namespace {

// Returns the run whose first-to-last range holds the record, or null when none does. Such a
// record is written as zeros unless raw bytes are set for it.
const session_file::RecordRun* RunOf(int record) {
  for (const session_file::RecordRun& run : session_file::Records()) {
    if (record >= run.first && record <= run.last) return &run;
  }
  return nullptr;
}

// Writes the least significant byte first: 0x1234 with width 2 gives 34 12. A negative number
// keeps its two's complement low bytes, so -84 in two bytes is AC FF.
void PutLittleEndian(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

SessionFileWriter SessionFileWriter::Typical(std::string version) {
  SessionFileWriter w(std::move(version));
  w.Set(4, std::string("C:\\Rituals\\evening.txt"));
  w.Set(6, std::string("http://example.org/clip.avi"));
  w.Set(7, std::string("merlin.acs"));
  w.Set(8, std::string("lists\\defaultsub.txt"));
  w.Set(9, std::string("22.mp3"));
  w.Set(10, std::string("Mary"));
  w.Set(12, 100);  // pixels right of the centre in old files
  w.Set(13, -84);
  const int32_t boxes[] = {0, 0, 1, 0, 0, 1, 0, 1, 0, 1};  // records 14 to 23
  for (int i = 0; i < 10; ++i) w.Set(14 + i, boxes[i]);
  w.Set(24, 120);
  w.Set(25, 150);
  w.Set(26, 40000);
  w.Set(28, 80);
  w.Set(29, 2);
  w.Set(30, 2);
  w.Set(31, 3);
  w.Set(32, 45);
  w.Set(33, 4);
  w.Set(34, 500);
  w.Set(35, 7);
  w.Set(37, std::string("Mary"));
  w.Set(38, 1);
  w.Set(40, std::string("10.5"));
  w.Set(41, std::string("12"));
  w.Set(50, 1);
  w.Set(51, std::string("Full moon"));
  w.Set(55, 70);
  w.Set(65, 3);
  w.Set(66, 150);
  w.Set(67, 120);
  // Records 68 to 75 get the texts Phrase 1 to Phrase 8, and records 76 to 83 alternate between 0
  // and 1.
  for (int i = 0; i < 8; ++i) {
    w.Set(68 + i, "Phrase " + std::to_string(i + 1));
    w.Set(76 + i, i % 2);
  }
  w.Set(84, 900);
  w.Set(85, std::string("255"));
  w.Set(86, std::string(" 65280 "));
  w.Set(87, std::string("16711680"));
  w.Set(88, std::string("8421504"));
  w.Set(103, std::string("C:\\Music\\custom.mp3"));
  w.Set(104, -1000);
  w.Set(105, -2000);
  w.Set(106, -3000);
  w.Set(107, 1);
  w.Set(110, 1);
  w.Set(111, 123456);
  w.Set(112, 654321);
  w.Set(113, std::string("Arial"));
  w.Set(115, 0);
  w.Set(116, -1);
  w.Set(117, 40);
  w.Set(122, 1);
  w.Set(353, 7000);
  w.Set(354, -50);
  w.Set(355, 25);
  w.Set(356, 75);
  w.Set(357, 12);
  w.Set(358, std::string("Tahoma"));
  w.Set(359, 9.75f);
  w.Set(360, 0);
  w.Set(361, -1);
  w.Set(362, std::string("Verdana"));
  w.Set(363, 20.5f);
  w.Set(364, 0);
  w.Set(365, -1);
  w.Set(366, 14.25f);
  return w;
}

SessionFileWriter& SessionFileWriter::Set(int record,
                                          std::variant<int32_t, float, std::string> value) {
  // A later Set on the same record replaces the earlier value. Raw bytes set for that record still
  // take precedence in Bytes.
  values_[record] = std::move(value);
  return *this;
}

SessionFileWriter& SessionFileWriter::SetRaw(int record, std::string bytes) {
  raw_[record] = std::move(bytes);
  return *this;
}

std::string SessionFileWriter::Bytes(int records, int cutLast) const {
  std::string file;
  for (int record = 1; record <= records; ++record) {
    std::string bytes;
    if (const auto raw = raw_.find(record); raw != raw_.end()) {
      bytes = raw->second;
    } else if (const session_file::RecordRun* run = RunOf(record)) {
      const auto found = values_.find(record);
      // An unset record reads as 0. A value stored as a float or as text for an Integer, Long or
      // Bytes4 record makes std::get throw std::bad_variant_access.
      const auto number = [&]() -> int32_t {
        return found == values_.end() ? 0 : std::get<int32_t>(found->second);
      };
      switch (run->type) {
        case session_file::FieldType::kInteger:
          PutLittleEndian(bytes, static_cast<uint32_t>(number()), 2);
          break;
        case session_file::FieldType::kLong:
        case session_file::FieldType::kBytes4:
          PutLittleEndian(bytes, static_cast<uint32_t>(number()), 4);
          break;
        case session_file::FieldType::kSingle:
          PutLittleEndian(bytes,
                          std::bit_cast<uint32_t>(
                              found == values_.end() ? 0.0f : std::get<float>(found->second)),
                          4);
          break;
        case session_file::FieldType::kString: {
          const std::string text =
              found == values_.end() ? "" : std::get<std::string>(found->second);
          // A text is a two-byte length followed by its bytes, with no terminator.
          PutLittleEndian(bytes, static_cast<uint32_t>(text.size()), 2);
          bytes += text;
          break;
        }
      }
    }
    if (bytes.size() > session_file::kRecordLength) throw std::length_error("record too long");
    // Every record occupies exactly kRecordLength bytes, with the unused tail zeroed.
    bytes.resize(session_file::kRecordLength, '\0');
    file += bytes;
  }
  // Drops bytes from the end of the whole file, which shortens only the last record as long as
  // cutLast stays within it.
  file.resize(file.size() - static_cast<size_t>(cutLast));
  return file;
}

}  // namespace sylvor::test
