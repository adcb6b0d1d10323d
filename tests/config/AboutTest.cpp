// The About dialog: the hidden trigger on "Ok" and what it does to the next turn, and the web-site link.
#include "Controls.h"
#include "Game.h"
#include "HighScoreTable.h"
#include "ModalScript.h"
#include "RecordingHost.h"
#include "ScriptedRandom.h"
#include "uAbout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace orbalo;

namespace {

// The link every dialog in these tests is given; its https scheme makes it one of the addresses
// linkOpensOnlyAWebAddress expects to reach the browser.
const std::string WebSite = "https://www.vantrel.example/orbalo";

// Presses and releases the right button with Alt held, the combination that pressOnOk's rows
// expect to set hack mode while leaving the dialog open.
void AltRightPress(TfmAbout& form) {
  QTest::mousePress(Child<QPushButton>(form, "Button1"), Qt::RightButton, Qt::AltModifier);
  QTest::mouseRelease(Child<QPushButton>(form, "Button1"), Qt::RightButton, Qt::AltModifier);
}

}  // namespace

// Stands in for the browser: records the addresses handed to the desktop.
class TBrowser : public QObject {
  Q_OBJECT

 public:
  // Every URL the desktop services passed to Open, in order; init empties it before each test.
  QList<QUrl> Opened;

 public slots:
  // setUrlHandler names this method by a string, so it has to stay a slot under exactly this name.
  void Open(const QUrl& url) { Opened.append(url); }
};

class TAboutTest : public QObject {
  Q_OBJECT

 private:
  // Takes the desktop's URL requests for the whole run; it lives as long as the test object, and
  // cleanupTestCase removes the handlers that point at it.
  TBrowser Browser_;

 private slots:
  // ftp and file are routed here along with http and https, so handing on an ftp or file address
  // would show up in Opened instead of going unnoticed.
  void initTestCase() {
    for (const char* scheme : {"http", "https", "ftp", "file"})
      QDesktopServices::setUrlHandler(QLatin1String(scheme), &Browser_, "Open");
  }

  // URL handlers belong to the whole process, so removing them leaves nothing pointing at
  // Browser_.
  void cleanupTestCase() {
    for (const char* scheme : {"http", "https", "ftp", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }

  void init() { Browser_.Opened.clear(); }

  // The version label starts as the plain version, and the link label shows the address exactly as
  // it was given.
  void opensWithTheVersion() {
    bool hackMode = false;
    TfmAbout form(nullptr, hackMode, WebSite);
    QCOMPARE(Child<QLabel>(form, "laVersion")->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(Child<QLabel>(form, "RzURLLabel1")->text(), QString::fromStdString(WebSite));
  }

  // Only the left button closes the dialog, with or without Alt; hack mode needs the right button
  // with Alt, and extra Shift or Control does not stop it.
  void pressOnOk_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("hack");
    QTest::newRow("left click") << int(Qt::LeftButton) << int(Qt::NoModifier) << true << false;
    QTest::newRow("left click with Alt") << int(Qt::LeftButton) << int(Qt::AltModifier) << true << false;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier) << false << false;
    QTest::newRow("right with Shift and Control")
        << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << false << false;
    QTest::newRow("middle with Alt") << int(Qt::MiddleButton) << int(Qt::AltModifier) << false << false;
    QTest::newRow("right with Alt") << int(Qt::RightButton) << int(Qt::AltModifier) << false << true;
    QTest::newRow("right with Alt, Shift and Control")
        << int(Qt::RightButton) << int(Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier) << false << true;
  }

  // The dialog writes into the caller's bool, so hackMode read after the click is the dialog's
  // answer; the version label switches to Hack Mode along with it.
  void pressOnOk() {
    QFETCH(int, button);
    QFETCH(int, keys);
    QFETCH(bool, closes);
    QFETCH(bool, hack);
    bool hackMode = false;
    TfmAbout form(nullptr, hackMode, WebSite);
    form.show();
    // The data columns hold the button and modifiers as int, and they are cast back to Qt's types
    // here.
    QTest::mouseClick(Child<QPushButton>(form, "Button1"), static_cast<Qt::MouseButton>(button), static_cast<Qt::KeyboardModifiers>(keys));
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(hackMode, hack);
    QCOMPARE(Child<QLabel>(form, "laVersion")->text(), hack ? QStringLiteral("Hack Mode") : QStringLiteral("Version 1.0"));
  }

  // A right press soon after another reaches the button as a double click; it still counts.
  void quickSecondPressWithAltCounts() {
    bool hackMode = false;
    TfmAbout form(nullptr, hackMode, WebSite);
    form.show();
    QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::RightButton);
    QTest::mouseDClick(Child<QPushButton>(form, "Button1"), Qt::RightButton, Qt::AltModifier);
    QVERIFY(hackMode);
    QCOMPARE(Child<QLabel>(form, "laVersion")->text(), QStringLiteral("Hack Mode"));
    // A right press never closes the dialog, even when it arrives as a double click.
    QVERIFY(form.isVisible());
  }

