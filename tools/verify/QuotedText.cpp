// Escapes characters as \xHH, \uHHHH or \UHHHHHHHH, fixed widths so that no digit after one is misread.
#include "QuotedText.h"

#include "MailCharset.h"

#include <algorithm>
#include <vector>

namespace orbalo {

namespace {

struct TRange {
  std::uint32_t First;
  std::uint32_t Last;
};

// No-break space, soft hyphen, Arabic letter mark, Mongolian vowel separator, zero-width and direction marks,
// line and paragraph separators with the embeddings and overrides, word joiner, invisible operators and
// isolates, byte order mark, interlinear annotations and tags.
constexpr TRange HiddenCharacters[] = {
    {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F},
};

void AppendEscape(std::string& out, std::uint32_t codePoint) {
  static constexpr std::string_view Digits = "0123456789ABCDEF";
  std::size_t width = 8;
  if (codePoint < 0x100) {
    out += "\\x";
    width = 2;
  } else if (codePoint < 0x10000) {
    out += "\\u";
    width = 4;
  } else {
    out += "\\U";
  }
  for (std::size_t shift = 4 * width; shift > 0; shift -= 4) out += Digits[(codePoint >> (shift - 4)) & 0x0FU];
}

std::string Quoted(const std::vector<std::uint32_t>& codePoints, std::size_t limit) {
  std::string result = "\"";
  for (std::size_t i = 0; i < codePoints.size() && i < limit; ++i) {
    const std::uint32_t c = codePoints[i];
    if (c == '"' || c == '\\') {
      result += '\\';
      result += static_cast<char>(c);
    } else if (PrintedEscaped(c)) {
      AppendEscape(result, c);
    } else {
      result += EncodeUtf8(c);
    }
  }
  result += '"';
  if (codePoints.size() > limit) result += "...";
  return result;
}

std::vector<std::uint32_t> Latin1CodePoints(std::string_view text) {
  std::vector<std::uint32_t> codePoints;
  codePoints.reserve(text.size());
  for (const char c : text) codePoints.push_back(static_cast<unsigned char>(c));
  return codePoints;
}

}  // namespace

bool PrintedEscaped(std::uint32_t codePoint) {
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return true;
  // Most of a mail is plain ASCII, below every hidden character.
  if (codePoint < HiddenCharacters[0].First) return false;
  return std::any_of(std::begin(HiddenCharacters), std::end(HiddenCharacters),
                     [codePoint](TRange range) { return codePoint >= range.First && codePoint <= range.Last; });
}

std::string QuotedLatin1(std::string_view text) {
  const auto codePoints = Latin1CodePoints(text);
  return Quoted(codePoints, codePoints.size());
}

std::string QuotedText(std::string_view text, std::size_t limit) {
  if (const auto decoded = DecodeUtf8(text)) return Quoted(*decoded, limit);
  return Quoted(Latin1CodePoints(text), limit);
}

}  // namespace orbalo
