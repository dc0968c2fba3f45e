/*
 * Reads PDF files back through the pdftotext, pdfinfo and pdfimages command-line tools, each run
 * through a pipe with stderr discarded.
 */
#include "support/qt/PdfPrinters.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace sylvor::test {

namespace {

std::string Output(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  // An empty output stands for a command that could not be started.
  if (pipe == nullptr) return {};
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  ::pclose(pipe);
  return output;
}

}  // namespace

std::string PdfText(const std::filesystem::path& file) {
  return Output("pdftotext -layout '" + file.string() + "' - 2>/dev/null");
}

int PdfPages(const std::filesystem::path& file) {
  const std::string info = Output("pdfinfo '" + file.string() + "' 2>/dev/null");
  const size_t at = info.find("Pages:");
  // stoi skips the spaces after Pages: and stops at the end of the number. Output with no such
  // line gives 0.
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

QSize PdfImageSize(const std::filesystem::path& file) {
  // A header line, a rule, then "page num type width height ..." for each picture.
  std::istringstream list(Output("pdfimages -list '" + file.string() + "' 2>/dev/null"));
  std::string line;
  for (int skip = 0; skip < 2 && std::getline(list, line); ++skip) {
  }
  int page = 0;
  int number = 0;
  std::string type;
  int width = 0;
  int height = 0;
  // Reads only the first picture's row: "1 0 image 640 480 ..." gives 640 x 480. If there is no
  // row, the size is empty.
  if (!(list >> page >> number >> type >> width >> height)) return {};
  return {width, height};
}

}  // namespace sylvor::test
