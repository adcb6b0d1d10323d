// The new-record dialog: when "Ok" can be pressed, the 25-character limit, and what AskRecordName returns.
#include "uNewRecord.h"

#include "ModalGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace orbalo {
namespace {

// Types the text key by key; unlike QTest::keyClicks it can type letters beyond ASCII.
void Type(QWidget* widget, const QString& text) {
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

    QTest::newRow("first record: empty field") << "" << "" << 0 << "" << false;
    QTest::newRow("one character typed") << "" << "A" << 0 << "A" << true;
    QTest::newRow("typed and deleted again") << "" << "A" << 1 << "" << false;
    QTest::newRow("blanks count as text") << "" << "  " << 0 << "  " << true;
    QTest::newRow("second record: prefilled") << "Ann" << "" << 0 << "Ann" << true;
    QTest::newRow("prefill deleted") << "Ann" << "" << 3 << "" << false;
    QTest::newRow("25 characters taken whole")
        << "" << "abcdefghijklmnopqrstuvwxy" << 0 << "abcdefghijklmnopqrstuvwxy" << true;
    QTest::newRow("26th character cannot be typed")
        << "" << "abcdefghijklmnopqrstuvwxyz" << 0 << "abcdefghijklmnopqrstuvwxy" << true;
    QTest::newRow("letters outside the code page cannot be typed")
        << "" << "Zo\u00eb\u65e5" << 0 << "Zo\u00eb" << true;
  }

  void okNeedsSomeText() {
    QFETCH(QString, prefill);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);

    TfmNewRecord dialog(nullptr);
    dialog.edName->setText(prefill);
    dialog.show();
    Type(dialog.edName, typed);
    for (int i = 0; i < backspaces; ++i) QTest::keyClick(dialog.edName, Qt::Key_Backspace);

    QCOMPARE(dialog.edName->text(), text);
    QCOMPARE(dialog.Button1->isEnabled(), okEnabled);
  }

  void keysThatDoNotClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc: there is no cancel button") << int(Qt::Key_Escape);
    QTest::newRow("Enter while Ok is disabled") << int(Qt::Key_Return);
  }

  void keysThatDoNotClose() {
    QFETCH(int, key);
    TfmNewRecord dialog(nullptr);
    dialog.show();
    QTest::keyClick(dialog.edName, static_cast<Qt::Key>(key));
    QVERIFY(dialog.isVisible());

    QTest::keyClicks(dialog.edName, QStringLiteral("Z"));
    QTest::keyClick(dialog.edName, Qt::Key_Return);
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
    bool stepRan = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<TfmNewRecord*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->parentWidget(), &owner);
      QCOMPARE(dialog->edName->text(), prefill);
      QCOMPARE(dialog->Button1->isEnabled(), okAtOpen);
      QTest::keyClick(dialog->edName, Qt::Key_Escape);
      QVERIFY(dialog->isVisible());
      QTest::keyClicks(dialog->edName, typed);
      if (clickOk) {
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
      } else {
        QTest::keyClick(dialog->edName, Qt::Key_Return);
      }
      stepRan = true;
    });
    const TModalGuard guard;

    QCOMPARE(AskRecordName(&owner, prefill), name);
    QVERIFY(stepRan);
    QVERIFY(owner.findChildren<TfmNewRecord*>().isEmpty());
  }

  void closedOtherwiseStillGivesTheText() {
    QTimer::singleShot(0, this, [] {
      auto* dialog = qobject_cast<TfmNewRecord*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QTest::keyClicks(dialog->edName, QStringLiteral("Cy"));
      dialog->close();
    });
    const TModalGuard guard;

    QCOMPARE(AskRecordName(nullptr, QString()), QStringLiteral("Cy"));
  }
};

}  // namespace orbalo

QTEST_MAIN(orbalo::TfmNewRecordTest)
#include "NewRecordTest.moc"
