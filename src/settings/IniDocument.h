#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sylvor {

// An INI file as lines, changed in place so that everything else in the file stays as it was.
// "[name]" opens a section; "key=value" holds a value, blanks around key and value ignored;
// a line starting with ";" is a comment; other lines are kept and ignored. Section and key names
// match without regard to letter case; with duplicates the first one counts.
class IniDocument {
 public:
  static IniDocument Parse(std::string_view text);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Every value of the section at once, by its key in lower case (the value Get gives for it):
  // for reading many keys of a long section without a search per key.
  std::unordered_map<std::string, std::string> Values(std::string_view section) const;
  // The same straight from a file's text, in one pass that keeps no line but the section's.
  static std::unordered_map<std::string, std::string> SectionValues(std::string_view text,
                                                                    std::string_view section);
  // Writes "key=value": replaces the key's line, or adds it at the end of its section, or adds
  // the section at the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the key's lines from the section; the section header stays.
  void Remove(std::string_view section, std::string_view key);
  // How many section headers the document holds.
  size_t SectionCount() const;
  // The lines, each ended by CR LF.
  std::string Serialize() const;

 private:
  // Index of the section's header line, or npos.
  size_t FindSection(std::string_view section) const;

  std::vector<std::string> lines_;
};

}  // namespace sylvor
