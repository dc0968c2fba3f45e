#pragma once

#include <filesystem>

namespace sylvor {

// A program folder whose entries are links to the real one's, except "notes", which is a copy
// of the settings and saved variables: scripts see every file, but what they save is dropped
// with the folder.
class ScratchProgramFolder {
 public:
  explicit ScratchProgramFolder(const std::filesystem::path& real);
  ~ScratchProgramFolder();
  ScratchProgramFolder(const ScratchProgramFolder&) = delete;
  ScratchProgramFolder& operator=(const ScratchProgramFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace sylvor