  // TModalScript answers the two modal ShowAbout calls in order. The first shows that a second
  // Alt-right press keeps Hack Mode showing instead of turning it off; the second shows that a new
  // dialog opens on the plain version while the flag stays set.
  void hackModeOutlivesTheDialog() {
    bool hackMode = false;
    TModalScript script;
    QStringList seen;
    bool closedByRightPress = false;
    script.Expect<TfmAbout>([&](TfmAbout& form) {
      AltRightPress(form);
      seen << Child<QLabel>(form, "laVersion")->text();
      AltRightPress(form);
      seen << Child<QLabel>(form, "laVersion")->text();
      closedByRightPress = !form.isVisible();
      QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
    });
    script.Expect<TfmAbout>([&](TfmAbout& form) {
      seen << Child<QLabel>(form, "laVersion")->text();
      // No cancel button: Esc has nothing to press and the dialog stays.
      QTest::keyClick(&form, Qt::Key_Escape);
      QVERIFY(form.isVisible());
      QTest::keyClick(&form, Qt::Key_Return);
    });
    // Returns only after the scripted left click on Ok has closed the first dialog.
    ShowAbout(nullptr, hackMode, WebSite);
    QVERIFY(hackMode);
    ShowAbout(nullptr, hackMode, WebSite);
    QVERIFY(script.Done());
    QVERIFY(!closedByRightPress);
    QCOMPARE(seen, (QStringList{"Hack Mode", "Hack Mode", "Version 1.0"}));
    QVERIFY(hackMode);
  }

  // After the trigger, the next turn drops two balls instead of three.
  void turnAfterTheTrigger_data() {
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<int>("dropped");
    QTest::newRow("as usual") << false << 3;
    QTest::newRow("after the trigger") << true << 2;
  }

  // One ball moves from (0, 0) to (0, 1), and the test counts what the turn drops. The dialog is
  // given game.HackMode, and its scope ends before the move, so only that flag carries the trigger
  // over. FreeCells falls by the number dropped: 3 as usual, 2 after the trigger.
  void turnAfterTheTrigger() {
    QFETCH(bool, trigger);
    QFETCH(int, dropped);
    TGameSettings settings;
    THighScoreTable highScores;
    TRecordingHost host;
    // Drops land on (4, 4), (6, 6) and (5, 2); what is left colours the preview.
    TScriptedRandom random{4, 4, 6, 6, 5, 2, 0, 1, 2, 3, 4, 5};
    TGame game(settings, highScores, host, random);
    game.State.Board[0][0] = 1;
    game.State.FreeCells = settings.GridSize * settings.GridSize - 1;
    game.State.NextColors = {2, 3, 4};
    game.PlayState = psPickBall;
    {
      TfmAbout form(nullptr, game.HackMode, WebSite);
      form.show();
      if (trigger) AltRightPress(form);
      QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
    }

    game.HandleCellClick(0, 0);
    game.HandleCellClick(0, 1);
    QVERIFY(random.Faults.empty());
    QCOMPARE(game.State.Board[0][1], 1);
    QCOMPARE(game.State.Board[4][4], 2);
    QCOMPARE(game.State.Board[6][6], 3);
    // The third drop takes the third preview colour, 4; after the trigger, that place stays empty.
    QCOMPARE(game.State.Board[5][2], dropped == 3 ? 4 : 0);
    QCOMPARE(game.State.FreeCells, settings.GridSize * settings.GridSize - 1 - dropped);
    QCOMPARE(game.PlayState, psPickBall);
  }

  void linkOpensOnlyAWebAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QString::fromStdString(WebSite) << true;
    QTest::newRow("http") << QStringLiteral("http://vantrel.example/") << true;
    QTest::newRow("ftp") << QStringLiteral("ftp://vantrel.example/orbalo") << false;
    QTest::newRow("a file") << QStringLiteral("file:///etc/passwd") << false;
  }

  // A click on the link label with each address. TModalScript only records the dialogs that appear
  // here, so a refused address shows up as one QMessageBox. The click never sets hack mode and
  // never closes the dialog.
  void linkOpensOnlyAWebAddress() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    bool hackMode = false;
    TfmAbout form(nullptr, hackMode, address.toStdString());
    form.show();
    TModalScript script;
    QTest::mouseClick(Child<QLabel>(form, "RzURLLabel1"), Qt::LeftButton);
    QCOMPARE(Browser_.Opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
    // Anything else is not handed on; the player is told instead.
    QCOMPARE(script.Shown(), opened ? QStringList{} : QStringList{QStringLiteral("QMessageBox")});
    QVERIFY(form.isVisible());
    QVERIFY(!hackMode);
  }
};

QTEST_MAIN(TAboutTest)
#include "AboutTest.moc"
