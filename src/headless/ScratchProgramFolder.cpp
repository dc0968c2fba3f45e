/*
 * Fills a fresh temporary folder with absolute links to each entry of the real program folder
 * except notes. That folder is made anew with copies of sy.ini and vars.ini, and copy errors are
 * ignored.
 */
#include "headless/ScratchProgramFolder.h"

#include <system_error>

namespace sylvor {

namespace fs = std::filesystem;

ScratchProgramFolder::ScratchProgramFolder(const fs::path& real) {
  if (!folder_.Valid()) return;
  const fs::path& root = folder_.Path();
  std::error_code ec;
  for (fs::directory_iterator it(real, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == "notes") continue;
    std::error_code ignored;
    // Links are absolute so they resolve from inside the temporary folder.
    fs::create_symlink(fs::absolute(it->path(), ignored), root / it->path().filename(), ignored);
  }
  fs::create_directory(root / "notes", ec);
  for (const char* file : {"sy.ini", "vars.ini"}) {
    fs::copy_file(real / "notes" / file, root / "notes" / file, ec);
  }
}

}  // namespace sylvor
