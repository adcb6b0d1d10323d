// The submission dialog: its layout, the mail text it shows, Copy with CR LF lines, the missing key, Help and Exit.
#include "uExport.h"

#include "Controls.h"
#include "HelpViewer.h"
#include "ModalScript.h"
#include "PictureMatch.h"
#include "ResourceNames.h"
#include "Submission.h"
#include "SubmissionCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QScreen>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbalo::testing {

// One entry of the submitted table: its rank, its name bytes and its score.
struct TSlot {
  std::int32_t Rank;
  std::string Name;
  std::int32_t Score;
};

}  // namespace orbalo::testing

// Lets a vector of slots serve as a column in QTest's data tables, as memoText_data uses it.
Q_DECLARE_METATYPE(std::vector<orbalo::testing::TSlot>)

namespace orbalo {
namespace {

using testing::TSlot;

// A fixed code key, so that the codes it gives can be checked with CheckSubmission under the same
// key.
constexpr TCodeKey TestKey{0x3C, 0x91, 0x0E, 0xA7, 0x52, 0xD8, 0x6B, 0x14,
                           0xF0, 0x29, 0xC5, 0x7E, 0x83, 0x4A, 0xB6, 0x1D};
const std::string TestMail = "hiscores@vantrel.example";

// When withKey is false, the maker's CodeKey stays unset; missingKey uses this to build a dialog
// that has no key.
TMakerConfig Maker(bool withKey) {
  TMakerConfig maker;
  maker.WebSite = "https://www.vantrel.example/";
  maker.ScoreMail = TestMail;
  if (withKey) maker.CodeKey = TestKey;
  return maker;
}

// The submitted table holds the given slots; every other table is full of scores that must never be sent.
THighScoreTable Table(const std::vector<TSlot>& entries) {
  THighScoreTable table;
  for (std::int32_t mode = 0; mode <= 1; ++mode) {
    for (std::int32_t colors = 5; colors <= 9; ++colors) {
      for (std::int32_t grid = 9; grid <= 16; ++grid) {
        // The submitted table is left to the entries alone, so any rank that no slot names keeps
        // whatever a fresh table holds there.
        if (mode == SubmittedMode && colors == SubmittedColors && grid == SubmittedGrid) continue;
        for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
          THighScoreEntry& entry = table.Entry(mode, colors, grid, rank);
          entry.SetName("Elsewhere");
          // Scores fall as the rank rises, 8999 at rank 1, so every filler table stays in order.
          entry.Score = 9000 - rank;
        }
      }
    }
  }
  // Slots may skip ranks, as rank 10 does in one of the data rows.
  for (const TSlot& slot : entries) {
    THighScoreEntry& entry = table.Entry(SubmittedMode, SubmittedColors, SubmittedGrid, slot.Rank);
    entry.SetName(slot.Name);
    entry.Score = slot.Score;
  }
  return table;
}

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(Latin1(line));
  return texts;
}

// The mail text in English: the instructions naming the address, a hint, the notice when the key is missing, the
// block, and the prompt for comments.
QStringList MailLines(const THighScoreTable& table, const std::optional<TCodeKey>& key) {
  QStringList lines = {
      QStringLiteral("This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this "
                     "message to your email program and send a message to: hiscores@vantrel.example. Use the copy "
                     "button to place the message on the clipboard, open your email program, create a new mail "
                     "message and paste the contents of the message. Please be sure to include the HIGH SCORES block "
                     "exactly as shown, otherwise we will not be able to process them."),
      QString(), QStringLiteral("You may enter your comments below the message."), QString()};
  // The notice goes ahead of the block only when the key is absent.
  if (!key)
    lines << QStringLiteral("Scores cannot be authenticated: the program's code key is missing or damaged "
                            "(maker.ini). Please reinstall the program.");
  // The block lines come from BuildSubmissionBlock for the same table and key, so the memo must
  // match them character for character.
  lines << Lines(BuildSubmissionBlock(table, key)) << QString() << QStringLiteral("--> Start your comments here:");
  return lines;
}

