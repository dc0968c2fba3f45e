/*
 * Keeps the ritual journal as a tab-separated text file, one session per line after a header, and
 * turns it into readable text or JSON. RitualJournal::Read decodes the whole file and hands it to
 * ParseJournalFile, which keeps only the lines that parse as an entry. Append and Save always
 * rewrite the whole file from JournalFileText with a single write. NewestFirst gives the order and
 * filter that JournalText uses, while JournalJson keeps the stored order, oldest first. UtcText
 * and ParseUtc are exact inverses for the stored start times.
 */
#include "rituals/RitualJournal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "platform/FileIo.h"

namespace sylvor {

namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr std::string_view kFileHeader = "# Sylvor ritual journal 1";
// A name's position in this table is its SessionEnding value: EndingName indexes the table with
// the enum, and ParseJournalFile turns a found position back into the enum, so both tables must
// follow the order of SessionEnding.
constexpr std::array<std::string_view, 3> kEndingNames = {"end", "escape", "quit"};
constexpr std::array<std::string_view, 3> kEndingTexts = {"to the end", "with Escape",
                                                          "program quit"};

// Splits on every tab and keeps empty fields, so "a\t\tb" gives three fields and a line with no
// tab gives one.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Accepts only text that is a number through its last character: "12x" and "" give nothing, while
// "-1" is read as -1, so callers check the range.
std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "2026-12-13T15:43:07Z".
std::string UtcText(Instant when) {
  // floor rather than a cast, so an instant before 1970 still lands on its own calendar day and
  // the time of day stays positive.
  const auto day = std::chrono::floor<days>(when);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(when - day);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  return text;
}

// Takes only the exact 20-character form that UtcText writes; date.ok() then rejects days that do
// not exist, such as 2026-02-30.
std::optional<Instant> ParseUtc(std::string_view text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const auto y = Number(text.substr(0, 4));
  const auto mo = Number(text.substr(5, 2));
  const auto d = Number(text.substr(8, 2));
  const auto h = Number(text.substr(11, 2));
  const auto mi = Number(text.substr(14, 2));
  const auto s = Number(text.substr(17, 2));
  if (!y || !mo || !d || !h || !mi || !s || *mo < 1 || *mo > 12 || *d < 1 || *h > 23 || *mi > 59 ||
      *s > 59 || *h < 0 || *mi < 0 || *s < 0) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)),
                                         std::chrono::month(static_cast<unsigned>(*mo)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  if (!date.ok()) return std::nullopt;
  return Instant(std::chrono::sys_days(date)) + std::chrono::hours(*h) + std::chrono::minutes(*mi) +
         seconds(*s);
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  // Works byte by byte through std::tolower, so a multi-byte character is compared byte for byte.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "12 min", "1 h 5 min", "40 s".
std::string DurationText(int64_t total) {
  if (total < 60) return std::to_string(total) + " s";
  // Rounds to the nearest minute, halves up: 89 s gives 1 min, 90 s gives 2 min, and 3929 s gives
  // 65 min, shown as "1 h 5 min".
  const int64_t minutes = (total + 30) / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace

std::string_view EndingText(SessionEnding ending) {
  return kEndingTexts[static_cast<size_t>(ending)];
}

std::string_view EndingName(SessionEnding ending) {
  return kEndingNames[static_cast<size_t>(ending)];
}

std::filesystem::path RitualJournal::Path() const {
  return folder_.Join("notes\\journal.txt");
}

std::optional<std::vector<JournalEntry>> RitualJournal::Read() const {
  const std::filesystem::path path = Path();
  std::error_code error;
  // The error code tells a failed check apart from a missing file: a missing file is an empty
  // journal, while a failed check gives nothing.
  if (!std::filesystem::exists(path, error)) {
    if (error) return std::nullopt;
    return std::vector<JournalEntry>{};
  }
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return ParseJournalFile(DecodeText(*bytes));
}

bool RitualJournal::Append(const JournalEntry& entry) const {
  // When the journal cannot be read, nothing is written, so an unreadable journal is never
  // replaced by one that holds only the new entry.
  std::optional<std::vector<JournalEntry>> entries = Read();
  if (!entries) return false;
  entries->push_back(entry);
  return Save(*entries);
}

bool RitualJournal::Save(const std::vector<JournalEntry>& entries) const {
  return WriteFileAtomically(Path(), JournalFileText(entries), NewFileMode::kAlwaysPrivate);
}

std::string JournalFileText(const std::vector<JournalEntry>& entries) {
  // The header starts with '#', so ParseJournalFile skips it like any comment line.
  std::string text(kFileHeader);
  text += '\n';
  for (const JournalEntry& e : entries) {
    text += UtcText(e.start) + '\t' + EscapeField(e.ritual) + '\t' + std::to_string(e.seconds) +
            '\t' + std::string(EndingName(e.ending)) + '\t' + EscapeField(e.reflection) + '\n';
  }
  return text;
}

std::vector<JournalEntry> ParseJournalFile(std::string_view text) {
  std::vector<JournalEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Accepts CR LF endings and a last line without a line break.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 5) continue;
    const std::optional<Instant> when = ParseUtc(fields[0]);
    const std::optional<int64_t> length = Number(fields[2]);
    const auto ending = std::find(kEndingNames.begin(), kEndingNames.end(), fields[3]);
    // A negative length or an unknown ending name drops the line without a report, just as a line
    // with the wrong number of fields does.
    if (!when || !length || *length < 0 || ending == kEndingNames.end()) continue;
    entries.push_back({*when, UnescapeField(fields[1]), *length,
                       static_cast<SessionEnding>(ending - kEndingNames.begin()),
                       UnescapeField(fields[4])});
  }
  return entries;
}

