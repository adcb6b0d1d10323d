// The new-record dialog: when "Ok" can be pressed, the 25-character limit, a close request from the window manager,
// and what AskRecordName returns.
#include "uNewRecord.h"

#include "Controls.h"
#include "ModalScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace orbalo {
namespace {

// Types the text key by key; unlike QTest::keyClicks it can type letters beyond ASCII.
void Type(QWidget* widget, const QString& text) {
  // Each letter is sent as a key with Qt::Key_unknown and the letter as its text. The field then
  // takes it as typed input, not as a known key.
  for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), {});
}

}  // namespace

class TfmNewRecordTest : public QObject {
  Q_OBJECT

 private slots:
  void okNeedsSomeText_data() {
    QTest::addColumn<QString>("prefill");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");

    // Ok is enabled exactly when the field is not empty, whether the text was typed or prefilled.
    QTest::newRow("first record: empty field") << "" << "" << 0 << "" << false;
    QTest::newRow("one character typed") << "" << "A" << 0 << "A" << true;
    QTest::newRow("typed and deleted again") << "" << "A" << 1 << "" << false;
    // Blanks count as text, so two spaces are enough to enable Ok.
    QTest::newRow("blanks count as text") << "" << "  " << 0 << "  " << true;
    QTest::newRow("second record: prefilled") << "Ann" << "" << 0 << "Ann" << true;
    QTest::newRow("prefill deleted") << "Ann" << "" << 3 << "" << false;
    QTest::newRow("25 characters taken whole")
        << "" << "abcdefghijklmnopqrstuvwxy" << 0 << "abcdefghijklmnopqrstuvwxy" << true;
    // The 26th letter is refused, and the first 25 stay.
    QTest::newRow("26th character cannot be typed")
        << "" << "abcdefghijklmnopqrstuvwxyz" << 0 << "abcdefghijklmnopqrstuvwxy" << true;
    // "ë" is accepted, and the last character is dropped from the text.
    QTest::newRow("letters outside the code page cannot be typed")
        << "" << "Zo\u00eb\u65e5" << 0 << "Zo\u00eb" << true;
  }

  void okNeedsSomeText() {
    QFETCH(QString, prefill);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);

    TfmNewRecord dialog(nullptr, prefill);
    dialog.show();
    Type(Child<QLineEdit>(dialog, "edName"), typed);
    // Backspaces run after typing; 3 of them empty the prefill "Ann" entirely.
    for (int i = 0; i < backspaces; ++i) QTest::keyClick(Child<QLineEdit>(dialog, "edName"), Qt::Key_Backspace);

    QCOMPARE(Child<QLineEdit>(dialog, "edName")->text(), text);
    QCOMPARE(Child<QPushButton>(dialog, "Button1")->isEnabled(), okEnabled);
  }

  void keysThatDoNotClose_data() {
    QTest::addColumn<int>("key");
    // Esc must not close the dialog; Return must not close it while Ok is disabled.
    QTest::newRow("Esc: there is no cancel button") << int(Qt::Key_Escape);
    QTest::newRow("Enter while Ok is disabled") << int(Qt::Key_Return);
  }

  void keysThatDoNotClose() {
    QFETCH(int, key);
    TfmNewRecord dialog(nullptr, QString());
    dialog.show();
    QTest::keyClick(Child<QLineEdit>(dialog, "edName"), static_cast<Qt::Key>(key));
    QVERIFY(dialog.isVisible());

    // After one typed letter Ok is enabled, and Return accepts the dialog.
    QTest::keyClicks(Child<QLineEdit>(dialog, "edName"), QStringLiteral("Z"));
    QTest::keyClick(Child<QLineEdit>(dialog, "edName"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void askRecordName_data() {
    QTest::addColumn<QString>("prefill");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clickOk");
    QTest::addColumn<bool>("okAtOpen");
    QTest::addColumn<QString>("name");

    QTest::newRow("first record, typed, Enter") << "" << "Bob" << false << false << "Bob";
    QTest::newRow("second record, prefill kept, Ok clicked") << "Ann" << "" << true << true << "Ann";
    // The prefill is selected when the dialog opens, so typed keys replace it instead of adding to
    // it.
    QTest::newRow("prefill selected on opening: typing replaces it") << "Ann" << "Eve" << false << true << "Eve";
  }

  void askRecordName() {
    QFETCH(QString, prefill);
    QFETCH(QString, typed);
    QFETCH(bool, clickOk);
    QFETCH(bool, okAtOpen);
    QFETCH(QString, name);

    QWidget owner;
    owner.show();
    TModalScript script;
    script.Expect<TfmNewRecord>([&](TfmNewRecord& dialog) {
      QCOMPARE(dialog.parentWidget(), &owner);
      QCOMPARE(Child<QLineEdit>(dialog, "edName")->text(), prefill);
      QCOMPARE(Child<QPushButton>(dialog, "Button1")->isEnabled(), okAtOpen);
      // Esc inside the real modal run must also leave the dialog open.
      QTest::keyClick(Child<QLineEdit>(dialog, "edName"), Qt::Key_Escape);
      QVERIFY(dialog.isVisible());
      QTest::keyClicks(Child<QLineEdit>(dialog, "edName"), typed);
      if (clickOk) {
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
      } else {
        QTest::keyClick(Child<QLineEdit>(dialog, "edName"), Qt::Key_Return);
      }
    });

    // AskRecordName returns the field's text once the dialog is accepted, whether by a click on Ok
    // or by Return.
    QCOMPARE(AskRecordName(&owner, prefill), name);
    QVERIFY(script.Done());
    // The dialog is gone from the owner's children once AskRecordName returns.
    QVERIFY(owner.findChildren<TfmNewRecord*>().isEmpty());
  }

  // As the window manager asks (Alt+F4, a close box it draws all the same): with the field empty nothing happens,
  // as with Esc, since a record without a name reads as a lost one; with a name in the field it is "Ok".
  void closeRequestIsOkOnceThereIsAName() {
    TfmNewRecord dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QWindow::close returns false when the close is refused; the field is empty here.
    QVERIFY(!dialog.windowHandle()->close());
    QVERIFY(dialog.isVisible());

    QTest::keyClicks(Child<QLineEdit>(dialog, "edName"), QStringLiteral("Dee"));
    // With a name in the field the close request is accepted, and the dialog reports it as
    // Accepted with that name.
    QVERIFY(dialog.windowHandle()->close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Name(), QStringLiteral("Dee"));
  }

  void closedOtherwiseStillGivesTheText() {
    TModalScript script;
    script.Expect<TfmNewRecord>([](TfmNewRecord& dialog) {
      QTest::keyClicks(Child<QLineEdit>(dialog, "edName"), QStringLiteral("Cy"));
      // QWidget::close, not a window-manager request, still makes AskRecordName return the typed
      // text.
      dialog.close();
    });

    QCOMPARE(AskRecordName(nullptr, QString()), QStringLiteral("Cy"));
  }
};

}  // namespace orbalo

QTEST_MAIN(orbalo::TfmNewRecordTest)
#include "NewRecordTest.moc"