// The memo's lines; the break after the last line of the built text leaves an empty block behind it.
QStringList MemoLines(const TfmExport& dialog) {
  return Child<QPlainTextEdit>(dialog, "Memo")->toPlainText().split(QLatin1Char('\n'));
}

// The lines strictly between the START and the END marker.
QStringList Block(const QStringList& lines) {
  // If either marker is missing, or END comes before START, a sentinel line is returned. A
  // comparison with an expected block then fails visibly instead of matching an empty list.
  const qsizetype start = lines.indexOf(Latin1(std::string(SubmissionStartMarker)));
  const qsizetype end = lines.indexOf(Latin1(std::string(SubmissionEndMarker)));
  if (start < 0 || end < start) return {QStringLiteral("<no block>")};
  return lines.mid(start + 1, end - start - 1);
}

QString WithCrLf(const QStringList& lines) {
  QString text;
  // The last line gets CR LF as well, since the clipboard text must end with one.
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

// Types text at the end of the memo as the player would, Enter for every line break.
void TypeAtEnd(QPlainTextEdit* memo, const QString& text) {
  memo->moveCursor(QTextCursor::End);
  // A trailing break leaves an empty last part: "A\n" gives "A" and one Enter, nothing more, so
  // the memo again ends in an empty block.
  const QStringList parts = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, parts[i]);
  }
}

// Keeps the notice after Copy off the screen, and notes what the clipboard held when it would have shown.
class TfmExportQuiet final : public TfmExport {
 public:
  // No owner, as with the dialogs the tests build directly.
  TfmExportQuiet(const THighScoreTable& table, const TMakerConfig& maker) : TfmExport(nullptr, table, maker) {}
  QStringList ClipboardAtNotice;

 protected:
  // Records one entry per Copy, so a test can count the notices and confirm that the clipboard was
  // filled before the notice.
  void ShowCopied() override { ClipboardAtNotice.append(QApplication::clipboard()->text()); }
};

const std::vector<TSlot> ThreeSlots = {{1, "Ann", 1234}, {2, "Bob", 900}, {3, "Cy", 50}};

}  // namespace

class TfmExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from an empty clipboard, so no check can pass on text left over from an
  // earlier test.
  void init() { QApplication::clipboard()->clear(); }

  void layout() {
    const THighScoreTable table = Table(ThreeSlots);
    TfmExport dialog(nullptr, table, Maker(true));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Send your High Scores to Vantrel"));
    QCOMPARE(dialog.size(), QSize(533, 406));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    // The title bar keeps only its title: no system menu, minimise, maximise or help button.
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
      QVERIFY(!flags.testFlag(button));
    }

    // The toolbar takes the top 31 pixels, and the memo takes the remaining 375 of the 406.
    QCOMPARE(Child<QToolBar>(dialog, "RzToolbar1")->geometry(), QRect(0, 0, 533, 31));
    QCOMPARE(Child<QPlainTextEdit>(dialog, "Memo")->geometry(), QRect(0, 31, 533, 406 - 31));
    // Copy, the spacer, Help and Exit must sit on the toolbar from left to right without
    // overlapping.
    const QList<QWidget*> toolbarOrder{Child<QToolButton>(dialog, "btCopy"), Child<QWidget>(dialog, "RzSpacer"),
                                       Child<QToolButton>(dialog, "btHelp"), Child<QToolButton>(dialog, "btExit")};
    for (qsizetype i = 0; i < toolbarOrder.size(); ++i) {
      QWidget* item = toolbarOrder[i];
      QCOMPARE(item->parentWidget(), Child<QToolBar>(dialog, "RzToolbar1"));
      QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
      QVERIFY(Child<QToolBar>(dialog, "RzToolbar1")->rect().contains(item->geometry()));
      if (i > 0)
        QVERIFY2(toolbarOrder[i - 1]->geometry().right() < item->geometry().left(), qPrintable(item->objectName()));
    }
    // The gap after Copy must be wider than the gap between Help and Exit, which is the room the
    // spacer takes.
    QVERIFY(Child<QToolButton>(dialog, "btHelp")->geometry().left() -
                Child<QToolButton>(dialog, "btCopy")->geometry().right() >
            Child<QToolButton>(dialog, "btExit")->geometry().left() -
                Child<QToolButton>(dialog, "btHelp")->geometry().right());

    // The memo stays editable, so the player can type comments into it.
    QVERIFY(!Child<QPlainTextEdit>(dialog, "Memo")->isReadOnly());
    QCOMPARE(Child<QPlainTextEdit>(dialog, "Memo")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Courier New is asked for, at ten points and with a fixed pitch, so that the columns of the score lines line
    // up; where the font system has no fixed Courier New, the system's fixed face takes its place.
    const QFont memoFont = MemoFont();
    QCOMPARE(Child<QPlainTextEdit>(dialog, "Memo")->font(), memoFont);
    QVERIFY(memoFont.fixedPitch());
    QCOMPARE(memoFont.pointSize(), 10);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    QCOMPARE(memoFont.family() == QStringLiteral("Courier New"), QFontInfo(courier).fixedPitch());
    // The instruction paragraph is far wider than the box, so it must take several rows.
    QVERIFY(Child<QPlainTextEdit>(dialog, "Memo")->document()->firstBlock().layout()->lineCount() > 1);
  }

  void toolButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Copy") << "btCopy"
                          << "Copy" << QString::fromLatin1(CopyIconName);
    QTest::newRow("Help") << "btHelp"
                          << "Help" << QString::fromLatin1(HelpIconName);
    QTest::newRow("Exit") << "btExit"
                          << "Exit" << QString::fromLatin1(ExitIconName);
  }

  void toolButtons() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(QString, picture);

    const THighScoreTable table = Table({});
    TfmExport dialog(nullptr, table, Maker(true));
    auto* button = dialog.findChild<QToolButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->size(), QSize(25, 25));
    QCOMPARE(button->toolTip(), hint);
    // A null image means the resource did not load, which would make the picture comparison
    // meaningless.
    const QImage expected(picture);
    QVERIFY(!expected.isNull());
    const QString difference = PictureDifference(button->icon().pixmap(expected.size()).toImage(), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void memoText_data() {
    QTest::addColumn<std::vector<TSlot>>("entries");
    QTest::addColumn<QStringList>("blockStarts");

    // Ranks are right-aligned in three columns and scores in four; a five-digit score widens its
    // column, as 12345 shows.
    QTest::newRow("three entries") << ThreeSlots
                                   << QStringList{"  1 Ann" + QString(21, QLatin1Char(' ')) + " <-> 1234 <-> ",
                                                  "  2 Bob" + QString(21, QLatin1Char(' ')) + " <->  900 <-> ",
                                                  "  3 Cy" + QString(21, QLatin1Char(' ')) + " <->   50 <-> "};
    // With no entries, the block between START and END holds no lines.
    QTest::newRow("empty table: START directly followed by END") << std::vector<TSlot>{} << QStringList{};
    QTest::newRow("names in the 8-bit code page, a full name, rank 10")
        << std::vector<TSlot>{{1, "J\xFCrgen M\xFCller", 12345},
                              {2, "ABCDEFGHIJKLMNOPQRSTUVWXY", 70},
                              {10, "Zo\xEB", 5}}
        << QStringList{
               QStringLiteral("  1 J\u00FCrgen M\u00FCller") + QString(12, QLatin1Char(' ')) + " <-> 12345 <-> ",
               QStringLiteral("  2 ABCDEFGHIJKLMNOPQRSTUVWXY <->   70 <-> "),
               QStringLiteral(" 10 Zo\u00EB") + QString(21, QLatin1Char(' ')) + " <->    5 <-> "};
  }

  // Only the submitted table shows, each entry as its line with a code that the collector accepts.
  void memoText() {
    QFETCH(std::vector<TSlot>, entries);
    QFETCH(QStringList, blockStarts);

    const THighScoreTable table = Table(entries);
    TfmExport dialog(nullptr, table, Maker(true));

    const QStringList expectedLines = MailLines(table, TestKey);
    // The memo's text ends with a break, so splitting it yields one empty line after the built
    // ones.
    QCOMPARE(MemoLines(dialog), expectedLines + QStringList{QString()});
    QVERIFY(Child<QPlainTextEdit>(dialog, "Memo")->toPlainText().contains(Latin1(TestMail)));
    // No filler name may show, so no other table can have leaked into the mail.
    QVERIFY(!Child<QPlainTextEdit>(dialog, "Memo")->toPlainText().contains(QStringLiteral("Elsewhere")));

    const QStringList block = Block(MemoLines(dialog));
    QCOMPARE(block.size(), blockStarts.size());
    for (qsizetype i = 0; i < block.size(); ++i) {
      QVERIFY2(block[i].startsWith(blockStarts[i]), qPrintable(block[i]));
      // After each expected prefix, the line must end in exactly sixteen uppercase hex digits,
      // which form its code.
      QVERIFY2(
          QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(block[i].mid(blockStarts[i].size())).hasMatch(),
          qPrintable(block[i]));
    }
    const TSubmissionCheck check =
        CheckSubmission(Child<QPlainTextEdit>(dialog, "Memo")->toPlainText().toLatin1().toStdString(), TestKey);
    // An empty block vouches for nothing, so the collector does not accept it.
    QCOMPARE(check.Accepted(), !entries.empty());
    QCOMPARE(check.Blocks.size(), std::size_t{1});
    // There must be one block, with one checked line for each entry, the empty case included.
    QCOMPARE(check.Blocks[0].Lines.size(), entries.size());
  }

  void copy_data() {
    QTest::addColumn<QString>("typedAtEnd");
    QTest::addColumn<QStringList>("addedLines");

    // Each row is typed at the memo's end, and addedLines are the lines the clipboard must gain. A
    // trailing Enter adds no line; an Enter between comments keeps the empty line.
    QTest::newRow("nothing typed") << "" << QStringList{};
    QTest::newRow("comment below the last line, no Enter after it") << "Great game!" << QStringList{"Great game!"};
    QTest::newRow("two comment lines ended with Enter") << "Line one\nLine two\n"
                                                        << QStringList{"Line one", "Line two"};
    QTest::newRow("an empty line between comments") << "First\n\nThird" << QStringList{"First", "", "Third"};
  }

  // The clipboard holds every line with CR LF after it, the player's comments included, before the notice shows.
  void copy() {
    QFETCH(QString, typedAtEnd);
    QFETCH(QStringList, addedLines);

    const THighScoreTable table = Table(ThreeSlots);
    TfmExportQuiet dialog(table, Maker(true));
    dialog.show();
    // Typing starts in the memo's empty last block, so the first typed line takes that block's
    // place.
    TypeAtEnd(Child<QPlainTextEdit>(dialog, "Memo"), typedAtEnd);
    QTest::mouseClick(Child<QToolButton>(dialog, "btCopy"), Qt::LeftButton);

    const QString expected = WithCrLf(MailLines(table, TestKey) + addedLines);
    QCOMPARE(QApplication::clipboard()->text(), expected);
    // Exactly one notice, and by then the clipboard already held the full text.
    QCOMPARE(dialog.ClipboardAtNotice, QStringList{expected});
    // Copy keeps the dialog open.
    QVERIFY(dialog.isVisible());

    // The copied text, comments and all, must still verify under the key.
    const TSubmissionCheck check = CheckSubmission(expected.toLatin1().toStdString(), TestKey);
    QVERIFY(check.Accepted());
    QCOMPARE(check.Blocks.size(), std::size_t{1});
    QCOMPARE(check.Blocks[0].Lines.size(), ThreeSlots.size());
  }

  void copyTakesTextTypedAnywhere() {
    const THighScoreTable table = Table(ThreeSlots);
    TfmExportQuiet dialog(table, Maker(true));
    // The dialog is not shown. Typing "Hello" and Enter at the start puts a line ahead of the
    // built text.
    Child<QPlainTextEdit>(dialog, "Memo")->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Child<QPlainTextEdit>(dialog, "Memo"), QStringLiteral("Hello"));
    QTest::keyClick(Child<QPlainTextEdit>(dialog, "Memo"), Qt::Key_Return);

    Child<QToolButton>(dialog, "btCopy")->click();

    const QStringList built = MailLines(table, TestKey);
    // Copy takes the memo as edited, wherever the text was typed, not just the built text.
    QCOMPARE(QApplication::clipboard()->text(), WithCrLf(QStringList{QStringLiteral("Hello")} + built));
  }

  void copyTwiceGivesTheSameCodes() {
    const THighScoreTable table = Table(ThreeSlots);
    TfmExportQuiet first(table, Maker(true));
    Child<QToolButton>(first, "btCopy")->click();
    const QString once = QApplication::clipboard()->text();
    // Cleared between the presses, so the second comparison cannot pass on the first copy.
    QApplication::clipboard()->clear();
    Child<QToolButton>(first, "btCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), once);

    QApplication::clipboard()->clear();
    // A second dialog for the same table and key must give the same codes, so the codes depend on
    // nothing but the table and the key.
    TfmExportQuiet second(table, Maker(true));
    Child<QToolButton>(second, "btCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), once);
    // One Copy gives one notice.
    QCOMPARE(second.ClipboardAtNotice.size(), 1);
  }

  // Without the key no code is printed: a wrong one would make the collector reject genuine scores.
  void missingKey() {
    const THighScoreTable table = Table(ThreeSlots);
    TfmExportQuiet dialog(table, Maker(false));

    const QString text = Child<QPlainTextEdit>(dialog, "Memo")->toPlainText();
    QVERIFY(text.contains(QStringLiteral("cannot be authenticated")));
    // The markers still show, because Block would return its sentinel without them, but nothing
    // stands between them.
    QCOMPARE(Block(MemoLines(dialog)), QStringList{});
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[0-9A-F]{16}"))));
    // Without codes there are no score lines either, so their separator never appears.
    QVERIFY(!text.contains(QStringLiteral(" <-> ")));
    QCOMPARE(MemoLines(dialog), MailLines(table, std::nullopt) + QStringList{QString()});

    Child<QToolButton>(dialog, "btCopy")->click();
    // Copy still works, giving the text with the notice and CR LF after each line.
    QCOMPARE(QApplication::clipboard()->text(), WithCrLf(MailLines(table, std::nullopt)));
  }

  void helpOpensTheSubmissionTopic() {
    const THighScoreTable table = Table({});
    TfmExport dialog(nullptr, table, Maker(true));
    dialog.show();
    QTest::mouseClick(Child<QToolButton>(dialog, "btHelp"), Qt::LeftButton);

    // The help viewer is found as a child of the dialog. It must show the page ending in
    // "#context-4000", and the dialog must stay open.
    auto* viewer = dialog.findChild<THelpViewer*>();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->Browser()->source().toString().endsWith(QStringLiteral("#context-4000")));
    QVERIFY(dialog.isVisible());
  }

  // Run as the main window runs it: centred on the owner, Copy shows the real notice, Exit ends it, gone after.
  void runByTheMainWindow() {
    const THighScoreTable table = Table(ThreeSlots);
    QWidget owner;
    // Well within the screen, whatever its size, so that keeping the dialog on the screen does not move it.
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(60, 40, -60, -40));
    owner.show();

    QPointer<TfmExport> seen;
    QWidget* parent = nullptr;
    QPoint ownerCentre;
    QPoint dialogCentre;
    QString boxText;
    QMessageBox::StandardButtons boxButtons;
    QString clipboardAtNotice;
    TModalScript script;
    // Expectations are registered with the dialog first, then the notice that the Copy click
    // inside the dialog's handler opens; Exit is clicked only after that notice is answered.
    script.Expect<TfmExport>([&](TfmExport& dialog) {
      seen = &dialog;
      parent = dialog.parentWidget();
      // The centres are read while the dialog is up, for the check that ShowExport centres it on
      // the owner.
      ownerCentre = owner.frameGeometry().center();
      dialogCentre = dialog.frameGeometry().center();
      QTest::mouseClick(Child<QToolButton>(dialog, "btCopy"), Qt::LeftButton);
      QTest::mouseClick(Child<QToolButton>(dialog, "btExit"), Qt::LeftButton);
    });
    script.Expect<QMessageBox>([&](QMessageBox& box) {
      boxText = box.text();
      boxButtons = box.standardButtons();
      clipboardAtNotice = QApplication::clipboard()->text();
      box.button(QMessageBox::Ok)->click();
    });

    ShowExport(&owner, table, Maker(true));
    // Both expectations must have been met.
    QVERIFY(script.Done());

    QCOMPARE(parent, &owner);
    // The guarded pointer is null once ShowExport returns, so the dialog was deleted, not just
    // hidden.
    QVERIFY(seen.isNull());
    QVERIFY(owner.findChildren<TfmExport*>().isEmpty());
    // Centred to within two pixels, counted along both axes together.
    QVERIFY((dialogCentre - ownerCentre).manhattanLength() <= 2);
    QCOMPARE(boxText, QStringLiteral("Text successfully copied to clipboard. Open your email program and paste it"));
    QCOMPARE(boxButtons, QMessageBox::Ok);
    QCOMPARE(clipboardAtNotice, WithCrLf(MailLines(table, TestKey)));
  }

  void copiedTextVerifiesHoweverTheMailIsEncoded_data() {
    QTest::addColumn<bool>("utf8");
    QTest::newRow("mailed in the 8-bit code page") << false;
    QTest::newRow("mailed as UTF-8") << true;
  }

  // Names with letters past ASCII and a no-break space survive the clipboard and the mail program.
  void copiedTextVerifiesHoweverTheMailIsEncoded() {
    QFETCH(bool, utf8);
    // 0xF6 and 0xEB are Latin-1 letters, and 0xA0 is the no-break space.
    const std::vector<TSlot> named = {{1, "J\xF6rg Ahlstr\xF6m", 800}, {2, "Ann\xA0Lee", 700}, {3, "Zo\xEB", 20}};
    const THighScoreTable table = Table(named);
    TfmExportQuiet dialog(table, Maker(true));
    Child<QToolButton>(dialog, "btCopy")->click();

    const QString copied = QApplication::clipboard()->text();
    const TSubmissionCheck check =
        CheckSubmission((utf8 ? copied.toUtf8() : copied.toLatin1()).toStdString(), TestKey);
    QVERIFY(check.Accepted());
    QCOMPARE(check.Blocks.size(), std::size_t{1});
    const auto& lines = check.Blocks[0].Lines;
    QCOMPARE(lines.size(), named.size());
    for (std::size_t i = 0; i < named.size(); ++i) QCOMPARE(lines[i].Score->Name, named[i].Name);
  }

  void escapeKeepsTheDialogAndTheComments() {
    const THighScoreTable table = Table(ThreeSlots);
    TfmExport dialog(nullptr, table, Maker(true));
    dialog.show();
    TypeAtEnd(Child<QPlainTextEdit>(dialog, "Memo"), QStringLiteral("Please keep this"));
    // Escape must not close the dialog, so the typed comments are not lost.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(Child<QPlainTextEdit>(dialog, "Memo")->toPlainText().endsWith(QStringLiteral("Please keep this")));
  }

  void exitCloses() {
    const THighScoreTable table = Table({});
    TfmExport dialog(nullptr, table, Maker(true));
    dialog.show();
    // Exit hides the dialog.
    QTest::mouseClick(Child<QToolButton>(dialog, "btExit"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace orbalo

// QTEST_MAIN creates the QApplication that the clipboard and widgets need, then runs every private
// slot, with init before each one.
QTEST_MAIN(orbalo::TfmExportTest)
#include "ExportTest.moc"
