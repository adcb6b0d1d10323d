// Reading, editing and saving the lines of an INI file.
#include "IniFile.h"

#include "FileRead.h"
#include "IniLine.h"
#include "ProfileInteger.h"

#include <algorithm>
#include <utility>

namespace orbalo {

TIniFile::TIniFile(std::filesystem::path path) : TIniFile(FromFile(std::move(path))) {}

TIniFile TIniFile::FromFile(std::filesystem::path path) {
  TFileBytes file = ReadRegularFile(path);
  // Only Unreadable blocks a later Save. A Missing file, absent or not a regular file, gives empty
  // text, and WriteFileAtomically refuses the save if it is not a regular file.
  const bool unreadable = file.State == TReadState::Unreadable;
  return TIniFile(std::move(path), std::move(file.Bytes), unreadable);
}

TIniFile TIniFile::FromText(std::filesystem::path path, std::string_view text) {
  return TIniFile(std::move(path), std::string(text), false);
}

TIniFile::TIniFile(std::filesystem::path path, std::string bytes, bool unreadable)
    : Path_(std::move(path)), Read_(std::make_unique<const std::string>(std::move(bytes))), Unreadable_(unreadable) {
  std::string_view text = *Read_;
  // Editors that save UTF-8 may put a byte-order mark before the first line; it is kept but not read.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) {
    Prefix_ = text.substr(0, ByteOrderMark.size());
    text.remove_prefix(ByteOrderMark.size());
  }
  // One slot per '\n' plus one for an unterminated last line, so Lines_ is not reallocated while
  // the text is split.
  Lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
    // A '\r' just before the '\n' belongs to the ending: "a=1\r\n" gives content "a=1" with CrLf,
    // while a '\r' elsewhere stays in the content.
    const std::size_t contentEnd = at > start && text[at - 1] == '\r' ? at - 1 : at;
    AppendLine(MakeLine(text.substr(start, contentEnd - start),
                        contentEnd < at ? TLineEnd::CrLf : TLineEnd::Lf));
    start = at + 1;
  }
  // A text ending in '\n' yields no extra empty line, so Text() gives back the bytes read.
  if (start < text.size()) AppendLine(MakeLine(text.substr(start), TLineEnd::None));
  // New lines copy the first line's ending; an empty file, or one unterminated line, keeps the LF
  // default.
  if (!Lines_.empty() && Lines_.front().End != TLineEnd::None) Newline_ = Lines_.front().End;
}

TIniFile::TLine TIniFile::MakeLine(std::string_view content, TLineEnd end) {
  TLine line{content, end};
  // A header is tried first; any other line that is not an entry, such as a comment or a blank,
  // stays Other with zero positions.
  std::optional<std::string_view> name = IniSectionName(content);
  if (name) {
    line.Kind = TLineKind::Header;
  } else if (const auto entry = IniEntry(content)) {
    line.Kind = TLineKind::Entry;
    name = entry->Key;
    line.ValueStart = entry->ValueStart;
    line.ValueSize = entry->Value.size();
  }
  if (name) {
    line.NameStart = static_cast<std::size_t>(name->data() - content.data());
    line.NameSize = name->size();
  }
  return line;
}

std::string_view TIniFile::Keep(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const auto part : parts) size += part.size();
  // When the parts do not fit, a new block is started and the old block's rest is abandoned; parts
  // longer than 2048 bytes get a block of exactly their size.
  if (size > WrittenBlockRoom_) {
    constexpr std::size_t BlockSize = 2048;
    WrittenBlockRoom_ = std::max(size, BlockSize);
    // Blocks are freed only with the file, so views handed out earlier stay valid; nothing is
    // zeroed, as every byte used is written.
    WrittenEnd_ = WrittenBlocks_.emplace_back(std::make_unique_for_overwrite<char[]>(WrittenBlockRoom_)).get();
  }
  char* const start = WrittenEnd_;
  for (const auto part : parts) WrittenEnd_ = std::copy(part.begin(), part.end(), WrittenEnd_);
  WrittenBlockRoom_ -= size;
  return std::string_view(start, size);
}

std::string_view TIniFile::EndText(TLineEnd end) {
  switch (end) {
    case TLineEnd::Lf:
      return "\n";
    case TLineEnd::CrLf:
      return "\r\n";
    case TLineEnd::None:
      break;
  }
  return {};
}

// A name of another length is passed over without a look at its characters, as most lines' names are.
bool TIniFile::Named(const TLine& line, std::string_view name) {
  return line.NameSize == name.size() &&
         EqualsNoCase(std::string_view(line.Content.data() + line.NameStart, line.NameSize), name);
}

std::string_view TIniFile::ValueOf(const TLine& line) {
  return std::string_view(line.Content.data() + line.ValueStart, line.ValueSize);
}

