// The main window at the desktop's scale factor (QT_SCALE_FACTOR, run at 1, 1.5 and 2): the pixels per inch it
// saves follow the scaling, so that a placement saved at another scaling is not restored and the window comes up
// centred; at scale 1 the saved section is what it always was.
#include "MainWindowStart.h"
#include "ProgramFiles.h"
#include "uMain.h"

#include <QFile>
#include <QScreen>
#include <QTest>

using namespace orbalo;

namespace {

double ScaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

// What the desktop draws at: the platform's 96 logical dots per inch, times the scale factor.
int ScaledPixelsPerInch() { return qRound(96 * ScaleFactor()); }

}  // namespace

class TScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void SavedPixelsPerInchFollowTheScaling();
  void PlacementSavedAtAnotherScalingComesUpCentred_data();
  void PlacementSavedAtAnotherScalingComesUpCentred();
};

void TScalingTest::SavedPixelsPerInchFollowTheScaling() {
  TWindowFixture fixture;
  auto& window = *fixture.window;
  window.ShowPlaced();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.close();
  const QRect frame = window.frameGeometry();

  QFile settings(QString::fromStdString(fixture.files.SettingsPath.string()));
  QVERIFY(settings.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(settings.readAll());
  const QString section = QStringLiteral("[MainForm]\nFlags=0\nShowCmd=1\nNormalPos=%1,%2,%3,%4\n"
                                         "PixelsPerInch=%5\nColor=-2147483633\n")
                              .arg(frame.left())
                              .arg(frame.top())
                              .arg(frame.left() + frame.width())
                              .arg(frame.top() + frame.height())
                              .arg(ScaledPixelsPerInch());
  QVERIFY2(text.startsWith(section), qPrintable(text));
}

void TScalingTest::PlacementSavedAtAnotherScalingComesUpCentred_data() {
  QTest::addColumn<int>("pixelsPerInch");
  QTest::newRow("saved at scale 1") << 96;
  QTest::newRow("saved at scale 1.5") << 144;
  QTest::newRow("saved at scale 2") << 192;
}

void TScalingTest::PlacementSavedAtAnotherScalingComesUpCentred() {
  QFETCH(int, pixelsPerInch);
  TWindowFixture fixture(
      QStringLiteral("[MainForm]\nShowCmd=1\nNormalPos=30,40,258,363\nPixelsPerInch=%1\n").arg(pixelsPerInch));
  auto& window = *fixture.window;
  window.ShowPlaced();
  const QRect screen = window.screen()->geometry();
  const QPoint centred(screen.x() + std::max((screen.width() - window.width()) / 2, 0),
                       screen.y() + std::max((screen.height() - window.height()) / 2, 0));
  QCOMPARE(window.pos(), pixelsPerInch == ScaledPixelsPerInch() ? QPoint(30, 40) : centred);
}

QTEST_MAIN(TScalingTest)
#include "ScalingTest.moc"
