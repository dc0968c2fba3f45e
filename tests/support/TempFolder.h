#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"

namespace sylvor::test {

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file (folders made as needed) and returns its path.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// Makes the data folders of a program folder (spells, audio, notes...) in `folder`, as an
// installed program has them before it starts, and returns it as the program folder.
ProgramFolder MakeProgramFolder(const TempFolder& folder);

}  // namespace sylvor::test
