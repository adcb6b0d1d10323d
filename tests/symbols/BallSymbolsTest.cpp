// The ball symbols on the pictures: sixteen different shapes, one to a picture, none another one turned or mirrored,
// of different kinds where colours are easily confused, centred on the ball, in a colour that stands out from it,
// at both sizes and both densities, on the pale pictures too, and gone again when off.
#include "BallPictures.h"
#include "BallSymbols.h"
#include "PictureMatch.h"
#include "ResourceNames.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

using namespace orbalo;

namespace {

// A pixel belongs to the symbol when the symbol changed it by more than this in some channel: about half a
// pixel's coverage, far above the rounding of painting.
constexpr int SymbolStep = 48;

struct TPictureSize {
  bool Big;
  bool Dense;
  int Scale() const { return Dense ? 2 : 1; }
  int Pixels() const { return (Big ? BigBallSize : SmallBallSize) * Scale(); }
  // The ball's disc in logical pixels, as the pictures are drawn.
  QPointF DiscCentre() const { return Big ? QPointF(16.5, 17.5) : QPointF(11.0, 11.5); }
  double DiscRadius() const { return Big ? 14.5 : 9.0; }
};

}  // namespace

Q_DECLARE_METATYPE(TPictureSize)

namespace {

// A picture as its file holds it, at its pixel size, with or without its symbol.
QImage Picture(TPictureSize size, int index, bool symbol) {
  QImage image(BallPictureName(size.Big, index, size.Dense));
  image = image.convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(size.Scale());
  if (symbol) DrawBallSymbol(image, index, size.Big);
  image.setDevicePixelRatio(1);
  return image;
}

// A cell as the board paints it: white, then the ball drawn by a picture list.
QImage Cell(const TBallPictures& pictures, int index, bool big, bool pale) {
  const int size = big ? BigBallSize : SmallBallSize;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  pictures.DrawBall(painter, 0, 0, index, big, pale);
  return image;
}

int Step(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixels the symbol changed, as a set of indexes y * width + x.
QSet<int> SymbolPixels(const QImage& withSymbol, const QImage& plain, int step = SymbolStep) {
  QSet<int> pixels;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (Step(withSymbol.pixel(x, y), plain.pixel(x, y)) > step) pixels.insert(y * plain.width() + x);
  return pixels;
}

// How much two symbols differ: the pixels in only one of them, as a share of the pixels in either.
double Unlike(const QSet<int>& a, const QSet<int>& b) {
  const qsizetype both = QSet<int>(a).intersect(b).size();
  const qsizetype either = a.size() + b.size() - both;
  return either == 0 ? 0.0 : static_cast<double>(either - both) / static_cast<double>(either);
}

// WCAG's contrast ratio.
double Contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb MeanColour(const QImage& image, const QSet<int>& pixels) {
  double r = 0, g = 0, b = 0;
  for (const int i : pixels) {
    const QRgb p = image.pixel(i % image.width(), i / image.width());
    r += qRed(p);
    g += qGreen(p);
    b += qBlue(p);
  }
  const double n = static_cast<double>(pixels.size());
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

QRgb CommonestColour(const QImage& image, const QSet<int>& pixels) {
  std::map<QRgb, int> counts;
  for (const int i : pixels) ++counts[image.pixel(i % image.width(), i / image.width()) | 0xFF000000u];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// A symbol's shape as a mask of MaskSize pixels square over a square of MaskSpan units, the symbol's units as
// SymbolShape gives them: fine enough that rounding at the edges moves an overlap by a few hundredths only.
constexpr int MaskSize = 96;
constexpr qreal MaskSpan = 2.6;

QImage Mask(const QPainterPath& shape, const QTransform& transform = {}) {
  QImage mask(MaskSize, MaskSize, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.translate(MaskSize / 2.0, MaskSize / 2.0);
  painter.scale(MaskSize / MaskSpan, MaskSize / MaskSpan);
  painter.fillPath(transform.map(shape), Qt::white);
  return mask;
}

bool Covered(const QImage& mask, int x, int y) { return mask.constScanLine(y)[x] > 127; }

// The shape moved so that the middle of its area lies on (0, 0), for turns about that middle.
QPainterPath Centred(const QPainterPath& shape) {
  const QImage mask = Mask(shape);
  QPointF sum;
  int count = 0;
  for (int y = 0; y < MaskSize; ++y)
    for (int x = 0; x < MaskSize; ++x)
      if (Covered(mask, x, y)) {
        sum += QPointF(x + 0.5, y + 0.5);
        ++count;
      }
  const QPointF middle = (sum / count - QPointF(MaskSize / 2.0, MaskSize / 2.0)) * (MaskSpan / MaskSize);
  return QTransform::fromTranslate(-middle.x(), -middle.y()).map(shape);
}

// The area two masks share, as a share of the area either covers.
double Overlap(const QImage& a, const QImage& b) {
  int both = 0;
  int either = 0;
  for (int y = 0; y < MaskSize; ++y) {
    const uchar* rowA = a.constScanLine(y);
    const uchar* rowB = b.constScanLine(y);
    for (int x = 0; x < MaskSize; ++x) {
      both += rowA[x] > 127 && rowB[x] > 127;
      either += rowA[x] > 127 || rowB[x] > 127;
    }
  }
  return static_cast<double>(both) / either;
}

// The eight turns and mirrors, and the turns between them every TurnStep degrees, so that a symbol that is another
// one turned by any angle (as "x" is "+") is found too.
constexpr int TurnStep = 5;

QList<QTransform> TurnsAndMirrors() {
  QList<QTransform> transforms;
  for (const bool mirrored : {false, true})
    for (int degrees = 0; degrees < 360; degrees += TurnStep) {
      QTransform transform;
      transform.rotate(degrees);
      if (mirrored) transform.scale(-1, 1);
      transforms.append(transform);
    }
  return transforms;
}

// The highest overlap of a with b under any of the turns and mirrors of b, given as masks.
double BestOverlap(const QImage& a, const QList<QImage>& turnedB) {
  double best = 0;
  for (const QImage& b : turnedB) best = std::max(best, Overlap(a, b));
  return best;
}

// The number of separate pieces of the mask's covered pixels (covered set) or of its uncovered ones; with inner
// set, only the pieces that do not reach the mask's edge count: for the uncovered pixels, the holes. Covered pixels
// that touch at a corner belong together, uncovered ones only through a side, so that a thin slanting stroke is one
// piece and does not cut the ground beside it in two.
int Pieces(const QImage& mask, bool covered, bool inner) {
  QList<QPoint> steps = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
  if (covered) steps << QPoint(1, 1) << QPoint(1, -1) << QPoint(-1, 1) << QPoint(-1, -1);
  QList<bool> seen(MaskSize * MaskSize, false);
  int pieces = 0;
  for (int start = 0; start < MaskSize * MaskSize; ++start) {
    if (seen[start] || Covered(mask, start % MaskSize, start / MaskSize) != covered) continue;
    bool reachesEdge = false;
    QList<int> todo{start};
    seen[start] = true;
    while (!todo.isEmpty()) {
      const int at = todo.takeLast();
      const int x = at % MaskSize;
      const int y = at / MaskSize;
      reachesEdge = reachesEdge || x == 0 || y == 0 || x == MaskSize - 1 || y == MaskSize - 1;
      for (const QPoint step : steps) {
        const int nx = x + step.x();
        const int ny = y + step.y();
        if (nx < 0 || ny < 0 || nx >= MaskSize || ny >= MaskSize) continue;
        const int next = ny * MaskSize + nx;
        if (seen[next] || Covered(mask, nx, ny) != covered) continue;
        seen[next] = true;
        todo.append(next);
      }
    }
    if (!inner || !reachesEdge) ++pieces;
  }
  return pieces;
}

// Round: the outline turns nowhere by more than CornerDegrees at once. Curves come as many short pieces, each
// turning by a degree or two; a polygon that only looks like a circle from afar turns by 45 degrees at a corner.
constexpr double CornerDegrees = 30;

bool IsRound(const QPainterPath& shape) {
  for (const QPolygonF& outline : shape.toSubpathPolygons(QTransform::fromScale(64, 64))) {
    QPolygonF points;
    for (const QPointF& point : outline)
      if (points.isEmpty() || QLineF(points.last(), point).length() > 0.5) points << point;
    while (points.size() > 1 && QLineF(points.last(), points.first()).length() <= 0.5) points.removeLast();
    for (qsizetype i = 0; i < points.size(); ++i) {
      const QLineF in(points[(i + points.size() - 1) % points.size()], points[i]);
      const QLineF out(points[i], points[(i + 1) % points.size()]);
      const double turn = std::abs(std::remainder(out.angle() - in.angle(), 360.0));
      if (turn > CornerDegrees) return false;
    }
  }
  return true;
}

struct TKind {
  bool Hollow;
  bool Round;
  bool SeveralParts;
  bool operator==(const TKind&) const = default;
};

TKind KindOf(TBallSymbol symbol) {
  const QPainterPath shape = SymbolShape(symbol);
  const QImage mask = Mask(shape);
  return {Pieces(mask, false, true) > 0, IsRound(shape), Pieces(mask, true, false) > 1};
}

QString KindText(const TKind& kind) {
  return QStringLiteral("%1, %2, %3")
      .arg(kind.Hollow ? "hollow" : "filled", kind.Round ? "round" : "angular",
           kind.SeveralParts ? "several parts" : "one part");
}

void AddSizes() {
  QTest::addColumn<TPictureSize>("size");
  QTest::newRow("small") << TPictureSize{false, false};
  QTest::newRow("big") << TPictureSize{true, false};
  QTest::newRow("small, double density") << TPictureSize{false, true};
  QTest::newRow("big, double density") << TPictureSize{true, true};
}

}  // namespace

class TBallSymbolsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureHasAShapeOfItsOwn_data() { AddSizes(); }
  void everyPictureHasAShapeOfItsOwn();
  void noSymbolIsAnotherTurnedOrMirrored();
  void easilyConfusedColoursCarrySymbolsOfDifferentKinds_data();
  void easilyConfusedColoursCarrySymbolsOfDifferentKinds();
  void symbolSitsInTheMiddleOfTheBall_data() { AddSizes(); }
  void symbolSitsInTheMiddleOfTheBall();
  void symbolStandsOutFromItsBall_data() { AddSizes(); }
  void symbolStandsOutFromItsBall();
  void picturesDrawTheSymbolsOnlyWhileOn();
  void palePicturesCarryTheSymbols();
};

// Judged by the pixels each symbol covers, so that two shapes that only differ in colour would count as one.
void TBallSymbolsTest::everyPictureHasAShapeOfItsOwn() {
  QFETCH(TPictureSize, size);
  QSet<int> symbols;
  QList<QSet<int>> shapes;
  for (int index = 0; index < PictureCount; ++index) {
    symbols.insert(static_cast<int>(SymbolOfPicture(index)));
    shapes.append(SymbolPixels(Picture(size, index, true), Picture(size, index, false)));
    const double share = static_cast<double>(shapes.last().size()) / (size.Pixels() * size.Pixels());
    QVERIFY2(share > 0.04, qPrintable(QStringLiteral("picture %1 shows almost no symbol").arg(index)));
  }
  QCOMPARE(symbols.size(), PictureCount);
  for (int a = 0; a < PictureCount; ++a)
    for (int b = a + 1; b < PictureCount; ++b)
      QVERIFY2(Unlike(shapes[a], shapes[b]) > 0.2,
               qPrintable(QStringLiteral("pictures %1 and %2 carry nearly the same shape").arg(a).arg(b)));
}

// Overlap is the share of their joint area that two masks have in common, taken at the best of the turns and
// mirrors. The bound is pi / 4, what a disc shares with the square around it: the plainest pair of outlines that
// still differ in kind, round against angular, and so the most alike two symbols may be. A symbol against itself
// turned by any angle and mirrored scores above 0.85 at this mask size and turn step, which the test makes sure of
// first: were the search to miss a turned copy, the bound would prove nothing.
void TBallSymbolsTest::noSymbolIsAnotherTurnedOrMirrored() {
  constexpr double MostAlike = std::numbers::pi / 4;
  const QList<QTransform> transforms = TurnsAndMirrors();
  QList<QImage> plain;
  QList<QList<QImage>> turned;
  for (int index = 0; index < PictureCount; ++index) {
    const QPainterPath shape = Centred(SymbolShape(SymbolOfPicture(index)));
    plain.append(Mask(shape));
    QList<QImage> masks;
    for (const QTransform& transform : transforms) masks.append(Mask(shape, transform));
    turned.append(masks);
    // Between two tried turns, and mirrored.
    const double self = BestOverlap(Mask(shape, QTransform().rotate(37.5).scale(-1, 1)), turned.last());
    QVERIFY2(self > 0.85,
             qPrintable(QStringLiteral("picture %1 turned is found only %2 like itself").arg(index).arg(self)));
  }
  double closest = 0;
  QString closestPair;
  QStringList tooAlike;
  for (int a = 0; a < PictureCount; ++a)
    for (int b = a + 1; b < PictureCount; ++b) {
      const double overlap = BestOverlap(plain[a], turned[b]);
      const QString pair = QStringLiteral("pictures %1 and %2: %3").arg(a).arg(b).arg(overlap, 0, 'f', 3);
      if (overlap >= MostAlike) tooAlike << pair;
      if (overlap > closest) {
        closest = overlap;
        closestPair = pair;
      }
    }
  QVERIFY2(tooAlike.isEmpty(),
           qPrintable(QStringLiteral("alike turned or mirrored: ") + tooAlike.join(QStringLiteral("; "))));
  qInfo("closest pair: %s", qPrintable(closestPair));
}

// The pairs that players with red-green colour blindness mix up most: the reds, greens, browns, oranges and
// yellow-greens among themselves, blue and purple, green and cyan, green and grey. Their symbols differ in kind,
// not only in outline: filled or hollow, round or angular, one part or several.
void TBallSymbolsTest::easilyConfusedColoursCarrySymbolsOfDifferentKinds_data() {
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  const std::map<int, const char*> reddish = {{2, "orange"},     {3, "red"},   {4, "brown"},
                                              {5, "yellow-green"}, {6, "green"}, {7, "dark green"}};
  for (auto a = reddish.begin(); a != reddish.end(); ++a)
    for (auto b = std::next(a); b != reddish.end(); ++b)
      QTest::addRow("%s / %s", a->second, b->second) << a->first << b->first;
  QTest::newRow("blue / purple") << 11 << 13;
  QTest::newRow("green / cyan") << 6 << 8;
  QTest::newRow("green / grey") << 6 << 14;
}

void TBallSymbolsTest::easilyConfusedColoursCarrySymbolsOfDifferentKinds() {
  QFETCH(int, a);
  QFETCH(int, b);
  const TKind kindA = KindOf(SymbolOfPicture(a));
  const TKind kindB = KindOf(SymbolOfPicture(b));
  QVERIFY2(!(kindA == kindB), qPrintable(QStringLiteral("both %1").arg(KindText(kindA))));
}

void TBallSymbolsTest::symbolSitsInTheMiddleOfTheBall() {
  QFETCH(TPictureSize, size);
  const QPointF centre = size.DiscCentre() * size.Scale();
  const double radius = size.DiscRadius() * size.Scale();
  for (int index = 0; index < PictureCount; ++index) {
    const QImage plain = Picture(size, index, false);
    QRect box;
    for (const int i : SymbolPixels(Picture(size, index, true), plain)) {
      const QPoint pixel(i % plain.width(), i / plain.width());
      box |= QRect(pixel, QSize(1, 1));
      const QPointF offset = QPointF(pixel) + QPointF(0.5, 0.5) - centre;
      QVERIFY2(std::hypot(offset.x(), offset.y()) < radius * 0.8,
               qPrintable(QStringLiteral("picture %1: symbol pixel (%2, %3) near the rim")
                              .arg(index)
                              .arg(pixel.x())
                              .arg(pixel.y())));
    }
    const QPointF shift = QRectF(box).center() - centre;
    QVERIFY2(std::abs(shift.x()) <= radius * 0.2 && std::abs(shift.y()) <= radius * 0.2,
             qPrintable(QStringLiteral("picture %1: symbol off the middle by (%2, %3)")
                            .arg(index)
                            .arg(shift.x())
                            .arg(shift.y())));
  }
}

// Against the ball's own pixels under the symbol, with light and shade, and with the pure white pixels that are
// transparent on the board left as they were.
void TBallSymbolsTest::symbolStandsOutFromItsBall() {
  QFETCH(TPictureSize, size);
  for (int index = 0; index < PictureCount; ++index) {
    const QImage plain = Picture(size, index, false);
    const QImage marked = Picture(size, index, true);
    const QSet<int> symbol = SymbolPixels(marked, plain);
    const QRgb colour = CommonestColour(marked, symbol);
    const double contrast = Contrast(colour, MeanColour(plain, symbol));
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("picture %1: symbol contrast %2").arg(index).arg(contrast)));
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        if ((marked.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu)
          QVERIFY2((plain.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu,
                   qPrintable(QStringLiteral("picture %1: symbol pixel (%2, %3) is pure white, so transparent")
                                  .arg(index)
                                  .arg(x)
                                  .arg(y)));
  }
}

void TBallSymbolsTest::picturesDrawTheSymbolsOnlyWhileOn() {
  const QColor window = QApplication::palette().color(QPalette::Base);
  const TBallPictures plain(window);
  TBallPictures pictures(window);
  QVERIFY(!pictures.Symbols());
  for (const bool big : {false, true}) {
    const TPictureSize size{big, false};
    for (int index = 0; index < PictureCount; ++index) {
      QVERIFY(PicturesMatch(Cell(pictures, index, big, false), Cell(plain, index, big, false)));
      pictures.SetSymbols(true);
      QImage expected(size.Pixels(), size.Pixels(), QImage::Format_RGB32);
      expected.fill(Qt::white);
      QPainter(&expected).drawImage(0, 0, Picture(size, index, true));
      const QString difference = PictureDifference(Cell(pictures, index, big, false), expected);
      QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(index).arg(difference)));
      pictures.SetSymbols(false);
      QVERIFY(PicturesMatch(Cell(pictures, index, big, false), Cell(plain, index, big, false)));
    }
  }
}

// The pale look halves every difference, so the pale symbol is found with half the step.
void TBallSymbolsTest::palePicturesCarryTheSymbols() {
  const QColor window = QApplication::palette().color(QPalette::Base);
  const TBallPictures plain(window);
  TBallPictures pictures(window);
  pictures.SetSymbols(true);
  for (const bool big : {false, true}) {
    for (int index = 0; index < PictureCount; ++index) {
      const QSet<int> symbol = SymbolPixels(Cell(pictures, index, big, false), Cell(plain, index, big, false));
      const QSet<int> pale =
          SymbolPixels(Cell(pictures, index, big, true), Cell(plain, index, big, true), SymbolStep / 2);
      QVERIFY2(Unlike(symbol, pale) < 0.2, qPrintable(QStringLiteral("picture %1, big %2").arg(index).arg(big)));
    }
  }
}

QTEST_MAIN(TBallSymbolsTest)
#include "BallSymbolsTest.moc"
