/*
 * Reads and writes whole files byte for byte: binary mode keeps Windows from translating line
 * ends, and a file that cannot be opened reads as an empty string.
 */
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <iterator>

namespace tallyvane {

void ScratchFolder::WriteFile(const std::string& path,
                              const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string ScratchFolder::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace tallyvane
