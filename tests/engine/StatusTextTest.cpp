// The status line: the configuration alone before the first game, then with the share of occupied cells.
#include "StatusText.h"

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace orbalo {
namespace {

struct TStatusCase {
  const char* Name;
  bool Easy;
  std::int32_t Colors;
  std::int32_t Grid;
  TPlayState PlayState;
  std::int32_t FreeCells;
  const char* Expected;
};

class StatusText : public testing::TestWithParam<TStatusCase> {};

TEST_P(StatusText, ShowsConfigurationAndRoundedFill) {
  const TStatusCase& c = GetParam();
  TGameSettings settings;
  settings.EasyMode = c.Easy;
  settings.ColorCount = c.Colors;
  settings.GridSize = c.Grid;
  EXPECT_EQ(FormatStatus(FormatStatusBase(settings), c.PlayState, c.FreeCells, c.Grid), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusText,
    testing::Values(
        TStatusCase{"BeforeTheFirstGame", false, 7, 9, psNoGame, 0, "7 colors - 9 x 9"},
        TStatusCase{"AfterNewGame", false, 7, 9, psPickBall, 77, "7 colors - 9 x 9 (5%)"},
        TStatusCase{"EasyModeAfterNewGame", true, 9, 16, psPickBall, 252, "9 colors - 16 x 16 (Easy mode) (2%)"},
        TStatusCase{"EightySevenAndAHalfRoundsUp", false, 5, 16, psPickTarget, 32, "5 colors - 16 x 16 (88%)"},
        TStatusCase{"TwelveAndAHalfRoundsUp", false, 6, 12, psPickBall, 126, "6 colors - 12 x 12 (13%)"},
        TStatusCase{"EmptyBoard", false, 7, 9, psPickBall, 81, "7 colors - 9 x 9 (0%)"},
        TStatusCase{"FullBoard", false, 7, 9, psPickBall, 0, "7 colors - 9 x 9 (100%)"}),
    CaseName<TStatusCase>);

}  // namespace
}  // namespace orbalo
