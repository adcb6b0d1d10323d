// Shades the sphere, its highlight and its drop shadow sample by sample and keeps the transparency rule intact.
#include "BallPainter.h"

#include <algorithm>
#include <cmath>

namespace orbalo {

const TBallGeometry SmallBall{
    24,
    11.0, 11.5, 8.6,
    7.5, 8.5,
    4.0, 0.61,
    1.22,
    2.0, 8.2, 1.9, 1.5, 0.82,
    3.7,
};

const TBallGeometry BigBall{
    36,
    16.5, 17.5, 14.3,
    11.5, 13.0,
    5.6, 0.63,
    1.38,
    3.0, 13.2, 2.5, 1.5, 0.8,
    3.2,
};

namespace {

constexpr int SamplesPerAxis = 8;
constexpr double Full = 255.0;

struct TColour {
  double Red = 0.0;
  double Green = 0.0;
  double Blue = 0.0;
};

double SmoothStep(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Light from the upper left and somewhat in front; wrapped so that the far rim still catches a little.
double Lit(double vx, double vy) {
  constexpr double LightX = -1.0, LightY = -1.0, LightZ = 1.3;
  const double length = std::sqrt(LightX * LightX + LightY * LightY + LightZ * LightZ);
  const double vz = std::sqrt(std::max(0.0, 1.0 - vx * vx - vy * vy));
  const double facing = (vx * LightX + vy * LightY + vz * LightZ) / length;
  return (facing + 1.0) / 2.0;
}

double HighlightWeight(const TBallGeometry& g, double x, double y) {
  const double d = std::hypot(x - g.HighlightX, y - g.HighlightY) / g.HighlightRadius;
  if (d >= 1.0) return 0.0;
  const double bump = 1.0 - d * d;
  return g.HighlightPeak * bump * bump;
}

// Measured against the middle of the disc and flat there, so that the middle shows the body colour itself;
// the far side darkens, the lit side comes out a little brighter and saturates.
TColour Surface(const TBallGeometry& g, TColour body, double x, double y) {
  const double vx = (x - g.CentreX) / g.Radius;
  const double vy = (y - g.CentreY) / g.Radius;
  const double away = 1.0 - Lit(vx, vy) / Lit(0.0, 0.0);
  const double shade = std::max(0.0, 1.0 - g.Darkening * std::copysign(std::pow(std::abs(away), 1.5), away));
  const double white = HighlightWeight(g, x, y);
  const auto channel = [&](double value) {
    const double shaded = value * shade;
    return shaded + (Full - shaded) * white;
  };
  return {channel(body.Red), channel(body.Green), channel(body.Blue)};
}

double ShadowAlpha(const TBallGeometry& g, double x, double y) {
  const double d = std::hypot(x - g.CentreX - g.ShadowOffset, y - g.CentreY - g.ShadowOffset);
  return g.ShadowDarkness * (1.0 - SmoothStep(g.ShadowRadius - g.ShadowInner, g.ShadowRadius + g.ShadowOuter, d));
}

bool InDisc(const TBallGeometry& g, double x, double y) {
  return std::hypot(x - g.CentreX, y - g.CentreY) < g.Radius;
}

int ToByte(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, Full))); }

}  // namespace

QImage PaintBall(const TBallGeometry& g, QRgb bodyRgb, bool whiteBall, int scale) {
  const TColour body{static_cast<double>(qRed(bodyRgb)), static_cast<double>(qGreen(bodyRgb)),
                     static_cast<double>(qBlue(bodyRgb))};
  const int pixels = g.Size * scale;
  const double step = 1.0 / (SamplesPerAxis * scale);
  QImage image(pixels, pixels, QImage::Format_RGB32);

  for (int row = 0; row < pixels; ++row) {
    for (int column = 0; column < pixels; ++column) {
      TColour sum;
      for (int sy = 0; sy < SamplesPerAxis; ++sy) {
        for (int sx = 0; sx < SamplesPerAxis; ++sx) {
          const double x = static_cast<double>(column) / scale + (sx + 0.5) * step;
          const double y = static_cast<double>(row) / scale + (sy + 0.5) * step;
          TColour sample;
          if (InDisc(g, x, y)) {
            sample = Surface(g, body, x, y);
          } else {
            const double grey = Full * (1.0 - ShadowAlpha(g, x, y));
            sample = {grey, grey, grey};
          }
          sum.Red += sample.Red;
          sum.Green += sample.Green;
          sum.Blue += sample.Blue;
        }
      }
      constexpr double samples = SamplesPerAxis * SamplesPerAxis;
      QRgb pixel = qRgb(ToByte(sum.Red / samples), ToByte(sum.Green / samples), ToByte(sum.Blue / samples));

      // Pure white is transparent: the background and the white ball's highlight patch are, nothing else on
      // the ball is. Shadow and edge pixels that round to white are too faint to matter and stay background.
      const double cx = (column + 0.5) / scale;
      const double cy = (row + 0.5) / scale;
      if (InDisc(g, cx, cy)) {
        const bool patch = whiteBall && std::hypot(cx - g.HighlightX, cy - g.HighlightY) <= g.WhitePatchRadius;
        if (patch) {
          pixel = qRgb(255, 255, 255);
        } else if (pixel == qRgb(255, 255, 255)) {
          pixel = qRgb(254, 254, 254);
        }
      }
      image.setPixel(column, row, pixel);
    }
  }
  return image;
}

}  // namespace orbalo
