// The configuration dialog on its own: the controls as opened, the labels of the track bars, the colour strip
// under the mouse, the help button and the keys that close it.
#include "BallCells.h"
#include "BallPictures.h"
#include "Controls.h"
#include "DrawGrid.h"
#include "HelpViewer.h"
#include "PictureMatch.h"
#include "uConfig.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

using namespace orbalo;

namespace {

// Release points off the cells, given in the tables in place of a cell number.
constexpr int LeftOfCells = -1;
constexpr int BelowCells = -2;
// The last pixel column of the grid (width - 1), halfway down, so the release lands on the grid's
// edge and not inside a cell.
constexpr int OnRightFrame = -3;

// The entries fill the order from the front, and any slot they do not reach stays zero from the
// value-initialised order.
TColorOrder ToOrder(const QList<int>& entries) {
  TColorOrder order{};
  std::copy(entries.begin(), entries.end(), order.begin());
  return order;
}

// Turns an order into a QList so that QCOMPARE can compare two orders and print them when they
// differ.
QList<int> ToList(const TColorOrder& order) { return QList<int>(order.begin(), order.end()); }

// Counts down from PictureCount - 1 to 0, giving an order unlike the identity, so a cell's number
// does not tell which picture it shows.
QList<int> Reversed() {
  QList<int> order;
  for (int i = PictureCount - 1; i >= 0; --i) order.append(i);
  return order;
}


// Turns a table entry into a point on the strip: a cell number gives that cell's centre in row 0,
// and a marker gives a point 4 pixels left of the grid, 4 pixels below it, or on its last pixel
// column.
QPoint PointAt(const TDrawGrid& grid, int where) {
  switch (where) {
    case LeftOfCells:
      return {-4, grid.height() / 2};
    case BelowCells:
      return {grid.width() / 2, grid.height() + 4};
    case OnRightFrame:
      return {grid.width() - 1, grid.height() / 2};
    default:
      // Any value other than the three markers is taken as a column of the strip's single row.
      return grid.CellRect(where, 0).center();
  }
}

}  // namespace

// Each test builds a TfmConfig over a local colour order and reads the dialog's effect from that
// same order afterwards, because the dialog is expected to change it in place.
class TConfigDialogTest : public QObject {
  Q_OBJECT

 private:
  // Built on the palette's Base colour, the same background that ExpectedCell paints under each
  // ball, so drawn cells and expected cells can match.
  TBallPictures Data_{QApplication::palette().color(QPalette::Base)};

  // A strip cell as it should look: the window colour, then the ball.
  static QImage ExpectedCell(int picture, bool pale) {
    // The strip is expected to show small balls without symbols, so big and symbols are both
    // passed as false.
    return orbalo::ExpectedCell(picture, false, pale, false, QApplication::palette().color(QPalette::Base));
  }

  // The cells drawn pale; a cell drawn neither as its ball nor as its pale ball is listed as -1.
  QList<int> PaleCells(TfmConfig& form, const TColorOrder& order) const {
    // The strip is grabbed once, and each cell is then cut out of that image by its CellRect.
    const QImage strip = GrabWidget(Child<TDrawGrid>(form, "dgSort"));
    QList<int> pale;
    for (int col = 0; col < PictureCount; ++col) {
      const QImage cell = strip.copy(Child<TDrawGrid>(form, "dgSort")->CellRect(col, 0));
      // order[col] is the picture the dialog should show in column col.
      const int picture = order[static_cast<std::size_t>(col)];
      // The pale match is tried first. A cell that matches neither picture adds -1, so a misdrawn
      // cell shows up in the comparison instead of passing. For example, pale cell 3 and a garbled
      // cell 7 give {3, -1}.
      if (PicturesMatch(cell, ExpectedCell(picture, true))) {
        pale.append(col);
      } else if (!PicturesMatch(cell, ExpectedCell(picture, false))) {
        pale.append(-1);
      }
    }
    return pale;
  }

 private slots:
  void initTestCase() {
    // Without the pictures a pale ball would look like any other.
    QVERIFY2(!PicturesMatch(ExpectedCell(3, false), ExpectedCell(3, true)), "the ball pictures are missing");
  }

  // The rows cover both ends of each track bar: 5 and 9 colours, and grid sizes 9 and 16.
  void opensWithTheSettings_data() {
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("colorsText");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("defaults") << 7 << 9 << false << "7 colors" << "9 x 9 grid";
    QTest::newRow("lowest ends, as created") << 5 << 9 << false << "5 colors" << "9 x 9 grid";
    QTest::newRow("highest ends, easy") << 9 << 16 << true << "9 colors" << "16 x 16 grid";
  }