std::vector<size_t> NewestFirst(const std::vector<JournalEntry>& entries, std::string_view query) {
  const std::string wanted = Lowered(query);
  std::vector<size_t> found;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (wanted.empty() || Lowered(entries[i].ritual).find(wanted) != std::string::npos ||
        Lowered(entries[i].reflection).find(wanted) != std::string::npos) {
      found.push_back(i);
    }
  }
  // Newest first; entries of the same moment keep the order they were written in, reversed.
  std::stable_sort(found.begin(), found.end(), [&entries](size_t a, size_t b) {
    // Ties on the start time go to the higher position, so of two entries at the same moment,
    // entry 1 comes before entry 0.
    return entries[a].start != entries[b].start ? entries[a].start > entries[b].start : a > b;
  });
  return found;
}

std::string JournalEntryText(const JournalEntry& entry, const TimeZone& zone) {
  const std::chrono::year_month_day date = LocalDate(entry.start, zone);
  std::string text = LongDayName(date) + " " + std::to_string(static_cast<int>(date.year())) +
                     ", " + LocalClockTime(entry.start, zone) + ": " + entry.ritual + ", " +
                     DurationText(entry.seconds) + ", " + std::string(EndingText(entry.ending));
  if (!entry.reflection.empty()) {
    std::string reflection = entry.reflection;
    // Each replacement puts four blanks after the line break, so the search goes on 5 bytes later,
    // past the inserted text, and never finds the same break again.
    for (size_t at = 0; (at = reflection.find('\n', at)) != std::string::npos; at += 5) {
      reflection.replace(at, 1, "\n    ");
    }
    text += "\n    " + reflection;
  }
  return text;
}

std::string JournalText(const std::vector<JournalEntry>& entries, const TimeZone& zone) {
  std::string text;
  for (const size_t i : NewestFirst(entries, "")) {
    // The separator goes in before each entry after the first, and each entry ends in its own line
    // break, which leaves one blank line between entries.
    if (!text.empty()) text += "\n";
    text += JournalEntryText(entries[i], zone) + "\n";
  }
  return text;
}

std::string JournalJson(const std::vector<JournalEntry>& entries) {
  std::string json = "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    json += i == 0 ? "\n" : ",\n";
    json += "  {\"start\": " + JsonString(UtcText(e.start)) +
            ", \"ritual\": " + JsonString(e.ritual) +
            ", \"seconds\": " + std::to_string(e.seconds) +
            ", \"ending\": " + JsonString(EndingName(e.ending)) +
            ", \"reflection\": " + JsonString(e.reflection) + "}";
  }
  // An empty journal gives "[]" followed by a line break.
  return json + (entries.empty() ? "]\n" : "\n]\n");
}

}  // namespace sylvor
