// The maker's settings, shipped beside the program in "maker.ini", section "Maker".
#pragma once

#include "ByteCoding.h"
#include "IniFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbalo {

struct TMakerConfig {
  // "WebSite": the address the web-site command opens; check it with IsWebAddress before use.
  std::string WebSite;
  // "ScoreMail": the address score submissions are mailed to.
  std::string ScoreMail;
  // "CodeKey": the key of the submission codes, 32 hexadecimal digits giving 16 bytes in order. Absent when
  // the key is missing or is not exactly that.
  std::optional<TCodeKey> CodeKey;
};

// Reads the file's text as held; a missing key leaves its field empty.
TMakerConfig ReadMakerConfig(const TIniFile& ini);
// Reads the file at path the same way; a missing file leaves every field empty.
TMakerConfig LoadMakerConfig(const std::filesystem::path& path);

// Whether address is an "http://" or "https://" address (scheme in any case) with something after the
// scheme and no blanks or control characters anywhere.
bool IsWebAddress(std::string_view address);

}  // namespace orbalo