  // Checks that the slider positions, both radio buttons and both labels mirror the settings, and
  // that no strip cell starts pale.
  void opensWithTheSettings() {
    QFETCH(int, colors);
    QFETCH(int, grid);
    QFETCH(bool, easy);
    QFETCH(QString, colorsText);
    QFETCH(QString, sizeText);
    TGameSettings settings;
    settings.ColorCount = colors;
    settings.GridSize = grid;
    settings.EasyMode = easy;
    TColorOrder copy = IdentityColorOrder();
    TfmConfig form(nullptr, settings, copy, Data_);
    QCOMPARE(Child<QSlider>(form, "tbColors")->value(), colors);
    QCOMPARE(Child<QSlider>(form, "tbSize")->value(), grid);
    QCOMPARE(Child<QRadioButton>(form, "rbEasy")->isChecked(), easy);
    QCOMPARE(Child<QRadioButton>(form, "rbNormal")->isChecked(), !easy);
    QCOMPARE(Child<QLabel>(form, "laColors")->text(), colorsText);
    QCOMPARE(Child<QLabel>(form, "laSize")->text(), sizeText);
    QCOMPARE(PaleCells(form, copy), QList<int>{});
  }

  // End and Home jump to the top and bottom of the range, Right adds one step, and PageDown takes
  // away a page step. 7 going to 6 and 12 going to 11 show that the page step is 1 on both bars.
  void labelsFollowTheTrackBars_data() {
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("colorsText");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("to the top") << 5 << 9 << int(Qt::Key_End) << "9 colors" << "16 x 16 grid";
    QTest::newRow("to the bottom") << 9 << 16 << int(Qt::Key_Home) << "5 colors" << "9 x 9 grid";
    QTest::newRow("one step up") << 7 << 12 << int(Qt::Key_Right) << "8 colors" << "13 x 13 grid";
    QTest::newRow("one page down") << 7 << 12 << int(Qt::Key_PageDown) << "6 colors" << "11 x 11 grid";
  }

  void labelsFollowTheTrackBars() {
    QFETCH(int, colors);
    QFETCH(int, grid);
    QFETCH(int, key);
    QFETCH(QString, colorsText);
    QFETCH(QString, sizeText);
    TGameSettings settings;
    settings.ColorCount = colors;
    settings.GridSize = grid;
    TColorOrder copy = IdentityColorOrder();
    TfmConfig form(nullptr, settings, copy, Data_);
    // The same key goes to both bars, so each row checks the colours bar and the size bar
    // together.
    QTest::keyClick(Child<QSlider>(form, "tbColors"), static_cast<Qt::Key>(key));
    QTest::keyClick(Child<QSlider>(form, "tbSize"), static_cast<Qt::Key>(key));
    QCOMPARE(Child<QLabel>(form, "laColors")->text(), colorsText);
    QCOMPARE(Child<QLabel>(form, "laSize")->text(), sizeText);
  }

