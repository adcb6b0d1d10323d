// Temporary folders for the file tests.
#include "TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace orbalo::test {

// A name is built from the process id and a random number, with up to 16 tries. create_directory
// returns false for a name that already exists, so a taken name is skipped. If every try fails,
// construction throws.
TTempFolder::TTempFolder() {
  std::random_device seed;
  for (int attempt = 0; attempt < 16 && Path_.empty(); ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("orbalo-store-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
    if (std::filesystem::create_directory(candidate)) Path_ = std::move(candidate);
  }
  if (Path_.empty()) throw std::runtime_error("no temporary folder");
}

TTempFolder::~TTempFolder() {
  std::error_code error;
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind.
  std::filesystem::remove_all(Path_, error);
}

std::string TTempFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string listing;
  // Names are joined by single blanks, and an empty folder gives an empty string.
  for (const auto& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Throws if the file could not be opened or fully written.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace orbalo::test
