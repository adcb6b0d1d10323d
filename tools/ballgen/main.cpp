// ballgen: writes the 16 ball pictures at both cell sizes and double density, and optionally a sheet to look at.
//   ballgen OUTPUT_DIR [--sheet SHEET.png]
#include "BallPainter.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdio>

namespace orbalo {
namespace {

struct TBallColour {
  QRgb Small;
  QRgb Big;
};

// In picture-index order; the big blue and black are a shade deeper than their small pictures.
constexpr std::array<TBallColour, 16> BallColours{{
    {0xFDFDFD, 0xFDFDFD},  // white
    {0xFDFD00, 0xFDFD00},  // yellow
    {0xFD7F01, 0xFD7F01},  // orange
    {0xFD0000, 0xFD0000},  // red
    {0x8B3E31, 0x8B3E31},  // brown
    {0xD6FD01, 0xD6FD01},  // yellow-green
    {0x00FD00, 0x00FD00},  // green
    {0x228115, 0x228115},  // dark green
    {0x00FDFD, 0x00FDFD},  // cyan
    {0x3BC6E9, 0x3BC6E9},  // sky blue
    {0x7698C0, 0x7698C0},  // steel blue
    {0x0000FD, 0x0000E1},  // blue
    {0xFD00FD, 0xFD00FD},  // magenta
    {0x863A83, 0x863A83},  // purple
    {0x808080, 0x808080},  // grey
    {0x202020, 0x000000},  // black
}};

QString PictureName(const char* prefix, int index, int scale) {
  return QStringLiteral("%1_%2%3.png")
      .arg(QLatin1String(prefix))
      .arg(index, 2, 10, QLatin1Char('0'))
      .arg(scale == 2 ? QStringLiteral("@2x") : QString());
}

QImage Masked(QImage picture) {
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == qRgb(255, 255, 255)) picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return picture;
}

// Each picture enlarged to show its pixels, on white as in the game and on a dark check pattern that shows
// exactly which pixels are transparent.
bool WriteSheet(const QString& path, const std::array<std::array<QImage, 4>, 16>& pictures) {
  constexpr int Cell = 160;
  constexpr int Zoom = 4;
  QImage sheet(16 * Cell, 4 * Cell * 2, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    for (std::size_t kind = 0; kind < 4; ++kind) {
      const QImage& picture = pictures[index][kind];
      const int zoom = kind % 2 == 0 ? Zoom : Zoom / 2;
      const QImage large = picture.scaled(picture.size() * zoom);
      const int x = static_cast<int>(index) * Cell + 2;
      const int y = static_cast<int>(kind) * Cell * 2 + 2;
      painter.drawImage(x, y, large);
      const QBrush check(QColor(40, 60, 90), Qt::Dense4Pattern);
      painter.fillRect(QRect(x, y + Cell, large.width(), large.height()), check);
      painter.drawImage(x, y + Cell, Masked(large));
    }
  }
  painter.end();
  return sheet.save(path);
}

int Run(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--sheet"))) {
    std::fprintf(stderr, "usage: ballgen OUTPUT_DIR [--sheet SHEET.png]\n");
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  if (!output.exists() && !QDir().mkpath(output.path())) {
    std::fprintf(stderr, "ballgen: cannot create %s\n", argv[1]);
    return 1;
  }

  std::array<std::array<QImage, 4>, 16> pictures;
  for (std::size_t index = 0; index < BallColours.size(); ++index) {
    const bool white = index == 0;
    const int number = static_cast<int>(index);
    pictures[index] = {PaintBall(SmallBall, BallColours[index].Small, white, 1),
                       PaintBall(SmallBall, BallColours[index].Small, white, 2),
                       PaintBall(BigBall, BallColours[index].Big, white, 1),
                       PaintBall(BigBall, BallColours[index].Big, white, 2)};
    const std::array<QString, 4> names{PictureName("small", number, 1), PictureName("small", number, 2),
                                       PictureName("big", number, 1), PictureName("big", number, 2)};
    for (std::size_t kind = 0; kind < names.size(); ++kind) {
      if (!pictures[index][kind].save(output.filePath(names[kind]))) {
        std::fprintf(stderr, "ballgen: cannot write %s\n", qPrintable(output.filePath(names[kind])));
        return 1;
      }
    }
  }
  if (argc == 4 && !WriteSheet(QString::fromLocal8Bit(argv[3]), pictures)) {
    std::fprintf(stderr, "ballgen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace orbalo

int main(int argc, char** argv) { return orbalo::Run(argc, argv); }
