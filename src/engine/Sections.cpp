#include "engine/Sections.h"

#include <algorithm>
#include <cstring>

#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "platform/FileIo.h"

namespace sylvor {

namespace {

// The first `c` from `from` on, or `end`.
const char* FindOrEnd(const char* from, const char* end, char c) {
  const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

// Calls `onLine` for each line of the text. The next CR and the next LF are each found with
// memchr and kept until the scan passes them, so that each byte is searched once for each of
// them whichever line ends the text uses.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* cr = FindOrEnd(p, end, '\r');
  const char* lf = FindOrEnd(p, end, '\n');
  while (p < end) {
    const char* stop = std::min(cr, lf);
    onLine(std::string_view(p, static_cast<size_t>(stop - p)));
    if (stop == end) break;
    // CR LF is one line end; a lone CR or LF is one too (`lf` is `end` when no LF is left).
    p = (stop == cr && lf != end && stop + 1 == lf) ? lf + 1 : stop + 1;
    if (cr < p) cr = FindOrEnd(p, end, '\r');
    if (lf < p) lf = FindOrEnd(p, end, '\n');
  }
}

std::string LoaderErrorText(const std::filesystem::path& path, int16_t section) {
  return "An error occurred while loading the script.\r\n\r\nScript Filename: " + path.string() +
         "\r\nSection: " + std::to_string(section);
}

// Scripts of sections 1, 2 and 4 are named by a path; their saved variables are filed under the
// section's role and the file's name, so that two scripts do not share them.
std::string LocalSourceName(int16_t section, std::string_view name) {
  const size_t separator = name.find_last_of("/\\");
  const std::string_view file =
      separator == std::string_view::npos ? name : name.substr(separator + 1);
  const char* role = section == section::kInduction  ? "induction\\"
                     : section == section::kDeepener ? "deepener\\"
                                                     : "wakener\\";
  return role + std::string(file);
}

}  // namespace

LineTable::LineTable(const std::vector<std::string>& withLineZero) {
  for (const std::string& line : withLineZero) {
    spans_.push_back({text_.size(), line.size()});
    text_ += line;
  }
  if (spans_.empty()) spans_.emplace_back();
}

void LineTable::Clear(size_t rows) {
  text_.clear();
  spans_.assign(rows, Span{});
}

void LineTable::AssignFile(std::string bytes, const std::function<void()>& beforeEachLine) {
  text_ = std::move(bytes);
  spans_.assign(1, Span{});
  // Line ends are ASCII, which is never part of a longer UTF-8 sequence: the text is UTF-8
  // when each line is, and each is checked while it is at hand.
  bool utf8 = true;
  ForEachLine(text_, [&](std::string_view line) {
    beforeEachLine();
    utf8 = utf8 && IsValidUtf8(line);
    spans_.push_back({static_cast<size_t>(line.data() - text_.data()), line.size()});
  });
  if (utf8) {
    if (text_.starts_with(kUtf8ByteOrderMark)) {
      spans_[1].start += kUtf8ByteOrderMark.size();
      spans_[1].length -= kUtf8ByteOrderMark.size();
    }
    return;
  }
  // Windows-1252: decoded, the same lines lie elsewhere.
  text_ = DecodeText(std::move(text_));
  size_t line = 1;
  ForEachLine(text_, [&](std::string_view decoded) {
    spans_[line++] = {static_cast<size_t>(decoded.data() - text_.data()), decoded.size()};
  });
}

void SectionTables::SetLines(int32_t section, std::vector<std::string> withLineZero) {
  const auto index = static_cast<size_t>(section);
  lineCount[index] = static_cast<int32_t>(withLineZero.size()) - 1;
  lines[index] = LineTable(withLineZero);
  ++generation[index];
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> result;
  ForEachLine(text, [&result](std::string_view line) { result.push_back(line); });
  return result;
}

bool FileExists(const std::filesystem::path& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void ScriptLoader::ClearSections() {
  for (int s = 1; s <= section::kInteractive; ++s) {
    tables_.lines[s].Clear(1);
    ++tables_.generation[s];
  }
  for (auto& column : tables_.callTable) column.Clear(1);
  ++tables_.generation[section::kCalled];
  tables_.lineCount.fill(0);
  tables_.callLineCount.fill(0);
}

std::filesystem::path ScriptLoader::ScriptPath(int16_t section, std::string_view rawName) const {
  const std::string_view name = TrimBlanks(rawName);
  if (name.find("://") != std::string_view::npos) return std::string(name);
  if (section == section::kSpell) return folder_.Join("spells\\" + std::string(name));
  if (section == section::kSubliminals) return folder_.Join("subliminals\\" + std::string(name));
  if (section == section::kCalled) return folder_.Join(name);
  return PathFromName(name);
}

bool ScriptLoader::ScriptMayRead(const std::filesystem::path& path,
                                 const std::vector<std::filesystem::path>& userFolders) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(path, ec);
  if (ec) return false;
  const auto inside = [&file](const fs::path& folder) {
    std::error_code error;
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error || root.empty()) return false;
    const fs::path relative = file.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
  };
  if (inside(folder_.Root())) return true;
  for (fs::directory_iterator it(folder_.Root(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) && inside(it->path())) return true;
  }
  return std::any_of(userFolders.begin(), userFolders.end(), inside);
}

