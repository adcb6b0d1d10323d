// The 8-byte code that authenticates one submitted score line, and the fixed parameters it is built from.
#pragma once

#include "ByteCoding.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbalo {

// The key (TCodeKey) is the secret of the code; it comes with the program's configuration, never from this source.
using TScoreCode = std::array<std::uint8_t, 8>;

struct TCivilDate {
  std::int32_t Year = 0;
  std::int32_t Month = 0;
  std::int32_t Day = 0;
};

// The collector's verifier computes the same codes, so these values are frozen: changing any of them
// turns every code written by an earlier program into a forgery in the collector's eyes.
namespace code_params {

inline constexpr std::uint16_t CheckConstant = 0xB0A1;

// For each of the four rounds, the indexes of the key words used as a, b and d of the round function.
inline constexpr std::array<std::array<std::uint8_t, 3>, 4> KeySchedule{{
    {0, 1, 2},
    {1, 2, 3},
    {2, 3, 0},
    {3, 0, 1},
}};

// sh1..sh8 of the round function.
inline constexpr std::array<std::uint32_t, 8> Shifts{7, 9, 13, 5, 11, 3, 17, 6};

// The date of rank r is RankDateStepDays x r days after RankDateOrigin; the date field counts from BaseDate.
inline constexpr TCivilDate RankDateOrigin{2001, 3, 3};
inline constexpr std::int32_t RankDateStepDays = 47;
inline constexpr TCivilDate BaseDate{1998, 4, 19};

}  // namespace code_params

// Whole days since 30 December 1899 (day 0); earlier dates are negative.
std::int64_t DayNumber(TCivilDate date);
// The day number of the calendar date that the rank date rule gives for rank.
std::int64_t RankDayNumber(std::int32_t rank);
// The 16-bit date field for day number day counted from baseDay.
std::uint16_t DateField(std::int64_t day, std::int64_t baseDay);

// Drops every byte of 128 and above and turns a..z into A..Z.
std::string NormaliseKeyText(std::string_view text);
// The System V ELF symbol-table hash.
std::uint32_t ElfHash(std::string_view text);

// The round function of the block mix, sh1..sh8 taken from code_params::Shifts.
std::uint32_t RoundFunction(std::uint32_t x, std::uint32_t a, std::uint32_t b, std::uint32_t d);
// The four-round block mix of an 8-byte record under key.
TScoreCode MixBlock(const TScoreCode& record, const TCodeKey& key);

// The code of a score line from its key text ("%s-%5d%d" of name, score and rank) and its rank.
TScoreCode ScoreCode(std::string_view keyText, std::int32_t rank, const TCodeKey& key);

// 16 upper-case hexadecimal digits, two per byte, bytes in record order.
std::string CodeDigits(const TScoreCode& code);

}  // namespace orbalo
