#pragma once

#include <filesystem>

#include "platform/TempFile.h"

namespace sylvor {

// A program folder whose entries are links to the real one's, except "notes", which is a copy
// of the settings and saved variables: scripts see every file, but what they save is dropped
// with the folder. A folder that could not be made (no temporary folder) is not Valid and
// empty.
class ScratchProgramFolder {
 public:
  explicit ScratchProgramFolder(const std::filesystem::path& real);
  ScratchProgramFolder(const ScratchProgramFolder&) = delete;
  ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;

  bool Valid() const { return folder_.Valid(); }
  const std::filesystem::path& Root() const { return folder_.Path(); }

 private:
  ScratchFolder folder_;
};

}  // namespace sylvor