int16_t ScriptLoader::LoadSection(int16_t section, std::string_view rawName) {
  const bool validSection =
      (section >= 1 && section <= section::kInteractive) || section == section::kCalled;
  if (!validSection) return kMissing;
  const std::string_view name = TrimBlanks(rawName);
  const bool isUrl = name.find("://") != std::string_view::npos;
  const std::filesystem::path path = ScriptPath(section, name);
  if (isUrl) {
    if (section != section::kInteractive) tables_.source[section] = std::string(name);
  } else if (section == section::kSpell) {
    tables_.source[section] = "suggestions\\" + std::string(name);
  } else if (section == section::kSubliminals) {
    tables_.source[section] = "subliminals\\" + std::string(name);
  } else if (section == section::kCalled) {
    tables_.source[section] = std::string(name);
  } else if (section != section::kInteractive) {
    tables_.source[section] = LocalSourceName(section, name);
  }
  if (!isUrl && !FileExists(path)) return kMissing;

  // The file is read once and its lines found in one pass, letting pending events run before
  // each line as a long load goes on.
  std::optional<std::string> bytes = ReadFileBytes(path);
  LineTable loaded;
  if (bytes) {
    loaded.AssignFile(std::move(*bytes), [this] { loop_.PumpEventsIfDue(); });
  } else {
    reporter_.ReportError(
        {err::kFileNotFound, "GetLines"},
        "An error occurred while analyzing the script.\r\n\r\nScript Filename: " + path.string(),
        box::kCritical);
  }
  const auto count = static_cast<int32_t>(loaded.size() - 1);
  if (section == section::kSubliminals) tables_.subliminalCount = count;
  tables_.lineCount[section] = count;
  ++tables_.generation[section];

  LineTable* target;
  size_t rows = static_cast<size_t>(count) + 1;
  if (section == section::kCalled) {
    tables_.callTableRows = std::max(count, tables_.callTableRows);
    rows = static_cast<size_t>(tables_.callTableRows) + 1;
    for (LineTable& column : tables_.callTable) column.Resize(rows);
    target = &tables_.callTable[tables_.callDepth];
    tables_.callLineCount[tables_.callDepth] = count;
  } else {
    target = &tables_.lines[section];
  }
  *target = std::move(loaded);
  // A called script's column keeps as many rows as the call table has.
  target->Resize(rows);
  loop_.PumpEventsIfDue();

  if (!bytes) {
    reporter_.ReportError({err::kFileNotFound, "Script Loader"}, LoaderErrorText(path, section),
                          box::kCritical);
    return kReadError;
  }
  return kLoaded;
}

}  // namespace sylvor
