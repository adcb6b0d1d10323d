// Reading the mail text: everything up to the limit, and never much more however long the input goes on.
#include "MailInput.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <tuple>

namespace orbalo {
namespace {

TEST(MailInput, ReadsUpToTheLimitAndRefusesOneByteMore) {
  // Sizes around the limit, and a limit past the size of one chunk read.
  const std::tuple<std::size_t, std::size_t, TMailRead> cases[] = {
      {0, 10, TMailRead::Read},           {10, 10, TMailRead::Read},          {11, 10, TMailRead::TooLarge},
      {100000, 100000, TMailRead::Read}, {100001, 100000, TMailRead::TooLarge}, {300000, 100000, TMailRead::TooLarge},
  };
  for (const auto& [size, limit, outcome] : cases) {
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; i += 7) text[i] = static_cast<char>('0' + i % 10);
    std::istringstream in(text);
    const TMailInput input = ReadMail(in, limit);
    EXPECT_EQ(input.Outcome, outcome) << size << " of " << limit;
    EXPECT_EQ(input.Text, text.substr(0, limit + 1)) << size << " of " << limit;
  }
}

// Standard input may be a pipe that never ends. This one ends after a megabyte, so that a reader without a bound
// fails the test rather than hang it.
class TEndlessBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    if (Refills_ == 0) return traits_type::eof();
    --Refills_;
    setg(Line_.data(), Line_.data(), Line_.data() + Line_.size());
    return traits_type::to_int_type(Line_[0]);
  }

 private:
  std::string Line_ = "  1 Bob                      <-> 1234 <-> 0123456789ABCDEF\n";
  std::size_t Refills_ = (std::size_t{1} << 20U) / Line_.size();
};

TEST(MailInput, StopsOneBytePastTheLimitOfAnEndlessInput) {
  TEndlessBuffer endless;
  std::istream in(&endless);
  const TMailInput input = ReadMail(in, 1000);
  EXPECT_EQ(input.Outcome, TMailRead::TooLarge);
  EXPECT_EQ(input.Text.size(), 1001U);
}

class TBrokenBuffer : public std::streambuf {
 protected:
  int_type underflow() override { throw std::runtime_error("device gone"); }
};

TEST(MailInput, ReportsAStreamThatFails) {
  TBrokenBuffer broken;
  std::istream in(&broken);
  EXPECT_EQ(ReadMail(in, 1000).Outcome, TMailRead::Failed);
}

}  // namespace
}  // namespace orbalo
