// Reading, editing and saving the lines of an INI file.
#include "IniFile.h"

#include "FileRead.h"
#include "IniLine.h"
#include "ProfileInteger.h"

#include <utility>

namespace orbalo {

TIniFile::TIniFile(std::filesystem::path path) : TIniFile(FromFile(std::move(path))) {}

TIniFile TIniFile::FromFile(std::filesystem::path path) {
  const TFileBytes file = ReadRegularFile(path);
  return TIniFile(std::move(path), file.Bytes, file.State == TReadState::Unreadable);
}

TIniFile TIniFile::FromText(std::filesystem::path path, std::string_view text) {
  return TIniFile(std::move(path), text, false);
}

TIniFile::TIniFile(std::filesystem::path path, std::string_view text, bool unreadable)
    : Path_(std::move(path)), Unreadable_(unreadable) {
  // Editors that save UTF-8 may put a byte-order mark before the first line; it is kept but not read.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) {
    Prefix_ = ByteOrderMark;
    text.remove_prefix(ByteOrderMark.size());
  }
  std::size_t start = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
    const std::size_t contentEnd = at > start && text[at - 1] == '\r' ? at - 1 : at;
    Lines_.push_back({std::string(text.substr(start, contentEnd - start)),
                      std::string(text.substr(contentEnd, at + 1 - contentEnd))});
    start = at + 1;
  }
  if (start < text.size()) Lines_.push_back({std::string(text.substr(start)), {}});
  if (!Lines_.empty() && !Lines_.front().Ending.empty()) Newline_ = Lines_.front().Ending;
}

const std::filesystem::path& TIniFile::Path() const { return Path_; }

std::string TIniFile::Text() const {
  std::string text = Prefix_;
  for (const auto& line : Lines_) text += line.Content + line.Ending;
  return text;
}

// Only the first section of a name counts, as with the platform's profile functions: a key that stands in a
// later repetition of the section is neither read nor written.
std::optional<std::size_t> TIniFile::FindEntry(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < Lines_.size(); ++i) {
    if (const auto name = IniSectionName(Lines_[i].Content)) {
      if (inSection) break;
      inSection = EqualsNoCase(*name, section);
    } else if (inSection) {
      const auto entry = IniEntry(Lines_[i].Content);
      if (entry && EqualsNoCase(entry->Key, key)) return i;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> TIniFile::FindValue(std::string_view section, std::string_view key) const {
  const auto line = FindEntry(section, key);
  if (!line) return std::nullopt;
  std::string_view value = IniEntry(Lines_[*line].Content)->Value;
  return TrimIniBlanks(value.substr(0, MaxIniValueLength));
}

std::optional<std::size_t> TIniFile::InsertionPoint(std::string_view section) const {
  std::optional<std::size_t> point;
  for (std::size_t i = 0; i < Lines_.size(); ++i) {
    if (const auto name = IniSectionName(Lines_[i].Content)) {
      if (point) break;
      if (EqualsNoCase(*name, section)) point = i + 1;
    } else if (point && IniEntry(Lines_[i].Content)) {
      point = i + 1;
    }
  }
  return point;
}

void TIniFile::EndLastLine() {
  if (!Lines_.empty() && Lines_.back().Ending.empty()) Lines_.back().Ending = Newline_;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  return std::string(FindValue(section, key).value_or(fallback));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  const auto value = FindValue(section, key);
  return value ? ParseProfileInteger(*value, fallback) : fallback;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool TIniFile::HasKey(std::string_view section, std::string_view key) const {
  return FindEntry(section, key).has_value();
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  value = value.substr(0, value.find('\n'));
  if (const auto line = FindEntry(section, key)) {
    std::string& content = Lines_[*line].Content;
    const TIniEntry entry = *IniEntry(content);
    if (entry.Value != value) content = content.substr(0, entry.ValueStart) + std::string(value);
    return;
  }
  std::string entryLine = std::string(key).append("=").append(value);
  if (const auto point = InsertionPoint(section)) {
    if (*point == Lines_.size()) EndLastLine();
    Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(*point), {std::move(entryLine), Newline_});
    return;
  }
  EndLastLine();
  // A blank line keeps the new section apart from the text before it.
  if (!Lines_.empty() && !TrimIniBlanks(Lines_.back().Content).empty()) Lines_.push_back({{}, Newline_});
  Lines_.push_back({std::string("[").append(section).append("]"), Newline_});
  Lines_.push_back({std::move(entryLine), Newline_});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::Save() { return Save(SystemWriteBytes); }

bool TIniFile::Save(const TWriteBytes& writeBytes) {
  return !Unreadable_ && WriteFileAtomically(Path_, Text(), writeBytes);
}

}  // namespace orbalo
