/*
 * Keeps an INI file as a vector of raw lines and reads or edits it by scanning for header and key
 * lines, so untouched lines keep their exact text. Parse splits the text into lines. Get, Values,
 * Set and Remove each find the section's first header through FindSection, then walk its lines up
 * to the next header. Serialize joins the lines back with CR LF. SectionValues does the lookup of
 * Values in one pass over raw text without building a document.
 */
#include "settings/IniDocument.h"

#include <algorithm>

#include "base/TextUtil.h"

namespace sylvor {

namespace {

constexpr size_t npos = std::string::npos;

// The section name of a header line, or nothing.
std::optional<std::string_view> HeaderName(std::string_view line) {
  const std::string_view t = TrimWhitespace(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  if (close == npos) return std::nullopt;
  // Text after the closing bracket is ignored and "[]" counts as a header with an empty name;
  // "[abc" with no "]" is not a header.
  return TrimWhitespace(t.substr(1, close - 1));
}

// Splits a key line into key and value; false for comments and lines without "=".
bool SplitKeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view t = TrimWhitespace(line);
  if (t.empty() || t.front() == ';') return false;
  // Split at the first "=", so "a=b=c" gives key "a" and value "b=c".
  const size_t eq = t.find('=');
  if (eq == npos) return false;
  key = TrimWhitespace(t.substr(0, eq));
  value = TrimWhitespace(t.substr(eq + 1));
  return true;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  size_t start = 0;
  // A CR, an LF or a CR LF pair each end one line. A final line ending adds no empty line and
  // empty text gives no lines, so Parse(Serialize()) gives back the same lines.
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == npos) end = text.size();
    doc.lines_.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return doc;
}

size_t IniDocument::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto name = HeaderName(lines_[i]);
    if (name && EqualsIgnoreCase(*name, section)) return i;
  }
  return npos;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  for (size_t i = header + 1; i < lines_.size() && !HeaderName(lines_[i]); ++i) {
    std::string_view k, v;
    if (SplitKeyLine(lines_[i], k, v) && EqualsIgnoreCase(k, key)) return std::string(v);
  }
  return std::nullopt;
}

std::unordered_map<std::string, std::string> IniDocument::Values(std::string_view section) const {
  std::unordered_map<std::string, std::string> values;
  const size_t header = FindSection(section);
  if (header == npos) return values;
  for (size_t i = header + 1; i < lines_.size() && !HeaderName(lines_[i]); ++i) {
    std::string_view k, v;
    // try_emplace keeps the first of duplicate keys, the same one Get returns.
    if (SplitKeyLine(lines_[i], k, v)) values.try_emplace(ToLower(k), v);
  }
  return values;
}

std::unordered_map<std::string, std::string> IniDocument::SectionValues(std::string_view text,
                                                                        std::string_view section) {
  std::unordered_map<std::string, std::string> values;
  bool inside = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (const auto name = HeaderName(line)) {
      // Any header after the wanted section ends the pass, even one of the same name.
      if (inside) break;  // with duplicates the first section counts
      inside = EqualsIgnoreCase(*name, section);
    } else if (inside) {
      std::string_view k, v;
      if (SplitKeyLine(line, k, v)) values.try_emplace(ToLower(k), v);
    }
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return values;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(key) + "=" + std::string(value);
  const size_t header = FindSection(section);
  if (header == npos) {
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(line));
    return;
  }
  // The new key goes after the section's last non-blank line, so blank lines before the next
  // header stay below it: in "[A]", "x=1", "", "[B]" a new key lands at index 2.
  size_t lastContent = header;
  size_t i = header + 1;
  for (; i < lines_.size() && !HeaderName(lines_[i]); ++i) {
    std::string_view k, v;
    if (SplitKeyLine(lines_[i], k, v) && EqualsIgnoreCase(k, key)) {
      // Only the first matching line is replaced; later duplicates stay.
      lines_[i] = std::move(line);
      return;
    }
    if (!TrimWhitespace(lines_[i]).empty()) lastContent = i;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), std::move(line));
}

void IniDocument::Remove(std::string_view section, std::string_view key) {
  const size_t header = FindSection(section);
  if (header == npos) return;
  for (size_t i = header + 1; i < lines_.size() && !HeaderName(lines_[i]);) {
    std::string_view k, v;
    if (SplitKeyLine(lines_[i], k, v) && EqualsIgnoreCase(k, key)) {
      // i is not advanced after an erase, so every duplicate of the key is removed.
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

size_t IniDocument::SectionCount() const {
  // Duplicate headers are each counted.
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(),
                    [](const std::string& line) { return HeaderName(line).has_value(); }));
}

std::string IniDocument::Serialize() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace sylvor
