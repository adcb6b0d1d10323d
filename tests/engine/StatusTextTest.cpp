// The status line's figures: the configuration alone before the first game, then with the share of occupied cells.
#include "StatusText.h"

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace orbalo {
namespace {

struct TStatusCase {
  const char* Name;
  bool Easy;
  std::int32_t Colors;
  std::int32_t Grid;
  TPlayState PlayState;
  std::int32_t FreeCells;
  std::optional<std::int32_t> Percent;
};

class StatusFiguresTest : public testing::TestWithParam<TStatusCase> {};

TEST_P(StatusFiguresTest, GiveConfigurationAndRoundedFill) {
  const TStatusCase& c = GetParam();
  TGameSettings settings;
  settings.EasyMode = c.Easy;
  settings.ColorCount = c.Colors;
  settings.GridSize = c.Grid;
  const TStatusFigures expected{c.Colors, c.Grid, c.Easy, c.Percent};
  EXPECT_EQ(StatusFigures(settings, c.PlayState, c.FreeCells), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusFiguresTest,
    testing::Values(TStatusCase{"BeforeTheFirstGame", false, 7, 9, psNoGame, 0, std::nullopt},
                    TStatusCase{"AfterNewGame", false, 7, 9, psPickBall, 77, 5},
                    TStatusCase{"EasyModeAfterNewGame", true, 9, 16, psPickBall, 252, 2},
                    // 62.5 tells the two rounding rules apart: halves to even would give 62.
                    TStatusCase{"SixtyTwoAndAHalfRoundsUp", false, 5, 16, psPickTarget, 96, 63},
                    TStatusCase{"TwelveAndAHalfRoundsUp", false, 6, 12, psPickBall, 126, 13},
                    TStatusCase{"EmptyBoard", false, 7, 9, psPickBall, 81, 0},
                    TStatusCase{"FullBoard", false, 7, 9, psPickBall, 0, 100}),
    CaseName<TStatusCase>);

}  // namespace
}  // namespace orbalo
