// A fresh folder for one test's files, and small helpers to put bytes into files and take them out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orbalo::test {

// Created under the system's temporary folder with a unique name; removed with everything in it at the end.
class TTempFolder {
 public:
  TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder();

  const std::filesystem::path& Path() const { return Path_; }
  std::filesystem::path operator/(std::string_view name) const { return Path_ / name; }
  // The names of the files in the folder, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path Path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orbalo::test
