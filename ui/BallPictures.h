// The program's data module: the ball pictures of both cell sizes and the one operation that draws a ball.
#pragma once

#include "GameSettings.h"

#include <QColor>
#include <QPixmap>

#include <array>
#include <optional>

class QPainter;

namespace orbalo {

inline constexpr int SmallBallSize = 24;
inline constexpr int BigBallSize = 36;

// Holds the two picture lists for the whole run; created once, after the main window.
class TBallPictures {
 public:
  // blendColour is the colour a selected ball is mixed with half and half (the window colour).
  explicit TBallPictures(QColor blendColour);

  // Draws picture index (0..PictureCount - 1) with its top-left corner at (x, y). Unselected, the transparent (pure
  // white) pixels leave the target as it was; selected, the whole square is painted, pale. Other indexes draw nothing.
  void DrawBall(QPainter& canvas, int x, int y, int index, bool big, bool selected) const;

  // With symbols on, every picture carries its ball's symbol (BallSymbols.h), pale pictures too. Off at first.
  void SetSymbols(bool on);
  bool Symbols() const { return Symbols_; }

 private:
  struct TPictureList {
    std::array<QPixmap, PictureCount> Masked;
    std::array<QPixmap, PictureCount> Selected;
  };
  static TPictureList LoadList(bool big, QColor blendColour, bool symbols);
  const TPictureList& List(bool big) const;

  QColor BlendColour_;
  bool Symbols_ = false;
  // Loaded on first use: nothing is drawn before the first game, and a window should not wait for pictures.
  mutable std::optional<TPictureList> ilBalls_;
  mutable std::optional<TPictureList> ilBallsBig_;
};

}  // namespace orbalo
