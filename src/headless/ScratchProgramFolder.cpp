#include "headless/ScratchProgramFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace sylvor {

namespace fs = std::filesystem;

ScratchProgramFolder::ScratchProgramFolder(const fs::path& real) {
  std::string pattern = (fs::temp_directory_path() / "sylvor-check-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  }
  root_ = pattern;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(real, ec)) {
    if (entry.path().filename() == "notes") continue;
    fs::create_symlink(fs::absolute(entry.path()), root_ / entry.path().filename(), ec);
  }
  fs::create_directory(root_ / "notes");
  for (const char* file : {"sy.ini", "vars.ini"}) {
    fs::copy_file(real / "notes" / file, root_ / "notes" / file, ec);
  }
}

ScratchProgramFolder::~ScratchProgramFolder() {
  std::error_code ec;
  fs::remove_all(root_, ec);  // removes the links, not what they point to
}

}  // namespace sylvor