void TIniFile::AppendLine(TLine line) {
  if (line.Kind == TLineKind::Header) {
    // The index is taken before the push, so it is the header's position; the cache is cleared, as
    // a cached miss for this name could now be a hit.
    Headers_.push_back(Lines_.size());
    LastSection_ = {};
  }
  Lines_.push_back(std::move(line));
}

// Only the first section of a name counts, as with the platform's profile functions: a key that stands in a
// later repetition of the section is neither read nor written.
std::optional<TIniFile::TSectionLines> TIniFile::FindSection(std::string_view section) const {
  // A miss is cached too, as an empty Header, so repeated reads of an absent section scan once.
  if (section != LastSection_.Name) {
    LastSection_.Name = section;
    LastSection_.Header = std::nullopt;
    for (std::size_t k = 0; k < Headers_.size() && !LastSection_.Header; ++k) {
      if (Named(Lines_[Headers_[k]], section)) LastSection_.Header = k;
    }
  }
  if (!LastSection_.Header) return std::nullopt;
  const std::size_t k = *LastSection_.Header;
  return TSectionLines{Headers_[k], k + 1 < Headers_.size() ? Headers_[k + 1] : Lines_.size()};
}

const std::filesystem::path& TIniFile::Path() const { return Path_; }

std::string TIniFile::Text() const {
  std::size_t size = Prefix_.size();
  for (const auto& line : Lines_) size += line.Content.size() + EndText(line.End).size();
  std::string text;
  text.reserve(size);
  text.append(Prefix_);
  for (const auto& line : Lines_) text.append(line.Content).append(EndText(line.End));
  return text;
}

std::optional<std::size_t> TIniFile::FindEntry(std::string_view section, std::string_view key) const {
  const auto lines = FindSection(section);
  return lines ? FindKey(*lines, key).Entry : std::nullopt;
}

TIniFile::TKeyPlace TIniFile::FindKey(const TSectionLines& lines, std::string_view key) const {
  // InsertAt starts after the header, so a section without entries gets its first key right below
  // it.
  TKeyPlace place{std::nullopt, lines.Header + 1};
  for (std::size_t i = lines.Header + 1; i < lines.End; ++i) {
    if (Lines_[i].Kind != TLineKind::Entry) continue;
    if (Named(Lines_[i], key)) {
      place.Entry = i;
      break;
    }
    // Moved past each earlier entry, so a new key lands after the last entry and before any
    // comments or blanks that follow it.
    place.InsertAt = i + 1;
  }
  return place;
}

std::optional<std::string_view> TIniFile::FindValue(std::string_view section, std::string_view key) const {
  const auto line = FindEntry(section, key);
  if (!line) return std::nullopt;
  // Cut before trimming, so a long value loses its tail first and then the blanks the cut leaves
  // at its end.
  return TrimIniBlanks(ValueOf(Lines_[*line]).substr(0, MaxIniValueLength));
}

void TIniFile::EndLastLine() {
  // An unterminated last line gets the file's ending before a line is added after it, so the two
  // do not run together.
  if (!Lines_.empty() && Lines_.back().End == TLineEnd::None) Lines_.back().End = Newline_;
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
  // "5\nx" writes "5"; a lone '\r' is not cut.
  value = value.substr(0, value.find('\n'));
  const auto lines = FindSection(section);
  const auto place = lines ? std::optional(FindKey(*lines, key)) : std::nullopt;
  if (place && place->Entry) {
    TLine& line = Lines_[*place->Entry];
    // An unchanged value leaves the line alone, so writing back the same settings copies nothing
    // into the blocks.
    if (ValueOf(line) != value) {
      // The prefix up to ValueStart keeps the key's spelling, its spacing and the "="; blanks
      // after the old value are dropped.
      line = MakeLine(Keep({line.Content.substr(0, line.ValueStart), value}), line.End);
    }
    return;
  }
  TLine entryLine = MakeLine(Keep({key, "=", value}), Newline_);
  if (place) {
    const std::size_t point = place->InsertAt;
    if (point == Lines_.size()) EndLastLine();
    Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(point), std::move(entryLine));
    // Headers at or after the insertion point move down one; LastSection_ holds a place in
    // Headers_, not a line index, so it stays right.
    for (auto& header : Headers_) {
      if (header >= point) ++header;
    }
    return;
  }
  EndLastLine();
  // A blank line keeps the new section apart from the text before it.
  if (!Lines_.empty() && !TrimIniBlanks(Lines_.back().Content).empty()) AppendLine(MakeLine({}, Newline_));
  AppendLine(MakeLine(Keep({"[", section, "]"}), Newline_));
  AppendLine(std::move(entryLine));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::Save() { return Save(SystemWriteBytes); }

bool TIniFile::Save(const TWriteBytes& writeBytes) {
  // Short-circuits: for an unreadable file the text is not built and nothing is written.
  return !Unreadable_ && WriteFileAtomically(Path_, Text(), writeBytes);
}

}  // namespace orbalo
