// An INI file read and edited the way the platform's private-profile functions do it, keeping every line it
// does not change byte for byte.
#pragma once

#include "AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbalo {

// The longest value a read returns; longer values are cut.
inline constexpr std::size_t MaxIniValueLength = 2047;

// Sections begin with "[name]"; an entry is "key=value" on one line. Section and key names match without
// regard to ASCII case, and a key keeps its inner blanks ("Show Next"). A value is the text after the first
// "=" without leading and trailing blanks. A line whose first non-blank character is ";" is a comment.
// When a name occurs twice, the first occurrence is the one read and written. A UTF-8 byte-order mark at the
// start is passed over and kept.
//
// Writes change the text held in memory: a key that is there gets its value replaced in place (the line keeps
// its own spelling of the key and its spacing up to the value), a new key goes after the last entry of its
// section, a new section goes at the end of the text. Nothing is ever deleted, and every other line keeps its
// bytes and its line ending; new lines take the file's line ending (that of its first line, LF for a new file).
// Save() writes the whole text at once.
class TIniFile {
 public:
  // Reads the file now if it exists. A file that exists but cannot be read counts as empty, and Save() then
  // refuses to write over it, so that nothing in it is lost. Anything but a regular file reads as no file, and
  // is never opened; Save() does not write into it or replace it either.
  explicit TIniFile(std::filesystem::path path);
  // A file whose current text is given, for callers that already hold it.
  static TIniFile FromText(std::filesystem::path path, std::string_view text);

  // Lines refer into the text the file holds, which stays where it is when the file is moved but not when copied.
  TIniFile(TIniFile&&) noexcept = default;
  TIniFile& operator=(TIniFile&&) noexcept = default;
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::filesystem::path& Path() const;
  // The whole text as Save() would write it.
  std::string Text() const;

  // The value, or fallback when the key is absent; a key present with an empty value reads as empty.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The value read by ParseProfileInteger; fallback when absent, empty or not a number.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // Read as an integer: anything but 0 is true; fallback when the value does not read as an integer.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  // A value holds one line: anything from its first line break on is not written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Decimal, with a "-" when negative.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes the whole text to a temporary file beside it, flushes and renames it over the old file.
  // Returns false on failure; the old file is left whole.
  bool Save();
  // The same with the bytes passed through writeBytes, so tests can make the write fail part-way.
  bool Save(const TWriteBytes& writeBytes);

 private:
  enum class TLineKind : std::uint8_t { Other, Header, Entry };
  // What ends a line: "\n", "\r\n", or nothing for a last line without a line break.
  enum class TLineEnd : std::uint8_t { None, Lf, CrLf };
  // A line with what it is, worked out once when its content is set, so that lookups need not parse it again.
  // Kept small: a file's lines are held together and moved as a whole whenever a new line needs the room.
  // Content lies in the text read, or, once the line is written, in the file's own copy of the new content.
  struct TLine {
    std::string_view Content;
    TLineEnd End = TLineEnd::None;
    TLineKind Kind = TLineKind::Other;
    // Where a header's section name or an entry's key lies in Content.
    std::size_t NameStart = 0;
    std::size_t NameSize = 0;
    // Where an entry's value lies in Content (just after the "=" when it is empty).
    std::size_t ValueStart = 0;
    std::size_t ValueSize = 0;
  };

  // The lines of a section: its header and the end of its lines (the next header, or the end of the text).
  struct TSectionLines {
    std::size_t Header;
    std::size_t End;
  };

  static TLine MakeLine(std::string_view content, TLineEnd end);
  // Keeps the parts, one after the other, for as long as the file lives, so that a line can refer to them.
  std::string_view Keep(std::initializer_list<std::string_view> parts);
  static std::string_view EndText(TLineEnd end);
  // Whether the header's section name or the entry's key is name, without regard to ASCII case.
  static bool Named(const TLine& line, std::string_view name);
  static std::string_view ValueOf(const TLine& line);
  void AppendLine(TLine line);
  std::optional<TSectionLines> FindSection(std::string_view section) const;

  TIniFile(std::filesystem::path path, std::string text, bool unreadable);
  static TIniFile FromFile(std::filesystem::path path);
  std::optional<std::size_t> FindEntry(std::string_view section, std::string_view key) const;
  // The key's entry in the section, or, when it has none, where a new entry for it goes: after the section's
  // last entry, or after its header when it has none. One pass, as a write of the settings adds many keys.
  struct TKeyPlace {
    std::optional<std::size_t> Entry;
    std::size_t InsertAt;
  };
  TKeyPlace FindKey(const TSectionLines& lines, std::string_view key) const;
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
  void EndLastLine();

  std::filesystem::path Path_;
  // Held through a pointer so that the lines' views stay valid when the file is moved: a short string would
  // move its characters.
  std::unique_ptr<const std::string> Read_;
  // Written lines' contents, packed into blocks that never move, as a write adds dozens of short lines.
  std::vector<std::unique_ptr<char[]>> WrittenBlocks_;
  std::size_t WrittenBlockRoom_ = 0;
  char* WrittenEnd_ = nullptr;
  std::string_view Prefix_;  // a UTF-8 byte-order mark, when the file begins with one
  std::vector<TLine> Lines_;
  // The indices of the section headers in Lines_, in order, so that a lookup passes over one section's lines.
  std::vector<std::size_t> Headers_;
  // The section looked up last, by its place in Headers_, as reads and writes go through one section's keys in
  // turn. A header is never inserted or changed, only appended, which clears this.
  struct TSectionLookup {
    std::string Name;
    std::optional<std::size_t> Header;
  };
  mutable TSectionLookup LastSection_;
  TLineEnd Newline_ = TLineEnd::Lf;
  bool Unreadable_ = false;
};

}  // namespace orbalo
