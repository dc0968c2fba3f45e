// The save journal's reader on any bytes, as a journal planted in a folder (unpacked from an
// archive, say) would be: whatever it says, what it renames stays inside its own folder, and
// the next start's recovery removes it. The folder holds a temporary file of the form the
// writer makes, and so do the folders beside it, so that a journal naming them is tried.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "platform/FileIo.h"
#include "platform/SaveJournal.h"

namespace {

using sylvor::fuzz::Require;

namespace fs = std::filesystem;

void Write(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::optional<std::string> Read(const fs::path& path) {
  return sylvor::ReadFileBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = sylvor::fuzz::ScratchFolder();
  const fs::path spells = root / "spells";
  const fs::path journal = spells / "sylvor-Ab12Cd.journal";
  // The user's files, in the journal's folder, beside it and above it.
  for (const fs::path& folder : {spells, root / "notes", root}) {
    Write(folder / "a.txt", "mine");
    Write(folder / "a.txt.sylvor-Zz99zz", "planted");
  }
  Write(journal, std::string_view(reinterpret_cast<const char*>(data), size));

  if (const auto content = sylvor::ReadJournalContent(journal)) {
    for (const sylvor::StagedRename& rename : content->renames) {
      Require(rename.temp.parent_path() == spells && rename.target.parent_path() == spells);
    }
    for (const std::string& other : content->otherFolders) {
      Require(!other.empty() && other.find('/') == std::string::npos && other != "." &&
              other != "..");
    }
  }
  sylvor::FinishInterruptedWrites({spells});
  Require(!fs::exists(journal));
  Require(Read(root / "notes" / "a.txt") == "mine");
  Require(Read(root / "a.txt") == "mine");
  std::error_code ignored;
  for (const fs::path& folder : {spells, root / "notes", root}) {
    fs::remove(folder / "a.txt.sylvor-Zz99zz", ignored);
  }
  return 0;
}
