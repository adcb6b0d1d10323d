// Reads in chunks, so that memory grows with what was read and stops one byte past the limit.
#include "MailInput.h"

#include <algorithm>
#include <array>

namespace orbalo {

TMailInput ReadMail(std::istream& in, std::size_t limit) {
  TMailInput input;
  std::array<char, 65536> chunk{};
  while (input.Text.size() <= limit && in) {
    const std::size_t wanted = std::min(chunk.size(), limit + 1 - input.Text.size());
    in.read(chunk.data(), static_cast<std::streamsize>(wanted));
    input.Text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    input.Outcome = TMailRead::Failed;
  } else {
    input.Outcome = input.Text.size() > limit ? TMailRead::TooLarge : TMailRead::Read;
  }
  return input;
}

}  // namespace orbalo
