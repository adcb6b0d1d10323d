// Reads the maker's file and checks what the program hands on to the shell.
#include "MakerConfig.h"

#include "IniFile.h"
#include "IniLine.h"

#include <algorithm>

namespace orbalo {

namespace {

constexpr std::string_view Maker = "Maker";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

TMakerConfig ReadMakerConfig(const TIniFile& ini) {
  TMakerConfig config;
  config.WebSite = ini.ReadString(Maker, "WebSite", "");
  config.ScoreMail = ini.ReadString(Maker, "ScoreMail", "");
  // The byte count is taken from TCodeKey, so the parser and the key type cannot disagree on the
  // length; text that does not give exactly that many bytes in hex leaves CodeKey empty.
  config.CodeKey = ParseHexBytes<std::tuple_size_v<TCodeKey>>(ini.ReadString(Maker, "CodeKey", ""));
  return config;
}

TMakerConfig LoadMakerConfig(const std::filesystem::path& path) { return ReadMakerConfig(TIniFile(path)); }

bool IsWebAddress(std::string_view address) {
  const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (clean && StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

}  // namespace orbalo
