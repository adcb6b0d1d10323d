// The high-score dialog: its rows and title, the selected rank, Clear and its question, and dragging the frame.
#include "uHigh.h"

#include "Controls.h"
#include "ModalScript.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <array>

namespace orbalo {
namespace {

// Mode indices for the table lookups. The rows test fills mode 1 and sets EasyMode, then expects
// those rows, so mode 1 is the table shown when EasyMode is true.
constexpr std::int32_t Normal = 0;
constexpr std::int32_t Easy = 1;

// Answers the question before clearing without showing it, and counts how often it was asked.
class TfmHighAnswering final : public TfmHigh {
 public:
  // Built without a parent, like the plain dialog; the answer is fixed for the dialog's whole
  // life.
  TfmHighAnswering(const TGameSettings& settings, THighScoreTable& table, bool answer)
      : TfmHigh(nullptr, settings, table), Answer_(answer) {}
  // Counts calls to ConfirmClear. The clear test expects exactly 1 after one Esc or one Clear
  // press.
  int Asked = 0;

 protected:
  // Replaces the question box, so no modal loop runs inside the test and the answer comes back at
  // once.
  bool ConfirmClear() override {
    ++Asked;
    return Answer_;
  }

 private:
  bool Answer_;
};

// Fills ranks 1.. of one table with the scores, the names "P1", "P2", ... unless names are given.
void Fill(THighScoreTable& table, std::int32_t mode, std::int32_t colors, std::int32_t grid, const QList<int>& scores,
          const QStringList& names = {}) {
  // Slot i of the list goes to rank i + 1; ranks past the list are left as they were. For example,
  // {300, 200} with no names gives rank 1 "P1" 300 and rank 2 "P2" 200. A given name goes through
  // toLatin1, so "José" stays one byte per letter.
  for (int i = 0; i < scores.size(); ++i) {
    THighScoreEntry& entry = table.Entry(mode, colors, grid, i + 1);
    entry.SetName(i < names.size() ? names[i].toLatin1().toStdString() : std::string("P").append(std::to_string(i + 1)));
    entry.Score = scores[i];
  }
}

// Reads every rank, empty ones included. The clear test compares the result with ten-element
// lists, so these tests rely on RanksPerTable being 10.
QList<int> Scores(const THighScoreTable& table, std::int32_t mode, std::int32_t colors, std::int32_t grid) {
  QList<int> scores;
  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) scores.append(table.Entry(mode, colors, grid, rank).Score);
  return scores;
}

// Lets the clear test show that clearing keeps the stored names while it zeroes the scores.
QStringList Names(const THighScoreTable& table, std::int32_t mode, std::int32_t colors, std::int32_t grid) {
  QStringList names;
  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
    names.append(QString::fromStdString(table.Entry(mode, colors, grid, rank).NameText()));
  }
  return names;
}

// Texts of one column across all top-level rows: column 0 holds the rank, 1 the name and 2 the
// score.
QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts.append(list->topLevelItem(row)->text(column));
  return texts;
}

QStringList Repeated(const QString& text, int count) {
  QStringList texts;
  for (int i = 0; i < count; ++i) texts.append(text);
  return texts;
}

// Ten falling scores that fill a whole table; the clear tests compare against this same list.
const QList<int> FullScores = {90, 85, 80, 75, 70, 65, 60, 55, 50, 35};

