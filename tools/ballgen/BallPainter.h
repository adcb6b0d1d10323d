// Renders one glossy ball picture on pure white, the form in which the game's picture lists expect it.
#pragma once

#include <QImage>
#include <QRgb>

namespace orbalo {

// Where the ball, its highlight and its shadow lie in a picture, in logical pixels measured from the picture's
// top-left corner (pixel (i, j) covers i..i+1, j..j+1).
struct TBallGeometry {
  int Size;
  double CentreX, CentreY, Radius;
  double HighlightX, HighlightY;
  // The highlight fades from HighlightPeak (share of white mixed in) to nothing at HighlightRadius.
  double HighlightRadius, HighlightPeak;
  // How deeply the surface darkens away from the light: the higher, the darker the lower-right rim.
  double Darkening;
  // The shadow is a disc of ShadowRadius moved down and right by ShadowOffset; its edge fades from
  // ShadowInner inside that radius to nothing at ShadowOuter outside it, within the picture.
  double ShadowOffset, ShadowRadius, ShadowInner, ShadowOuter, ShadowDarkness;
  // The white ball's highlight turns pure white within this distance of the highlight centre.
  double WhitePatchRadius;
};

extern const TBallGeometry SmallBall;
extern const TBallGeometry BigBall;

// A picture of Size x Size pixels for scale 1, the same ball twice as sharp for scale 2. The result is opaque
// RGB; exactly its pure white pixels are meant to be transparent, so only the background (and the white ball's
// highlight patch) is FFFFFF.
QImage PaintBall(const TBallGeometry& geometry, QRgb body, bool whiteBall, int scale);

}  // namespace orbalo
