// Loads the ball pictures, makes exactly their pure white pixels transparent and prepares the pale look.
#include "BallPictures.h"

#include "BallSymbols.h"
#include "ResourceNames.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace orbalo {

namespace {

// Opaque pure white in ARGB32, alpha included. Only pixels of exactly this value count as
// background.
constexpr QRgb TransparentWhite = 0xFFFFFFFFu;

QImage LoadPicture(bool big, int index, int size) {
  // The doubled pictures keep balls sharp on high-density screens; the logical size stays the same.
  const bool dense = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
  QImage image(BallPictureName(big, index, dense));
  // Converting to ARGB32 lets Masked and Selected read each scanline as QRgb values, with an alpha
  // channel to clear.
  image = image.convertToFormat(QImage::Format_ARGB32);
  // A picture twice the logical size gets a ratio of 2 and is drawn at size logical pixels.
  image.setDevicePixelRatio(static_cast<double>(image.width()) / size);
  return image;
}

QImage Masked(QImage image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Near-white edge pixels keep their colour; only exact white becomes transparent.
      if (line[x] == TransparentWhite) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return image;
}

QImage Selected(QImage image, QColor blend) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      // Every other pixel is averaged channel by channel with the blend colour and made opaque, so
      // red 200 with a blend red of 100 gives 150. Pure white pixels are left as they are.
      line[x] = pixel == TransparentWhite ? TransparentWhite
                                          : qRgb((qRed(pixel) + blend.red()) / 2, (qGreen(pixel) + blend.green()) / 2,
                                                 (qBlue(pixel) + blend.blue()) / 2);
    }
  }
  return image;
}

}  // namespace

TBallPictures::TBallPictures(QColor blendColour) : BlendColour_(blendColour) {}

void TBallPictures::SetSymbols(bool on) {
  // With the same setting, the loaded pictures are kept.
  if (on == Symbols_) return;
  Symbols_ = on;
  // Dropping both lists makes the next List call load them with the new setting. References
  // returned by earlier List calls must not be kept past this point.
  ilBalls_.reset();
  ilBallsBig_.reset();
}

TBallPictures::TPictureList TBallPictures::LoadList(bool big, QColor blendColour, bool symbols) {
  TPictureList list;
  for (int index = 0; index < PictureCount; ++index) {
    QImage picture = LoadPicture(big, index, big ? BigBallSize : SmallBallSize);
    // Before the masking, so that the pale pictures carry the symbols too.
    if (symbols) DrawBallSymbol(picture, index, big);
    list.Masked[static_cast<std::size_t>(index)] = QPixmap::fromImage(Masked(picture));
    list.Selected[static_cast<std::size_t>(index)] = QPixmap::fromImage(Selected(picture, blendColour));
  }
  return list;
}

const TBallPictures::TPictureList& TBallPictures::List(bool big) const {
  std::optional<TPictureList>& list = big ? ilBallsBig_ : ilBalls_;
  // Each size is loaded on first use and then kept until SetSymbols drops it.
  if (!list) list = LoadList(big, BlendColour_, Symbols_);
  return *list;
}

void TBallPictures::DrawBall(QPainter& canvas, int x, int y, int index, bool big, bool selected) const {
  // An index outside the pictures draws nothing.
  if (index < 0 || index >= PictureCount) return;
  const TPictureList& list = List(big);
  const auto i = static_cast<std::size_t>(index);
  canvas.drawPixmap(x, y, selected ? list.Selected[i] : list.Masked[i]);
}

}  // namespace orbalo