// A release reports no buttons held; a press or move reports the left button held. A move is sent
// with button NoButton but LeftButton held, which is how a drag looks. The global point comes from
// mapToGlobal at send time, so it follows the dialog as it moves.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class TfmHighTest : public QObject {
  Q_OBJECT

 private slots:
  // Fixes the default locale so that scores group with "," as in the rows data.
  // scoresFollowTheLocale sets it back to this after each row.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

  // highlight is a 1-based rank and selectedRow the 0-based row it should select, or -1 with no
  // selection when highlight is 0. An empty slot shows " " as its rank and no name or score.
  void rows_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QStringList>("rankTexts");
    QTest::addColumn<QStringList>("nameTexts");
    QTest::addColumn<QStringList>("scoreTexts");
    QTest::addColumn<int>("selectedRow");

    const QStringList blanks = Repeated(QString(), 10);
    QTest::newRow("no entries") << QList<int>{} << QStringList{} << 0 << Repeated(QStringLiteral(" "), 10) << blanks
                                << blanks << -1;
    QTest::newRow("three entries, then seven empty slots")
        << QList<int>{300, 200, 100} << QStringList{"Ann", "Jos\u00e9", "Cy"} << 0
        << (QStringList{"1", "2", "3"} + Repeated(QStringLiteral(" "), 7))
        << (QStringList{"Ann", "Jos\u00e9", "Cy"} + Repeated(QString(), 7))
        << (QStringList{"300", "200", "100"} + Repeated(QString(), 7)) << -1;
    // Under the en_US default, 1234567 shows as "1,234,567". Rank 4 is highlighted, so row 3 is
    // selected.
    QTest::newRow("full table, scores grouped in thousands, rank 4 just reached")
        << QList<int>{1234567, 99999, 5000, 1000, 999, 500, 100, 50, 20, 1} << QStringList{} << 4
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
        << QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}
        << QStringList{"1,234,567", "99,999", "5,000", "1,000", "999", "500", "100", "50", "20", "1"} << 3;
    QTest::newRow("rank 10 just reached") << FullScores << QStringList{} << 10
                                          << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
                                          << QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}
                                          << QStringList{"90", "85", "80", "75", "70", "65", "60", "55", "50", "35"}
                                          << 9;
    // Ranks 2 and 3 are given names P2 and P3 but scores 0 and -3, and they show blank, names and
    // all. A slot counts as used only with a positive score.
    QTest::newRow("cleared slots hide the names they keep")
        << QList<int>{40, 0, -3} << QStringList{} << 0 << (QStringList{"1"} + Repeated(QStringLiteral(" "), 9))
        << (QStringList{"P1"} + Repeated(QString(), 9)) << (QStringList{"40"} + Repeated(QString(), 9)) << -1;
  }

  // Scores group their thousands as the player's locale does, with the locale's own separator.
  void scoresFollowTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("1.234.567");
    // The French separator is taken from QLocale itself rather than written out, so the row
    // expects whatever character that locale groups with.
    const QString french = QLocale(QLocale::French, QLocale::France).groupSeparator();
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << QStringLiteral("1") + french + QStringLiteral("234") + french + QStringLiteral("567");
    // The C locale does not group digits, so the score shows in one piece.
    QTest::newRow("C") << QLocale::c() << QStringLiteral("1234567");
  }

  void scoresFollowTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    // The locale must be set before the dialog is built, and it is set back before QCOMPARE. A
    // failing compare returns early and would otherwise leave the wrong locale for later tests.
    // The compare after the reset also proves the text was formatted at construction.
    QLocale::setDefault(locale);
    TGameSettings settings;
    THighScoreTable table;
    // Default settings show the Normal table for 7 colours on a 9 x 9 grid; several tests below
    // fill that table for this reason.
    Fill(table, Normal, 7, 9, {1234567});
    const TfmHigh dialog(nullptr, settings, table);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Column(Child<QTreeWidget>(dialog, "List"), 2).first(), shown);
  }

  void rows() {
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, names);
    QFETCH(int, highlight);
    QFETCH(QStringList, rankTexts);
    QFETCH(QStringList, nameTexts);
    QFETCH(QStringList, scoreTexts);
    QFETCH(int, selectedRow);

    TGameSettings settings;
    settings.EasyMode = true;
    settings.ColorCount = 8;
    settings.GridSize = 12;
    THighScoreTable table;
    Fill(table, Easy, 8, 12, scores, names);
    // The neighbouring configurations must not show through.
    const QList<int> others(10, 777);
    Fill(table, Normal, 8, 12, others);
    Fill(table, Easy, 7, 12, others);
    Fill(table, Easy, 8, 11, others);
    // The dialog reads the rank to select from the table, not from the settings.
    table.HighlightRank = highlight;

    TfmHigh dialog(nullptr, settings, table);

    QCOMPARE(Column(Child<QTreeWidget>(dialog, "List"), 0), rankTexts);
    QCOMPARE(Column(Child<QTreeWidget>(dialog, "List"), 1), nameTexts);
    QCOMPARE(Column(Child<QTreeWidget>(dialog, "List"), 2), scoreTexts);
    const QList<QTreeWidgetItem*> selected = Child<QTreeWidget>(dialog, "List")->selectedItems();
    if (selectedRow < 0) {
      QVERIFY(selected.isEmpty());
    } else {
      QCOMPARE(selected.size(), 1);
      QCOMPARE(Child<QTreeWidget>(dialog, "List")->indexOfTopLevelItem(selected.first()), selectedRow);
    }
  }

  void title_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("title");

    QTest::newRow("normal mode") << false << 9 << 16 << "High Scores for 9 colors - 16 x 16 Grid";
    QTest::newRow("easy mode") << true << 7 << 9 << "High Scores for 7 colors - 9 x 9 Grid (Easy mode)";
    // This is the longest title the settings can give, so it decides whether the label is wide
    // enough.
    QTest::newRow("the longest title") << true << 9 << 16 << "High Scores for 9 colors - 16 x 16 Grid (Easy mode)";
  }

  void title() {
    QFETCH(bool, easy);
    QFETCH(int, colors);
    QFETCH(int, grid);
    QFETCH(QString, title);

    TGameSettings settings;
    settings.EasyMode = easy;
    settings.ColorCount = colors;
    settings.GridSize = grid;
    THighScoreTable table;
    TfmHigh dialog(nullptr, settings, table);

    // The text must match exactly, and its width in the label's own font must fit the label's
    // contents rect.
    QCOMPARE(Child<QLabel>(dialog, "pan")->text(), title);
    // The whole title is seen, not clipped at the panel's edges.
    QVERIFY(QFontMetrics(Child<QLabel>(dialog, "pan")->font()).horizontalAdvance(title) <=
            Child<QLabel>(dialog, "pan")->contentsRect().width());
  }

  void listHasTheFocusWhenOpened() {
    TGameSettings settings;
    THighScoreTable table;
    TfmHigh dialog(nullptr, settings, table);
    dialog.show();
    QCOMPARE(dialog.focusWidget(), Child<QTreeWidget>(dialog, "List"));
  }

  void longNamesShowWhole_data() {
    QTest::addColumn<QString>("name");
    // 25 characters, the most the new-record field accepts; wide letters make the worst case.
    QTest::newRow("25 wide letters") << QString(25, QLatin1Char('W'));
    QTest::newRow("25 capitals") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QTest::newRow("25 with marks") << QStringLiteral("@@@@@MMMMM\u00c6\u00c6\u00c6\u00c6\u00c6mmmmm%%%%%");
  }

  // The list cuts a text too wide for its cell with an ellipsis; a long name gets a smaller font instead, and a
  // short one beside it keeps the list's own.
  void longNamesShowWhole() {
    QFETCH(QString, name);
    TGameSettings settings;
    THighScoreTable table;
    Fill(table, Normal, 7, 9, {300, 200}, {name, QStringLiteral("Ann")});
    TfmHigh dialog(nullptr, settings, table);
    dialog.show();
    auto* list = Child<QTreeWidget>(dialog, "List");
    QCOMPARE(list->topLevelItem(0)->text(1), name);

    // Mirrors the margin the style leaves on each side of an item's text: the focus frame margin
    // plus one. Room is the cell width less both margins.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->visualRect(list->model()->index(0, 1)).width() - 2 * margin;
    const QFont font = list->topLevelItem(0)->font(1);
    // elidedText returns the name unchanged only if it needs no ellipsis. The width check then
    // confirms the same thing without eliding.
    QCOMPARE(QFontMetrics(font).elidedText(name, Qt::ElideRight, room), name);
    QVERIFY(QFontMetrics(font).horizontalAdvance(name) <= room);
    // Only the long name shrinks its font; row 1 ("Ann") must keep the list's pixel size.
    QCOMPARE(list->topLevelItem(1)->font(1).pixelSize(), list->font().pixelSize());
  }

  void focusFrameOnlyOnASelectedRow_data() {
    QTest::addColumn<int>("highlight");
    QTest::addColumn<int>("currentRow");
    // HighlightRank 0 means the dialog was opened from the menu, so it has no current row; rank 4
    // makes row 3 current.
    QTest::newRow("opened from the menu: no row") << 0 << -1;
    QTest::newRow("a record just made: its row") << 4 << 3;
  }

  // The list takes the focus as the dialog opens; the focus frame follows the current row, so there is one only
  // when a row is selected.
  void focusFrameOnlyOnASelectedRow() {
    QFETCH(int, highlight);
    QFETCH(int, currentRow);
    TGameSettings settings;
    THighScoreTable table;
    Fill(table, Normal, 7, 9, FullScores);
    table.HighlightRank = highlight;
    TfmHigh dialog(nullptr, settings, table);
    dialog.show();
    // Focus is given only to an active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* list = Child<QTreeWidget>(dialog, "List");
    // QTRY_VERIFY lets the event loop run until the focus arrives, since that may take more than
    // one event.
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), currentRow);
    QCOMPARE(list->selectedItems().size(), currentRow < 0 ? 0 : 1);
  }

  void clear_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("Esc, then Cancel") << true << false;
    QTest::newRow("Esc, then OK") << true << true;
    QTest::newRow("Clear, then Cancel") << false << false;
    QTest::newRow("Clear, then OK") << false << true;
  }

  // The table cleared is the one of the mode the dialog opened with and the colours and grid of the moment.
  void clear() {
    QFETCH(bool, byEsc);
    QFETCH(bool, confirmed);

    TGameSettings settings;
    settings.EasyMode = false;
    settings.ColorCount = 8;
    settings.GridSize = 10;
    THighScoreTable table;
    Fill(table, Normal, 8, 10, FullScores);
    Fill(table, Normal, 7, 9, FullScores);
    Fill(table, Easy, 7, 9, FullScores);
    // The dialog opens with Normal 8/10. The settings then change to Easy 7/9 while it is shown,
    // so only Normal 7/9 mixes the opening mode with the current colours and grid.
    TfmHighAnswering dialog(settings, table, confirmed);
    dialog.show();
    settings.EasyMode = true;
    settings.ColorCount = 7;
    settings.GridSize = 9;

    // Esc on the list and the Clear button (Button2) must both lead to the same single question.
    if (byEsc) {
      QTest::keyClick(Child<QTreeWidget>(dialog, "List"), Qt::Key_Escape);
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    }

    QCOMPARE(dialog.Asked, 1);
    // Neither answer closes the dialog; only the list empties, and only on OK.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QTreeWidget>(dialog, "List")->topLevelItemCount(), confirmed ? 0 : RanksPerTable);
    QCOMPARE(Scores(table, Normal, 7, 9), confirmed ? QList<int>(10, 0) : FullScores);
    // The names survive either answer, so clearing zeroes the scores and nothing else.
    QCOMPARE(Names(table, Normal, 7, 9), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
    // The opening configuration's table and the current full configuration's table are both
    // untouched.
    QCOMPARE(Scores(table, Normal, 8, 10), FullScores);
    QCOMPARE(Scores(table, Easy, 7, 9), FullScores);

    settings.EasyMode = false;
    // Reopened on Normal 7/9: its rank 1 shows "1" if it was kept and " " if it was cleared.
    TfmHigh reopened(nullptr, settings, table);
    QCOMPARE(Column(Child<QTreeWidget>(reopened, "List"), 0).first(),
             confirmed ? QStringLiteral(" ") : QStringLiteral("1"));
  }

  void confirmationBox_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsAfter");

    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << RanksPerTable;
    QTest::newRow("OK") << int(QMessageBox::Ok) << 0;
  }

  // Run as the main window runs it: Esc asks, the answer is given in the real box, Enter closes the dialog.
  void confirmationBox() {
    QFETCH(int, answer);
    QFETCH(int, rowsAfter);

    TGameSettings settings;
    THighScoreTable table;
    Fill(table, Normal, 7, 9, FullScores);
    // The owner must be shown so that ShowHighScores can parent the dialog to a visible window.
    QWidget owner;
    owner.show();

    QPoint highPos;
    QPoint boxPos;
    QString boxTitle;
    QString boxText;
    QMessageBox::StandardButtons boxButtons;
    int rowsSeen = -1;
    bool stillOpen = false;
    // The handlers are queued in the order the dialogs are expected to open. Done() is checked
    // after ShowHighScores returns.
    TModalScript script;
    script.Expect<TfmHigh>([&](TfmHigh& high) {
      QCOMPARE(high.parentWidget(), &owner);
      // A fixed position lets the box's place be checked against the dialog's.
      high.move(200, 150);
      highPos = high.pos();
      // The box's handler runs inside this key click, so rowsSeen and stillOpen are read after the
      // answer has been given.
      QTest::keyClick(Child<QTreeWidget>(high, "List"), Qt::Key_Escape);
      rowsSeen = Child<QTreeWidget>(high, "List")->topLevelItemCount();
      stillOpen = high.isVisible();
      // Return closes the dialog, which ends ShowHighScores.
      QTest::keyClick(Child<QTreeWidget>(high, "List"), Qt::Key_Return);
    });
    script.Expect<QMessageBox>([&](QMessageBox& box) {
      boxPos = box.pos();
      boxTitle = box.windowTitle();
      boxText = box.text();
      boxButtons = box.standardButtons();
      // Clicks the box's button that matches the row's answer.
      box.button(static_cast<QMessageBox::StandardButton>(answer))->click();
    });

    ShowHighScores(&owner, settings, table);
    QVERIFY(script.Done());

    QCOMPARE(boxTitle, QStringLiteral("Confirm"));
    QCOMPARE(boxText, QStringLiteral("Are you sure you want to clear all records?"));
    QCOMPARE(boxButtons, QMessageBox::Ok | QMessageBox::Cancel);
    // The box opens 10 pixels right of and 40 below the dialog's position.
    QCOMPARE(boxPos, highPos + QPoint(10, 40));
    QVERIFY(stillOpen);
    QCOMPARE(rowsSeen, rowsAfter);
    QCOMPARE(Scores(table, Normal, 7, 9), rowsAfter == 0 ? QList<int>(10, 0) : FullScores);
    // No TfmHigh is left among the owner's children once ShowHighScores returns.
    QVERIFY(owner.findChildren<TfmHigh*>().isEmpty());
  }

  void dragging_data() {
    QTest::addColumn<QString>("pressedOn");
    QTest::addColumn<bool>("drags");

    // Only a press on the frame's exposed edge starts a drag; presses on the title or the list do
    // not.
    QTest::newRow("the exposed frame") << "Panel1" << true;
    QTest::newRow("the title") << "pan" << false;
    QTest::newRow("the list") << "List" << false;
  }

  // The grabbed point stays under the pointer while the button is down, and only there.
  void dragging() {
    QFETCH(QString, pressedOn);
    QFETCH(bool, drags);

    TGameSettings settings;
    THighScoreTable table;
    TfmHigh dialog(nullptr, settings, table);
    dialog.show();
    dialog.move(100, 100);
    const QPoint start = dialog.pos();

    QWidget* target = dialog.findChild<QWidget*>(pressedOn);
    QVERIFY(target != nullptr);
    // A tree widget takes its mouse events on the viewport, so the press goes there.
    if (auto* view = qobject_cast<QTreeWidget*>(target)) target = view->viewport();
    // (3, 3) lies on Panel1's border, where no child covers it; the other targets are pressed at
    // their centre.
    const QPoint pressPoint = target == Child<QFrame>(dialog, "Panel1") ? QPoint(3, 3) : target->rect().center();
    // The press point in Panel1's coordinates; every move below is given relative to it.
    const QPoint grabbed = target->mapTo(Child<QFrame>(dialog, "Panel1"), pressPoint);
    SendMouse(target, QEvent::MouseButtonPress, pressPoint, Qt::LeftButton);

    // The first move is +15, +7 from the grabbed point, so the dialog moves to start + (15, 7).
    // The second move is given in Panel1's coordinates after that move, so +5, -2 means a further
    // (5, -2), giving start + (20, 5).
    SendMouse(Child<QFrame>(dialog, "Panel1"), QEvent::MouseMove, grabbed + QPoint(15, 7), Qt::NoButton);
    QCOMPARE(dialog.pos(), drags ? start + QPoint(15, 7) : start);
    SendMouse(Child<QFrame>(dialog, "Panel1"), QEvent::MouseMove, grabbed + QPoint(5, -2), Qt::NoButton);
    QCOMPARE(dialog.pos(), drags ? start + QPoint(20, 5) : start);

    SendMouse(Child<QFrame>(dialog, "Panel1"), QEvent::MouseButtonRelease, grabbed + QPoint(5, -2), Qt::LeftButton);
    const QPoint released = dialog.pos();
    // After the release, a move must not carry the dialog any further.
    SendMouse(Child<QFrame>(dialog, "Panel1"), QEvent::MouseMove, grabbed + QPoint(30, 30), Qt::NoButton);
    QCOMPARE(dialog.pos(), released);
  }
};

}  // namespace orbalo

QTEST_MAIN(orbalo::TfmHighTest)
#include "HighTest.moc"
