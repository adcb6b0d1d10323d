// Reads the maker's file and checks what the program hands on to the shell.
#include "MakerConfig.h"

#include "IniFile.h"
#include "IniLine.h"

#include <algorithm>

namespace orbalo {

namespace {

constexpr std::string_view Maker = "Maker";

std::optional<std::uint8_t> HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

std::optional<std::array<std::uint8_t, CodeKeyBytes>> ParseCodeKey(std::string_view text) {
  if (text.size() != 2 * CodeKeyBytes) return std::nullopt;
  std::array<std::uint8_t, CodeKeyBytes> key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto high = HexValue(text[2 * i]);
    const auto low = HexValue(text[2 * i + 1]);
    if (!high || !low) return std::nullopt;
    key[i] = static_cast<std::uint8_t>(*high << 4 | *low);
  }
  return key;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

TMakerConfig LoadMakerConfig(const std::filesystem::path& path) {
  const TIniFile ini(path);
  TMakerConfig config;
  config.WebSite = ini.ReadString(Maker, "WebSite", "");
  config.ScoreMail = ini.ReadString(Maker, "ScoreMail", "");
  config.CodeKey = ParseCodeKey(ini.ReadString(Maker, "CodeKey", ""));
  return config;
}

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