  void releaseMovesABallToTheEnd_data() {
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<int>("releaseAt");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("expected");
    // Every row except the last starts from the identity order, so the expected list shows
    // directly which picture went to the end.
    const QList<int> identity = ToList(IdentityColorOrder());
    QTest::newRow("cell 0") << identity << 0 << 0 << int(Qt::LeftButton)
                            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    // The picture in the released cell moves to the last place and the ones after it close the
    // gap. From cell 14 that only swaps 14 and 15.
    QTest::newRow("cell 14 swaps the last two") << identity << 14 << 14 << int(Qt::LeftButton)
                                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
    QTest::newRow("cell 15") << identity << 15 << 15 << int(Qt::LeftButton) << identity;
    // A release off the cells, or on the frame, leaves the order as it was, even though the press
    // was on a cell.
    QTest::newRow("left of the cells") << identity << 3 << LeftOfCells << int(Qt::LeftButton) << identity;
    QTest::newRow("below the cells") << identity << 3 << BelowCells << int(Qt::LeftButton) << identity;
    QTest::newRow("on the frame") << identity << 15 << OnRightFrame << int(Qt::LeftButton) << identity;
    // The ball under the release moves, not the ball under the press: pressed on 2 and released on
    // 7, picture 7 goes last.
    QTest::newRow("the release cell counts") << identity << 2 << 7 << int(Qt::LeftButton)
                                             << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 7};
    // The right button moves a ball just as the left one does.
    QTest::newRow("right button") << identity << 0 << 0 << int(Qt::RightButton)
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    // In the reversed order, cell 5 holds picture 10. That picture goes to the end and the others
    // keep their sequence.
    QTest::newRow("a shuffled order") << Reversed() << 5 << 5 << int(Qt::LeftButton)
                                      << QList<int>{15, 14, 13, 12, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10};
  }

  void releaseMovesABallToTheEnd() {
    QFETCH(QList<int>, order);
    QFETCH(int, pressAt);
    QFETCH(int, releaseAt);
    QFETCH(int, button);
    QFETCH(QList<int>, expected);
    TColorOrder copy = ToOrder(order);
    TfmConfig form(nullptr, TGameSettings{}, copy, Data_);
    form.show();
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(Child<TDrawGrid>(form, "dgSort"), mouseButton, {},
                      PointAt(*Child<TDrawGrid>(form, "dgSort"), pressAt));
    QTest::mouseRelease(Child<TDrawGrid>(form, "dgSort"), mouseButton, {},
                        PointAt(*Child<TDrawGrid>(form, "dgSort"), releaseAt));
    QCOMPARE(ToList(copy), expected);
    // After the release no cell may stay pale.
    QCOMPARE(PaleCells(form, copy), QList<int>{});
  }

  // The pale cell is the one under the pointer while a button is held. Leaving the cells keeps the
  // last pale cell, the last cell never turns pale, and the right button pales nothing here
  // although it moves a ball on release.
  void pressedBallShowsPale_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<QList<int>>("movesTo");
    QTest::addColumn<QList<int>>("pale");
    QTest::newRow("pressed") << int(Qt::LeftButton) << 3 << QList<int>{} << QList<int>{3};
    QTest::newRow("follows the pointer") << int(Qt::LeftButton) << 3 << QList<int>{4, 9} << QList<int>{9};
    QTest::newRow("stays when the pointer leaves") << int(Qt::LeftButton) << 3 << QList<int>{6, BelowCells}
                                                   << QList<int>{6};
    QTest::newRow("last cell never pale") << int(Qt::LeftButton) << 15 << QList<int>{} << QList<int>{};
    QTest::newRow("dragged onto the last cell") << int(Qt::LeftButton) << 2 << QList<int>{15} << QList<int>{};
    QTest::newRow("right button") << int(Qt::RightButton) << 3 << QList<int>{5} << QList<int>{};
  }

  void pressedBallShowsPale() {
    QFETCH(int, button);
    QFETCH(int, pressAt);
    QFETCH(QList<int>, movesTo);
    QFETCH(QList<int>, pale);
    // The reversed order is used so that a cell's picture differs from its column number.
    TColorOrder copy = ToOrder(Reversed());
    TfmConfig form(nullptr, TGameSettings{}, copy, Data_);
    form.show();
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(Child<TDrawGrid>(form, "dgSort"), mouseButton, {},
                      PointAt(*Child<TDrawGrid>(form, "dgSort"), pressAt));
    for (const int where : movesTo)
      QTest::mouseMove(Child<TDrawGrid>(form, "dgSort"), PointAt(*Child<TDrawGrid>(form, "dgSort"), where));
    QCOMPARE(PaleCells(form, copy), pale);
    // The release is made below the cells, so the drag ends without moving anything, and the order
    // must come back unchanged.
    QTest::mouseRelease(Child<TDrawGrid>(form, "dgSort"), mouseButton, {},
                        PointAt(*Child<TDrawGrid>(form, "dgSort"), BelowCells));
    QCOMPARE(PaleCells(form, copy), QList<int>{});
    QCOMPARE(ToList(copy), Reversed());
  }

  // btReset turns the reversed order back into the identity, and the strip must then show that
  // order with no pale cell.
  void resetRestoresThePictureOrder() {
    TColorOrder copy = ToOrder(Reversed());
    TfmConfig form(nullptr, TGameSettings{}, copy, Data_);
    form.show();
    QTest::mouseClick(Child<QPushButton>(form, "btReset"), Qt::LeftButton);
    QCOMPARE(ToList(copy), ToList(IdentityColorOrder()));
    QCOMPARE(PaleCells(form, copy), QList<int>{});
  }

  void helpOpensTheConfigurationTopic() {
    TColorOrder copy = IdentityColorOrder();
    TfmConfig form(nullptr, TGameSettings{}, copy, Data_);
    form.show();
    // Button1 opens a THelpViewer as a child of the form. Its page must end with the configuration
    // topic's anchor, and the form must stay open.
    QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
    auto* viewer = form.findChild<THelpViewer*>();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->Browser()->source().toString().endsWith(QStringLiteral("#context-2000")));
    QVERIFY(form.isVisible());
  }

  void keysClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses Ok") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Esc presses Cancel") << int(Qt::Key_Escape) << int(QDialog::Rejected);
  }

  void keysClose() {
    QFETCH(int, key);
    QFETCH(int, result);
    TColorOrder copy = IdentityColorOrder();
    TfmConfig form(nullptr, TGameSettings{}, copy, Data_);
    form.show();
    // The result is set to -1 first because QDialog::Rejected is 0; without this, a result left at
    // 0 would let the Esc row pass without the key doing anything.
    form.setResult(-1);
    // The key goes to a track bar, which does not act on Return or Escape, so the key must reach
    // the dialog itself to close it.
    QTest::keyClick(Child<QSlider>(form, "tbColors"), static_cast<Qt::Key>(key));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), result);
  }
};

QTEST_MAIN(TConfigDialogTest)
#include "ConfigDialogTest.moc"
