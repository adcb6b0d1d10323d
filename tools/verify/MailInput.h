// Reads a submitted mail text, refusing far more than any score mail holds before it can fill the memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace orbalo {

// A score mail with its instructions, ten lines and a long comment stays well below this.
inline constexpr std::size_t MailSizeLimit = std::size_t{1} << 20U;

enum class TMailRead { Read, TooLarge, Failed };

struct TMailInput {
  TMailRead Outcome = TMailRead::Failed;
  // The whole text when it was read; for a text over the limit only the first limit + 1 bytes.
  std::string Text;
};

// Reads in to its end, but never more than limit + 1 bytes.
TMailInput ReadMail(std::istream& in, std::size_t limit = MailSizeLimit);

}  // namespace orbalo
