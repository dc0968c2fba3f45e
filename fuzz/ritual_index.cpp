// The Book of Shadows' index on any bytes: reading it gives as many names as its count, and an
// added ritual and its removal afterwards keep the list and the count in step.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "base/TextUtil.h"
#include "rituals/RitualStore.h"

using sylvor::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const sylvor::ProgramFolder folder(sylvor::fuzz::ScratchFolder());
  sylvor::RitualStore store(folder);
  {
    std::ofstream out(store.IndexPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const int64_t count = store.ReadRitualCount();
  const std::vector<std::string> listed = store.ReadRitualNames();
  Require(count >= 0 && count <= 9999);
  Require(listed.size() == static_cast<size_t>(count));

  if (!store.AddRitual("Fuzz", {"<chant> x"}, "", "").Ok()) return 0;
  // The entry takes the first free key from the count on: entries that a hand-edited count hid
  // are listed again before it, and none is overwritten.
  const int64_t grown = store.RitualCount();
  Require(grown > count && store.ReadRitualCount() == grown);
  const std::vector<std::string> added = store.ReadRitualNames();
  Require(added.size() == static_cast<size_t>(grown) && added.back() == "Fuzz");
  Require(std::equal(listed.begin(), listed.end(), added.begin()));

  // Removal takes off the first "Fuzz", wherever the list had one.
  std::vector<std::string> expected = store.ReadRitualNames();
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (*it == "Fuzz") {
      expected.erase(it);
      break;
    }
  }
  if (!store.RemoveRitualEntry(store.ReadRitualNames(), "Fuzz").Ok()) return 0;
  Require(store.ReadRitualCount() == static_cast<int64_t>(expected.size()));
  // A name cut at a NUL or at its length limit may end in a blank, which reading the rewritten
  // line drops, as every read of an INI line does.
  const std::vector<std::string> names = store.ReadRitualNames();
  for (size_t i = 0; i < expected.size(); ++i) {
    Require(names[i] == sylvor::TrimWhitespace(expected[i]));
  }
  return 0;
}
