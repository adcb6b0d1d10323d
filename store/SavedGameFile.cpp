// Writing an unfinished game field by field, and reading it back only when nothing in the file is amiss.
#include "SavedGameFile.h"

#include "ByteCoding.h"
#include "Crc32.h"
#include "FileRead.h"

#include <system_error>

namespace orbalo {

namespace {

// The version word sits right after the 8 magic bytes, at offset 8, and the game's numbers start 4
// bytes later, at 12.
constexpr std::size_t VersionOffset = SavedGameMagic.size();
// The check is the last word: 1136 - 4 gives offset 1132, and the CRC covers bytes 0 to 1131.
constexpr std::size_t CheckOffset = SavedGameFileBytes - 4;

// Going through uint32_t stores a negative value as its two's complement bits, so -1 is written as
// FF FF FF FF.
void Append(std::string& out, std::int32_t value) { AppendLittleEndian(out, static_cast<std::uint32_t>(value)); }

std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  return LoadLittleEndian32(reinterpret_cast<const std::uint8_t*>(bytes.data() + offset));
}

// Reads the numbers of the game one after another.
class TFieldReader {
 public:
  explicit TFieldReader(std::string_view bytes) : Bytes_(bytes) {}
  // Reads without a range test; DecodeSavedGame constructs the reader only after the length is
  // found to be exactly SavedGameFileBytes.
  std::int32_t Next() {
    const auto value = static_cast<std::int32_t>(WordAt(Bytes_, Offset_));
    Offset_ += 4;
    return value;
  }

 private:
  std::string_view Bytes_;
  std::size_t Offset_ = VersionOffset + 4;
};

TSavedGameRead Problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

std::string EncodeSavedGame(const TSavedGame& game) {
  std::string file(SavedGameMagic);
  file.reserve(SavedGameFileBytes);
  Append(file, static_cast<std::int32_t>(SavedGameVersion));
  Append(file, game.GridSize);
  Append(file, game.ColorCount);
  Append(file, game.EasyMode ? 1 : 0);
  for (const std::int32_t picture : game.ColorOrder) Append(file, picture);
  for (const auto& row : game.Board)
    for (const std::int32_t colour : row) Append(file, colour);
  for (const std::int32_t colour : game.NextColors) Append(file, colour);
  Append(file, game.FreeCells);
  Append(file, game.Score);
  // Appended last, as the CRC covers every byte before it, magic and version included.
  Append(file, static_cast<std::int32_t>(Crc32(file)));
  return file;
}

TSavedGameRead DecodeSavedGame(std::string_view bytes) {
  // The order of the tests decides which problem is named: a foreign file is "not a saved game", a
  // file of another version names that version before its length is judged, and the length is
  // fixed before the check word at 1132 is read.
  if (bytes.substr(0, SavedGameMagic.size()) != SavedGameMagic) return Problem("not a saved game");
  if (bytes.size() < VersionOffset + 4) return Problem("cut short");
  if (const std::uint32_t version = WordAt(bytes, VersionOffset); version != SavedGameVersion)
    return Problem("version " + std::to_string(version));
  if (bytes.size() != SavedGameFileBytes) return Problem("length " + std::to_string(bytes.size()));
  if (WordAt(bytes, CheckOffset) != Crc32(bytes.substr(0, CheckOffset))) return Problem("check does not match");

  TFieldReader field(bytes);
  TSavedGame game;
  game.GridSize = field.Next();
  game.ColorCount = field.Next();
  const std::int32_t easy = field.Next();
  // Only 0 and 1 are accepted, so a file whose CRC matches but holds another value here is still
  // refused.
  if (easy != 0 && easy != 1) return Problem("mode out of range");
  game.EasyMode = easy == 1;
  for (std::int32_t& picture : game.ColorOrder) picture = field.Next();
  for (auto& row : game.Board)
    for (std::int32_t& colour : row) colour = field.Next();
  for (std::int32_t& colour : game.NextColors) colour = field.Next();
  game.FreeCells = field.Next();
  game.Score = field.Next();
  // Every other field's range is left to SavedGameProblem; any text it returns refuses the game.
  if (const std::string_view problem = SavedGameProblem(game); !problem.empty()) return Problem(std::string(problem));
  return {game, {}};
}

TSavedGameRead LoadSavedGame(const std::filesystem::path& path) {
  // One byte more than a game, so that a longer file shows as one.
  const TFileBytes file = ReadRegularFile(path, SavedGameFileBytes + 1);
  switch (file.State) {
    case TReadState::Missing:
      // A missing file yields neither game nor problem, which callers can tell apart from a
      // damaged one.
      return {};
    case TReadState::Unreadable:
      return Problem("cannot be read");
    case TReadState::Read:
      break;
  }
  return DecodeSavedGame(file.Bytes);
}

bool SaveSavedGame(const std::filesystem::path& path, const TSavedGame& game, const TWriteBytes& writeBytes) {
  return WriteFileAtomically(path, EncodeSavedGame(game), writeBytes);
}

void RemoveSavedGame(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overloads keep both calls from throwing; a failed removal is ignored.
  if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
}

}  // namespace orbalo
