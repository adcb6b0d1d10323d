// Computes the score code: normalised key text, ELF hash, rank date field and the keyed block mix.
#include "ScoreCode.h"

#include <chrono>

namespace orbalo {

namespace {

// 1 January 1970, where the standard clock's day count starts, is day 25569 counted from 30 December 1899.
constexpr std::int64_t UnixEpochDayNumber = 25569;

}  // namespace

// std::chrono reads the civil date in the proleptic Gregorian calendar, and sys_days counts days
// from the Unix epoch. Adding UnixEpochDayNumber moves that count onto the day-0 scale, so a date
// one day before the epoch gives -1 + 25569 = 25568.
std::int64_t DayNumber(TCivilDate date) {
  using namespace std::chrono;
  const sys_days days{year{date.Year} / month{static_cast<unsigned>(date.Month)} /
                      day{static_cast<unsigned>(date.Day)}};
  return days.time_since_epoch().count() + UnixEpochDayNumber;
}

// Rank r falls r x 47 days after the origin's day number, so rank 1 is 47 days after it and rank
// 10 is 470 days after it. The step is widened to 64 bits before the multiply, so a large rank
// cannot overflow int32.
std::int64_t RankDayNumber(std::int32_t rank) {
  return DayNumber(code_params::RankDateOrigin) + std::int64_t{code_params::RankDateStepDays} * rank;
}

std::uint16_t DateField(std::int64_t day, std::int64_t baseDay) {
  // Day number 0 gives field 0 rather than a difference from baseDay.
  if (day == 0) return 0;
  const std::int64_t k = day - baseDay;
  // An offset that does not fit 16 bits upwards also gives 0, while offsets below zero are not
  // rejected: k = -1 gives 0xFFFF.
  if (k > 0xFFFF) return 0;
  // Below zero the field keeps the low 16 bits of the two's complement.
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(k) & 0xFFFFU);
}

// Only ASCII bytes survive, with lower case raised. For example "ab\xE9" becomes "AB", so names
// that differ only in case or in Latin-1 letters reach the hash as the same text.
std::string NormaliseKeyText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 128) continue;
    result.push_back(byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : c);
  }
  return result;
}

// Each byte shifts in one nibble, and a set top nibble is folded into bits 4..7 and then cleared,
// so the result always fits 28 bits. Empty text gives 0 and "A" gives 0x41.
std::uint32_t ElfHash(std::string_view text) {
  std::uint32_t h = 0;
  for (const char c : text) {
    h = (h << 4U) + static_cast<unsigned char>(c);
    const std::uint32_t g = h & 0xF0000000U;
    if (g != 0) h ^= g >> 24U;
    h &= 0x0FFFFFFFU;
  }
  return h;
}

// All steps wrap modulo 2^32, and every entry of Shifts is below 32, so each shift is defined. x,
// a, b and d are copies, so only the returned d carries the result.
std::uint32_t RoundFunction(std::uint32_t x, std::uint32_t a, std::uint32_t b, std::uint32_t d) {
  const auto& sh = code_params::Shifts;
  x += d; d += x; x ^= x >> sh[0];
  a += x; x += a; a ^= a << sh[1];
  b += a; a += b; b ^= b >> sh[2];
  d += b; b += d; d ^= d << sh[3];
  x += d; d += x; x ^= x >> sh[4];
  a += x; a ^= a << sh[5];
  // The seventh step mixes d, not b, into b.
  b += a; b ^= d >> sh[6];
  d += b; d ^= d << sh[7];
  return d;
}

// Four Feistel rounds, one per KeySchedule row. Each row picks key words 0..3, read little-endian
// from key bytes 4 x index, so the schedule touches bytes 0..15 of key.
TScoreCode MixBlock(const TScoreCode& record, const TCodeKey& key) {
  std::uint32_t left = LoadLittleEndian32(record.data());
  std::uint32_t right = LoadLittleEndian32(record.data() + 4);
  for (const auto& round : code_params::KeySchedule) {
    const auto keyWord = [&key](std::size_t index) { return LoadLittleEndian32(key.data() + 4U * index); };
    const std::uint32_t t = RoundFunction(left, keyWord(round[0]), keyWord(round[1]), keyWord(round[2]));
    const std::uint32_t oldLeft = left;
    left = right ^ t;
    right = oldLeft;
  }
  TScoreCode result{};
  // Storing right before left cancels the swap made by the final round.
  StoreLittleEndian(result.data(), right);
  StoreLittleEndian(result.data() + 4, left);
  return result;
}

// The record holds CheckConstant and the rank's date field as two-byte fields, then the 32-bit
// hash of the normalised key text, all little-endian. The rank enters twice, through the date
// field and through the key text.
TScoreCode ScoreCode(std::string_view keyText, std::int32_t rank, const TCodeKey& key) {
  TScoreCode record{};
  StoreLittleEndian(record.data(), code_params::CheckConstant, 2);
  StoreLittleEndian(record.data() + 2, DateField(RankDayNumber(rank), DayNumber(code_params::BaseDate)), 2);
  StoreLittleEndian(record.data() + 4, ElfHash(NormaliseKeyText(keyText)));
  return MixBlock(record, key);
}

// The high nibble of each byte comes first, so byte 0xB0 gives "B0" and 8 bytes give 16 digits.
std::string CodeDigits(const TScoreCode& code) {
  static constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string result;
  result.reserve(2 * code.size());
  for (const std::uint8_t byte : code) {
    result.push_back(Digits[static_cast<std::size_t>(byte >> 4U)]);
    result.push_back(Digits[static_cast<std::size_t>(byte & 0x0FU)]);
  }
  return result;
}

}  // namespace orbalo
