// The Configure game and Use default settings commands with their real dialogs: what is applied, when the
// warning is asked, and that nothing leaks out of a cancelled dialog.
#include "BallPictures.h"
#include "ConfigCommands.h"
#include "Controls.h"
#include "DrawGrid.h"
#include "ModalScript.h"
#include "uConfig.h"
#include "uConfirm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <algorithm>

using namespace orbalo;

namespace {

// How a scripted Confirm dialog is answered. NotAsked scripts no dialog at all. The ForGood
// answers tick the box first, which turns Confirm off in the settings, as dontShowAgainThenCancel
// and useDefaultSettings show.
enum TAnswer { NotAsked, Confirmed, Declined, DeclinedForGood, ConfirmedForGood };

// The identity order backwards; resetThenOk's Reset has to bring it back to identity.
TColorOrder Reversed() {
  TColorOrder order = IdentityColorOrder();
  std::reverse(order.begin(), order.end());
  return order;
}

// A configuration unlike the defaults in every field, so that each field shows whether it was touched.
TGameSettings StartingSettings() {
  TGameSettings settings;
  settings.EasyMode = false;
  settings.Confirm = true;
  settings.ShowNext = false;
  settings.BigSize = true;
  settings.UseSounds = false;
  settings.GridSize = 11;
  settings.ColorCount = 6;
  settings.WindowLeft = 40;
  settings.WindowTop = 30;
  settings.ColorOrder = Reversed();
  settings.SoundFiles = {"pick.wav", "", "run.wav", "best.wav"};
  settings.BallSymbols = true;
  return settings;
}

// Presses and releases over cell col of the sort strip's only row; the release over a cell is what
// changes the order, as Edited shows.
void ReleaseOverCell(TfmConfig& form, int col) {
  const QPoint point = Child<TDrawGrid>(form, "dgSort")->CellRect(col, 0).center();
  QTest::mousePress(Child<TDrawGrid>(form, "dgSort"), Qt::LeftButton, {}, point);
  QTest::mouseRelease(Child<TDrawGrid>(form, "dgSort"), Qt::LeftButton, {}, point);
}

// The player's edits in the tests below: every control, the strip included.
void EditEverything(TfmConfig& form) {
  // End moves each slider to its maximum, which Edited records as 9 colours and a grid of 16.
  QTest::keyClick(Child<QSlider>(form, "tbColors"), Qt::Key_End);
  QTest::keyClick(Child<QSlider>(form, "tbSize"), Qt::Key_End);
  QTest::mouseClick(Child<QRadioButton>(form, "rbEasy"), Qt::LeftButton);
  ReleaseOverCell(form, 0);
}

// What EditEverything gives when the settings started as StartingSettings.
TGameSettings Edited(TGameSettings settings) {
  settings.ColorCount = 9;
  settings.GridSize = 16;
  settings.EasyMode = true;
  // Reversed gives 15, 14, ..., 0, and the release over cell 0 moves the colour at that cell, 15,
  // to the end.
  settings.ColorOrder = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15};
  return settings;
}

// Button1 confirms and Button2 declines, as the rows of okApplies and useDefaultSettings show.
void Answer(TModalScript& script, TAnswer answer) {
  if (answer == NotAsked) return;
  script.Expect<TfmConfirm>([answer](TfmConfirm& form) {
    if (answer == DeclinedForGood || answer == ConfirmedForGood)
      QTest::mouseClick(Child<QCheckBox>(form, "cbShow"), Qt::LeftButton);
    QTest::mouseClick(answer == Confirmed || answer == ConfirmedForGood ? Child<QPushButton>(form, "Button1")
                                                                        : Child<QPushButton>(form, "Button2"),
                      Qt::LeftButton);
  });
}

// Class names as TModalScript::Shown reports them, including the namespace.
const QString ConfigName = QStringLiteral("orbalo::TfmConfig");
const QString ConfirmName = QStringLiteral("orbalo::TfmConfirm");

}  // namespace

class TConfigCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Ball pictures made against the palette's base colour, passed to every ConfigureGame call.
  TBallPictures Data_{QApplication::palette().color(QPalette::Base)};
  // Handed to each ConfigureGame call and kept between calls. cancelDiscardsEveryEdit reads it
  // during the second dialog to check that the dialog starts from the settings' order and not from
  // the cancelled edits.
  TColorOrder ColorOrderCopy_{};

 private slots:
  // A warning is asked only while a game runs, in either pick state, and Confirm is on. Declining
  // keeps every setting, and pressing Ok with no edits still asks.
  void okApplies_data() {
    QTest::addColumn<int>("playState");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("applied");
    QTest::newRow("before the first game") << int(psNoGame) << true << true << int(NotAsked) << true;
    QTest::newRow("game running, confirmed") << int(psPickBall) << true << true << int(Confirmed) << true;
    QTest::newRow("game running, declined") << int(psPickTarget) << true << true << int(Declined) << false;
    QTest::newRow("game running, warning off") << int(psPickBall) << false << true << int(NotAsked) << true;
    QTest::newRow("no change, still confirmed") << int(psPickBall) << true << false << int(Confirmed) << true;
  }

  // ConfigureGame changes settings in place and returns whether it applied them; before keeps the
  // starting values to compare against.
  void okApplies() {
    QFETCH(int, playState);
    QFETCH(bool, confirm);
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, applied);
    TGameSettings settings = StartingSettings();
    settings.Confirm = confirm;
    const TGameSettings before = settings;
    TModalScript script;
    script.Expect<TfmConfig>([edit](TfmConfig& form) {
      if (edit) EditEverything(form);
      QTest::mouseClick(Child<QPushButton>(form, "btOk"), Qt::LeftButton);
    });
    Answer(script, static_cast<TAnswer>(answer));

    QCOMPARE(ConfigureGame(nullptr, settings, ColorOrderCopy_, static_cast<TPlayState>(playState), Data_), applied);
    QVERIFY(script.Done());
    // When the warning is asked, the Confirm dialog follows the config dialog.
    QCOMPARE(script.Shown(), (answer == NotAsked ? QStringList{ConfigName} : QStringList{ConfigName, ConfirmName}));
    QVERIFY(settings == (applied && edit ? Edited(before) : before));
  }

  // Edits, a reset and another strip release all happen before Cancel, and none of them survives:
  // settings stay as they were, and the next dialog opens on the starting colour count, grid size,
  // difficulty and colour order.
  void cancelDiscardsEveryEdit() {
    TGameSettings settings = StartingSettings();
    const TGameSettings before = settings;
    TModalScript script;
    script.Expect<TfmConfig>([](TfmConfig& form) {
      EditEverything(form);
      QTest::mouseClick(Child<QPushButton>(form, "btReset"), Qt::LeftButton);
      ReleaseOverCell(form, 3);
      QTest::mouseClick(Child<QPushButton>(form, "btCancel"), Qt::LeftButton);
    });
    TColorOrder shownNextTime{};
    int colorsNextTime = 0;
    int gridNextTime = 0;
    // It starts opposite to the expected value, so the check fails if the second dialog never ran.
    bool easyNextTime = true;
    script.Expect<TfmConfig>([&](TfmConfig& form) {
      shownNextTime = ColorOrderCopy_;
      colorsNextTime = Child<QSlider>(form, "tbColors")->value();
      gridNextTime = Child<QSlider>(form, "tbSize")->value();
      easyNextTime = Child<QRadioButton>(form, "rbEasy")->isChecked();
      QTest::keyClick(&form, Qt::Key_Escape);
    });

    QVERIFY(!ConfigureGame(nullptr, settings, ColorOrderCopy_, psPickBall, Data_));
    QVERIFY(settings == before);
    QVERIFY(!ConfigureGame(nullptr, settings, ColorOrderCopy_, psPickBall, Data_));
    QVERIFY(script.Done());
    QCOMPARE(script.Shown(), (QStringList{ConfigName, ConfigName}));
    QVERIFY(shownNextTime == before.ColorOrder);
    QCOMPARE(colorsNextTime, before.ColorCount);
    QCOMPARE(gridNextTime, before.GridSize);
    QVERIFY(!easyNextTime);
    QVERIFY(settings == before);
  }

  // After a strip edit, Reset brings the colour order back to identity, and Ok with the warning
  // confirmed applies it.
  void resetThenOk() {
    TGameSettings settings = StartingSettings();
    TModalScript script;
    script.Expect<TfmConfig>([](TfmConfig& form) {
      ReleaseOverCell(form, 4);
      QTest::mouseClick(Child<QPushButton>(form, "btReset"), Qt::LeftButton);
      QTest::mouseClick(Child<QPushButton>(form, "btOk"), Qt::LeftButton);
    });
    Answer(script, Confirmed);
    QVERIFY(ConfigureGame(nullptr, settings, ColorOrderCopy_, psPickBall, Data_));
    QVERIFY(script.Done());
    QVERIFY(settings.ColorOrder == IdentityColorOrder());
  }

  // Ticking the box and declining keeps every edit out but still turns Confirm off. The next Ok is
  // then applied with no warning, which is why only one ConfirmName appears in Shown.
  void dontShowAgainThenCancel() {
    TGameSettings settings = StartingSettings();
    const TGameSettings before = settings;
    TModalScript script;
    script.Expect<TfmConfig>([](TfmConfig& form) {
      EditEverything(form);
      QTest::mouseClick(Child<QPushButton>(form, "btOk"), Qt::LeftButton);
    });
    Answer(script, DeclinedForGood);
    QVERIFY(!ConfigureGame(nullptr, settings, ColorOrderCopy_, psPickBall, Data_));
    TGameSettings expected = before;
    expected.Confirm = false;
    QVERIFY(settings == expected);

    // The next change is applied without a warning.
    script.Expect<TfmConfig>([](TfmConfig& form) {
      EditEverything(form);
      QTest::mouseClick(Child<QPushButton>(form, "btOk"), Qt::LeftButton);
    });
    QVERIFY(ConfigureGame(nullptr, settings, ColorOrderCopy_, psPickBall, Data_));
    QVERIFY(script.Done());
    QCOMPARE(script.Shown(), (QStringList{ConfigName, ConfirmName, ConfigName}));
    QVERIFY(settings == Edited(expected));
  }

  void useDefaultSettings_data() {
    QTest::addColumn<int>("playState");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("confirmAfter");
    QTest::newRow("no game: asks nothing") << int(psNoGame) << int(NotAsked) << true << true;
    QTest::newRow("game running, confirmed") << int(psPickBall) << int(Confirmed) << true << true;
    QTest::newRow("game running, declined") << int(psPickTarget) << int(Declined) << false << true;
    QTest::newRow("confirmed for good") << int(psPickBall) << int(ConfirmedForGood) << true << false;
  }

  // Defaults change only the colour count, grid size, difficulty and preview (7, 9, normal,
  // shown). Window position, sounds, symbols and colour order stay as they started, and Confirm
  // ends up off only after a confirmation for good.
  void useDefaultSettings() {
    QFETCH(int, playState);
    QFETCH(int, answer);
    QFETCH(bool, applied);
    QFETCH(bool, confirmAfter);
    TGameSettings settings = StartingSettings();
    // StartingSettings already has EasyMode false, the value the defaults give, so it is set to
    // true here to make the reset visible.
    settings.EasyMode = true;
    TGameSettings expected = settings;
    expected.Confirm = confirmAfter;
    if (applied) {
      expected.ColorCount = 7;
      expected.GridSize = 9;
      expected.EasyMode = false;
      expected.ShowNext = true;
    }
    TModalScript script;
    Answer(script, static_cast<TAnswer>(answer));
    QCOMPARE(UseDefaultSettings(nullptr, settings, static_cast<TPlayState>(playState)), applied);
    QVERIFY(script.Done());
    QCOMPARE(script.Shown(), answer == NotAsked ? QStringList{} : QStringList{ConfirmName});
    QVERIFY(settings == expected);
  }
};

QTEST_MAIN(TConfigCommandsTest)
#include "ConfigCommandsTest.moc"
