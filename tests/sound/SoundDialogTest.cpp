// The sound dialog on a folder of empty wave files: the file list, choosing, clearing, testing, Esc and Ok.
#include "uSound.h"

#include "Controls.h"
#include "HelpViewer.h"
#include "ModalScript.h"
#include "RecordingChannel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

namespace orbalo {
namespace {

// Row order of the cue list lbName; typingStoresNothingTestPlaysTheSelection casts a row plus one
// to TSoundCue.
enum TCueRow : int { rowSource, rowDest, rowLine, rowRecord };

// All row texts of a list in display order, so a whole list can be compared at once.
QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}

// The text of the first selected item, or an empty string when nothing is selected, so 'nothing
// chosen' compares as ''.
QString SelectedText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

// Clicks the centre of the one item whose text matches exactly, in viewport coordinates; a missing
// or repeated text fails the check.
void ClickItem(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(found.size() == 1, qPrintable(text));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

}  // namespace

class TfmSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The folder lives for the whole test case, and every test function reuses the same files.
    QVERIFY(Folder_.isValid());
    // Five wave files, one of them with an upper-case name, plus a text file and a wave file whose
    // name has non-Latin letters; neither of those two may be listed.
    for (const char* name : {"source.wav", "dest.wav", "line.wav", "Bell.WAV", "zap.wav", "notes.txt",
                                "\u65e5\u672c.wav"}) {
      QFile file(Folder_.filePath(QString::fromUtf8(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder whose name ends in .wav, so that only files are offered.
    QVERIFY(QDir(Folder_.path()).mkdir(QStringLiteral("folder.wav")));
  }

  void init() {
    // Every dialog writes through to these members, so each test starts with default settings and
    // an empty play log.
    Settings_ = TGameSettings{};
    Channel_.Played.clear();
  }

  // Only names the settings file can hold are offered.
  void listsTheWaveFilesSortedIgnoringCase() {
    const auto dialog = Open();
    // notes.txt, the non-Latin name and the folder are left out, and 'Bell.WAV' sorts first
    // because case is ignored.
    QCOMPARE(Texts(Child<QListWidget>(*dialog, "lbWavs")),
             (QStringList{"Bell.WAV", "dest.wav", "line.wav", "source.wav", "zap.wav"}));
  }

  void opening_data() {
    QTest::addColumn<bool>("useSounds");
    QTest::addColumn<QString>("shown");

    QTest::newRow("sounds on: the source cue's file") << true << "source.wav";
    QTest::newRow("sounds off: nothing until ticked") << false << "";
  }

  void opening() {
    QFETCH(bool, useSounds);
    QFETCH(QString, shown);

    Settings_.UseSounds = useSounds;
    const auto dialog = Open();

    QCOMPARE(Child<QCheckBox>(*dialog, "cbUseSounds")->isChecked(), useSounds);
    // The source cue is current whether or not sounds are on.
    QCOMPARE(Child<QListWidget>(*dialog, "lbName")->currentRow(), int(rowSource));
    QCOMPARE(Child<QListWidget>(*dialog, "lbName")->currentItem()->text(), QStringLiteral("Select source"));
    QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbWavs")), shown);
    QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), shown);
    // With sounds off, both lists, the name box and the Test and Clear buttons are disabled; Ok
    // and Button1 stay usable either way.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Child<QListWidget>(*dialog, "lbName"), Child<QListWidget>(*dialog, "lbWavs"),
                                         Child<QLineEdit>(*dialog, "edWav"), Child<QPushButton>(*dialog, "btTest"),
                                         Child<QPushButton>(*dialog, "btReset")}) {
      QVERIFY2(control->isEnabled() == useSounds, qPrintable(control->objectName()));
    }
    QVERIFY(Child<QPushButton>(*dialog, "btOk")->isEnabled());
    QVERIFY(Child<QPushButton>(*dialog, "Button1")->isEnabled());
  }

  void storedNameSelection_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("selected");

    QTest::newRow("same case") << QByteArray("line.wav") << "line.wav";
    QTest::newRow("other case") << QByteArray("LINE.WAV") << "line.wav";
    QTest::newRow("not in the folder") << QByteArray("gone.wav") << "";
    QTest::newRow("no file chosen") << QByteArray() << "";
  }

  // Selecting a cue shows its file without changing the setting, even a setting naming a missing file.
  void storedNameSelection() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, selected);

    // A stored upper-case name selects the lower-case file, but the setting is not rewritten, as
    // the last check shows.
    Settings_.SoundFile(scLine) = stored.toStdString();
    const auto dialog = Open();
    ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("Line completed"));

    QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbWavs")), selected);
    QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), selected);
    // Test and Clear sound are usable only while a file is shown for the cue.
    QCOMPARE(Child<QPushButton>(*dialog, "btTest")->isEnabled(), !selected.isEmpty());
    QCOMPARE(Child<QPushButton>(*dialog, "btReset")->isEnabled(), !selected.isEmpty());
    QCOMPARE(Settings_.SoundFile(scLine), stored.toStdString());
  }

  void untickingDisablesTickingShowsTheCue() {
    const auto dialog = Open();
    ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("Select destination"));

    // Unticking disables the controls at once but leaves Settings_.UseSounds true, because the
    // switch is stored only by Ok.
    QTest::mouseClick(Child<QCheckBox>(*dialog, "cbUseSounds"), Qt::LeftButton);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Child<QListWidget>(*dialog, "lbName"), Child<QListWidget>(*dialog, "lbWavs"),
                                         Child<QLineEdit>(*dialog, "edWav"), Child<QPushButton>(*dialog, "btTest"),
                                         Child<QPushButton>(*dialog, "btReset")}) {
      QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(Settings_.UseSounds);

    // Ticking again keeps the destination cue current and shows its file, rather than returning to
    // the source cue.
    QTest::mouseClick(Child<QCheckBox>(*dialog, "cbUseSounds"), Qt::LeftButton);
    QCOMPARE(Child<QListWidget>(*dialog, "lbName")->currentRow(), int(rowDest));
    QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbWavs")), QStringLiteral("dest.wav"));
    QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), QStringLiteral("dest.wav"));
    QVERIFY(Child<QPushButton>(*dialog, "btTest")->isEnabled());
  }

  void choiceStaysUseSoundsOnlyOnOk_data() {
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("closed with Ok") << true;
    QTest::newRow("closed otherwise") << false;
  }

  // A chosen file is stored at once and stays whatever closes the dialog; the switch needs "Ok".
  void choiceStaysUseSoundsOnlyOnOk() {
    QFETCH(bool, pressOk);

    const auto dialog = Open();
    ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("New record"));
    // Choosing a file writes it to the settings immediately, before any button closes the dialog.
    ClickItem(Child<QListWidget>(*dialog, "lbWavs"), QStringLiteral("zap.wav"));
    QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), QStringLiteral("zap.wav"));
    QCOMPARE(Settings_.SoundFile(scRecord), std::string("zap.wav"));

    // Sounds are on by default, so this click unticks them. Only Ok stores the false value;
    // otherwise UseSounds stays true.
    QTest::mouseClick(Child<QCheckBox>(*dialog, "cbUseSounds"), Qt::LeftButton);
    if (pressOk) {
      QTest::mouseClick(Child<QPushButton>(*dialog, "btOk"), Qt::LeftButton);
    } else {
      dialog->close();
    }

    QVERIFY(!dialog->isVisible());
    QCOMPARE(Settings_.UseSounds, !pressOk);
    QCOMPARE(Settings_.SoundFile(scRecord), std::string("zap.wav"));
    // The other cues keep their default files.
    QCOMPARE(Settings_.SoundFile(scSource), std::string("source.wav"));
  }

  void clearSound() {
    {
      const auto dialog = Open();
      ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("Line completed"));
      QTest::mouseClick(Child<QPushButton>(*dialog, "btReset"), Qt::LeftButton);

      QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbWavs")), QString());
      QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), QString());
      QVERIFY(!Child<QPushButton>(*dialog, "btTest")->isEnabled());
      QVERIFY(!Child<QPushButton>(*dialog, "btReset")->isEnabled());
      // Only the line cue is emptied; the destination cue keeps its default.
      QCOMPARE(Settings_.SoundFile(scLine), std::string());
      QCOMPARE(Settings_.SoundFile(scDest), std::string("dest.wav"));
    }
    const auto reopened = Open();
    ClickItem(Child<QListWidget>(*reopened, "lbName"), QStringLiteral("Line completed"));
    QCOMPARE(Child<QLineEdit>(*reopened, "edWav")->text(), QString());
    QCOMPARE(SelectedText(Child<QListWidget>(*reopened, "lbWavs")), QString());
  }

  // "Clear sound" turns itself off and the focus moves on, into the file list when it is next: no file may be
  // current there, or the list frames it as if it were chosen.
  void clearSoundLeavesNoFileFramed() {
    const auto dialog = Open();
    // Focus changes need an active window, so the test waits for one before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* files = Child<QListWidget>(*dialog, "lbWavs");
    ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("Line completed"));
    QTest::mouseClick(Child<QPushButton>(*dialog, "btReset"), Qt::LeftButton);
    // Focus is given as if by Tab, the way focus moves on from the button that has just disabled
    // itself.
    files->setFocus(Qt::TabFocusReason);

    // Focus arrives through the event loop, so the check polls for it.
    QTRY_VERIFY(files->hasFocus());
    // A valid current index would draw a focus frame on a file even though none is chosen.
    QVERIFY(!files->currentIndex().isValid());
    QVERIFY(files->selectedItems().isEmpty());
    QCOMPARE(Settings_.SoundFile(scLine), std::string());
  }

  void strayClicks_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("onEmptyPart");
    QTest::newRow("file list, empty part") << "lbWavs" << true;
    QTest::newRow("file list, Ctrl+click on the chosen file") << "lbWavs" << false;
    QTest::newRow("cue list, empty part") << "lbName" << true;
    QTest::newRow("cue list, Ctrl+click on the chosen cue") << "lbName" << false;
  }

  // Neither list can be emptied by a click: a cue's sound is cleared only by "Clear sound".
  void strayClicks() {
    QFETCH(QString, list);
    QFETCH(bool, onEmptyPart);

    const auto dialog = Open();
    ClickItem(Child<QListWidget>(*dialog, "lbName"), QStringLiteral("Line completed"));
    auto* target = dialog->findChild<QListWidget*>(list);
    // The empty part lies just below the last row, where the list's own rows end whatever the font.
    const QRect lastRow = target->visualItemRect(target->item(target->count() - 1));
    const QPoint point = onEmptyPart ? QPoint(lastRow.left() + 2, lastRow.bottom() + 3)
                                     : target->visualItemRect(target->selectedItems().first()).center();
    // These two checks make sure the click lands inside the list and, for the empty part, on no
    // item; without them the test could miss what it means to exercise.
    QVERIFY(target->viewport()->rect().contains(point));
    QCOMPARE(target->itemAt(point) == nullptr, onEmptyPart);
    // In Qt's single selection, a Ctrl+click on the selected item deselects it, yet here the
    // selection has to survive.
    QTest::mouseClick(target->viewport(), Qt::LeftButton, onEmptyPart ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                      point);

    // Both lists, the name box and the setting must look as they did before the click.
    QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbName")), QStringLiteral("Line completed"));
    QCOMPARE(SelectedText(Child<QListWidget>(*dialog, "lbWavs")), QStringLiteral("line.wav"));
    QCOMPARE(Child<QLineEdit>(*dialog, "edWav")->text(), QStringLiteral("line.wav"));
    QCOMPARE(Settings_.SoundFile(scLine), std::string("line.wav"));
  }

  void typingStoresNothingTestPlaysTheSelection_data() {
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("played");

    QTest::newRow("a file selected") << "Select destination" << QByteArray("dest.wav") << "x"
                                     << QStringList{"dest.wav"};
    QTest::newRow("no file selected") << "Line completed" << QByteArray() << "zap.wav" << QStringList{};
  }

  void typingStoresNothingTestPlaysTheSelection() {
    QFETCH(QString, cue);
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, played);

    // The destination cue has a file and the line cue has none, giving one row with a selection
    // and one without.
    Settings_.SoundFile(scDest) = "dest.wav";
    Settings_.SoundFile(scLine).clear();
    const auto dialog = Open();
    ClickItem(Child<QListWidget>(*dialog, "lbName"), cue);
    // Moves the cursor to the end without selecting, so typing appends: 'dest.wav' plus 'x' gives
    // 'dest.wavx'.
    Child<QLineEdit>(*dialog, "edWav")->end(false);
    QTest::keyClicks(Child<QLineEdit>(*dialog, "edWav"), typed);

    // Typing enables Test and Clear sound even when no file is selected.
    QVERIFY(Child<QPushButton>(*dialog, "btTest")->isEnabled());
    QVERIFY(Child<QPushButton>(*dialog, "btReset")->isEnabled());
    // Test plays the selected list entry, not the typed text: 'dest.wav' in the first row and
    // nothing in the second.
    QTest::mouseClick(Child<QPushButton>(*dialog, "btTest"), Qt::LeftButton);

    QStringList paths;
    for (const QString& name : played) paths.append(QDir(Folder_.path()).filePath(name));
    QCOMPARE(Channel_.Played, paths);
    // Rows start at 0 and cues at 1, so the current row plus one is the cue being shown.
    const TSoundCue selectedCue = static_cast<TSoundCue>(Child<QListWidget>(*dialog, "lbName")->currentRow() + 1);
    QCOMPARE(Settings_.SoundFile(selectedCue), stored.toStdString());
  }

  void escape_data() {
    QTest::addColumn<bool>("useSounds");
    QTest::addColumn<QByteArray>("sourceFile");
    QTest::addColumn<bool>("clears");

    QTest::newRow("Clear sound enabled: clears the cue") << true << QByteArray("source.wav") << true;
    QTest::newRow("cue without a file: opens the help") << true << QByteArray() << false;
    QTest::newRow("sounds off: opens the help") << false << QByteArray("source.wav") << false;
  }

  void escape() {
    QFETCH(bool, useSounds);
    QFETCH(QByteArray, sourceFile);
    QFETCH(bool, clears);

    Settings_.UseSounds = useSounds;
    Settings_.SoundFile(scSource) = sourceFile.toStdString();
    const auto dialog = Open();
    // Esc on the cue list does not close the dialog. When Clear sound is enabled it clears the
    // current cue; otherwise it opens help.
    QTest::keyClick(Child<QListWidget>(*dialog, "lbName"), Qt::Key_Escape);

    QVERIFY(dialog->isVisible());
    QVERIFY(Channel_.Played.isEmpty());
    QCOMPARE(Settings_.UseSounds, useSounds);
    QCOMPARE(Settings_.SoundFile(scSource), clears ? std::string() : sourceFile.toStdString());
    // The help viewer, when opened, is a child of the dialog and must show the anchor of help
    // context 2000.
    const auto* help = dialog->findChild<THelpViewer*>();
    QCOMPARE(help != nullptr, !clears);
    if (help != nullptr) QVERIFY(help->Browser()->source().toString().endsWith(QStringLiteral("#context-2000")));
  }

  // Run as the main window runs it: Enter presses "Ok".
  void configureSoundRunsModally() {
    QWidget owner;
    owner.show();
    TModalScript script;
    // The script runs these actions once the modal dialog appears, from inside the event loop of
    // ConfigureSound.
    script.Expect<TfmSound>([&](TfmSound& dialog) {
      QCOMPARE(dialog.parentWidget(), &owner);
      QTest::mouseClick(Child<QCheckBox>(dialog, "cbUseSounds"), Qt::LeftButton);
      // Return on the cue list presses Ok, which stores the unticked switch.
      QTest::keyClick(Child<QListWidget>(dialog, "lbName"), Qt::Key_Return);
    });

    // Returns only when the dialog closes, which happens after the script's actions.
    ConfigureSound(&owner, Settings_, TSoundFolders({Folder_.path()}), Channel_);

    // Done confirms that the expected dialog appeared and its actions ran.
    QVERIFY(script.Done());
    QVERIFY(!Settings_.UseSounds);
    // No sound dialog is left among the owner's children after the call.
    QVERIFY(owner.findChildren<TfmSound*>().isEmpty());
  }

 private:
  std::unique_ptr<TfmSound> Open() {
    // The dialog has no parent and takes Settings_ and Channel_ by reference, so its changes show
    // in these members at once. It is shown so that clicks and focus reach it.
    auto dialog = std::make_unique<TfmSound>(nullptr, Settings_, TSoundFolders({Folder_.path()}), Channel_);
    dialog->show();
    return dialog;
  }

  QTemporaryDir Folder_;
  TGameSettings Settings_;
  TRecordingChannel Channel_;
};

}  // namespace orbalo

QTEST_MAIN(orbalo::TfmSoundTest)
#include "SoundDialogTest.moc"
