// The change-of-configuration warning: when it is asked, what each way of closing it answers, and the
// "Don't show this warning again" box.
#include "Controls.h"
#include "ModalScript.h"
#include "uConfirm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orbalo;

namespace {

// The ways a player can close the warning.
enum TClose { ByOk, ByCancel, ByCloseBox, ByEnter, ByEsc };

// In the data rows, Button1 stands for Ok and Button2 for Cancel. ByCloseBox calls close(), as the
// title bar's box does, and the keys are sent to the form itself.
void Close(TfmConfirm& form, TClose how) {
  switch (how) {
    case ByOk:
      QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
      break;
    case ByCancel:
      QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
      break;
    case ByCloseBox:
      form.close();
      break;
    case ByEnter:
      QTest::keyClick(&form, Qt::Key_Return);
      break;
    case ByEsc:
      QTest::keyClick(&form, Qt::Key_Escape);
      break;
  }
}

}  // namespace

// The warning is driven through ConfirmChange, and a TModalScript answers the modal dialog that it
// opens.
class TConfirmTest : public QObject {
  Q_OBJECT

 private slots:
  // The warning is asked only when Confirm is on and a game is waiting for a pick or a target;
  // otherwise ConfirmChange answers true without showing anything.
  void askedOnlyWhileAGameRuns_data() {
    QTest::addColumn<int>("playState");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("asked");
    QTest::newRow("no game yet") << int(psNoGame) << true << false;
    QTest::newRow("warning switched off") << int(psPickBall) << false << false;
    QTest::newRow("no game, warning off") << int(psNoGame) << false << false;
    QTest::newRow("waiting for a pick") << int(psPickBall) << true << true;
    QTest::newRow("waiting for a target") << int(psPickTarget) << true << true;
  }

  void askedOnlyWhileAGameRuns() {
    QFETCH(int, playState);
    QFETCH(bool, confirm);
    QFETCH(bool, asked);
    TModalScript script;
    // A step is scripted only for the rows where the warning is asked. Any other modal dialog
    // would be rejected by the script and still counted in Shown.
    if (asked) script.Expect<TfmConfirm>([](TfmConfirm& form) { Close(form, ByOk); });
    TGameSettings settings;
    settings.Confirm = confirm;
    // Every row expects true, either because nothing was asked or because Ok answered.
    QVERIFY(ConfirmChange(nullptr, settings, static_cast<TPlayState>(playState)));
    QCOMPARE(script.Shown().size(), asked ? 1 : 0);
    QVERIFY(script.Done());
    // The box is never ticked here, so Confirm must keep the value it started with.
    QCOMPARE(settings.Confirm, confirm);
  }

  void answerAndDontShowAgain_data() {
    QTest::addColumn<int>("close");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("answer");
    // Only Ok and Enter answer true. Ticking the box does not change the answer.
    QTest::newRow("Ok") << int(ByOk) << false << true;
    QTest::newRow("Cancel") << int(ByCancel) << false << false;
    QTest::newRow("close box") << int(ByCloseBox) << false << false;
    QTest::newRow("Enter") << int(ByEnter) << false << true;
    QTest::newRow("Esc") << int(ByEsc) << false << false;
    QTest::newRow("ticked, Ok") << int(ByOk) << true << true;
    QTest::newRow("ticked, Cancel") << int(ByCancel) << true << false;
    QTest::newRow("ticked, close box") << int(ByCloseBox) << true << false;
  }

  void answerAndDontShowAgain() {
    QFETCH(int, close);
    QFETCH(bool, tick);
    QFETCH(bool, answer);
    TModalScript script;
    // The flag starts true, so the later check fails if the step never ran.
    bool tickedAsCreated = true;
    script.Expect<TfmConfirm>([&](TfmConfirm& form) {
      // The box is read before any click; it must start unticked.
      tickedAsCreated = Child<QCheckBox>(form, "cbShow")->isChecked();
      if (tick) QTest::mouseClick(Child<QCheckBox>(form, "cbShow"), Qt::LeftButton);
      Close(form, static_cast<TClose>(close));
    });
    TGameSettings settings;
    QCOMPARE(ConfirmChange(nullptr, settings, psPickBall), answer);
    QVERIFY(script.Done());
    QVERIFY(!tickedAsCreated);
    // Confirm turns false exactly when the box was ticked, whatever the answer was, even after
    // Cancel or the close box.
    QCOMPARE(settings.Confirm, !tick);

    // Switched off, the next change goes through without a word.
    if (tick) {
      // A second change goes through with true, and Shown stays at the one dialog from before.
      QVERIFY(ConfirmChange(nullptr, settings, psPickBall));
      QCOMPARE(script.Shown().size(), 1);
    }
  }

  void warningFitsItsLabel() {
    TfmConfirm form(nullptr);
    QVERIFY(Child<QLabel>(form, "Label2")->text().contains(QStringLiteral("This will  end your current game")));
    // The label's wrapped text at its own width must need no more height than the label has, so no
    // line is cut off.
    QVERIFY(Child<QLabel>(form, "Label2")->heightForWidth(Child<QLabel>(form, "Label2")->width()) <= Child<QLabel>(form, "Label2")->height());
  }
};

QTEST_MAIN(TConfirmTest)
#include "ConfirmTest.moc"
