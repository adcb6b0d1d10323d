// What assistive technology reads of the dialogs: a name for every control, the track bars' values, and the
// configuration dialog's colour strip as a list of sixteen named cells.
#include "AccessibleEvents.h"
#include "BallPictures.h"
#include "Controls.h"
#include "DrawGrid.h"
#include "HighScoreTable.h"
#include "MakerConfig.h"
#include "RecordingChannel.h"
#include "SoundFolders.h"
#include "uAbout.h"
#include "uConfig.h"
#include "uConfirm.h"
#include "uExport.h"
#include "uHigh.h"
#include "uNewRecord.h"
#include "uSound.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace orbalo;

namespace {

// Every dialog, made as its command makes it, from records of the test's own.
struct TDialogs {
  // One score goes into the slot of mode 0, 7 colours, 9 x 9, rank 1, which is the table the
  // high-score and export dialogs show, so they have a row to present.
  TDialogs() {
    settings.EasyMode = false;
    table.InsertScore(0, 7, 9, 1, "Ann", 1234);
  }

  // Every dialog is built without a parent and with references to this struct's members, so the
  // TDialogs must outlive the dialog. An unknown name ends the run through qFatal, so control
  // never falls off the end.
  std::unique_ptr<QDialog> Make(const QString& which) {
    if (which == QLatin1String("configure")) return std::make_unique<TfmConfig>(nullptr, settings, order, pictures);
    if (which == QLatin1String("confirm")) return std::make_unique<TfmConfirm>(nullptr);
    if (which == QLatin1String("sound")) return std::make_unique<TfmSound>(nullptr, settings, folders, channel);
    if (which == QLatin1String("new record")) return std::make_unique<TfmNewRecord>(nullptr, QStringLiteral("Ann"));
    if (which == QLatin1String("high scores")) return std::make_unique<TfmHigh>(nullptr, settings, table);
    if (which == QLatin1String("send high scores")) return std::make_unique<TfmExport>(nullptr, table, maker);
    if (which == QLatin1String("about")) return std::make_unique<TfmAbout>(nullptr, hackMode, "https://vantrel.example/");
    qFatal("no dialog %s", qPrintable(which));
  }

  TGameSettings settings;
  // Starts as the identity order; tests that need another order assign it before building a
  // dialog.
  TColorOrder order = IdentityColorOrder();
  TBallPictures pictures{Qt::white};
  // Members are built in declaration order, so this directory must come before folders, which is
  // made from its path. It is removed when the struct is destroyed.
  QTemporaryDir soundFolder;
  TSoundFolders folders{{soundFolder.path()}};
  TRecordingChannel channel;
  THighScoreTable table;
  TMakerConfig maker;
  bool hackMode = false;
};

// The controls a player acts on or reads from: buttons, track bars, edits, lists, text boxes and drawn grids; not
// the scroll bars and headers that are parts of a list or a text box.
bool IsControl(const QWidget* widget) {
  // The loop starts at the parent, so a list or text box itself still counts, but anything inside
  // one, such as its scroll bars, viewport or headers, is left to the enclosing view.
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) return false;
  // A toolbar's button for what it cannot show; the toolbars here show all they hold.
  if (widget->objectName() == QLatin1String("qt_toolbar_ext_button")) return false;
  // Only these widget kinds count as controls; labels, frames and other containers do not.
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
         qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr || qobject_cast<const TDrawGrid*>(widget) != nullptr;
}

// Reads the Name text of the interface that AccessibleOf gives for the object.
QString NameOf(QObject* object) { return AccessibleOf(object)->text(QAccessible::Name); }

// One name per child of the dgSort grid's interface, in child order, which is cell order.
QStringList StripNames(TfmConfig& dialog) {
  QAccessibleInterface* strip = AccessibleOf(Child<TDrawGrid>(dialog, "dgSort"));
  QStringList names;
  for (int i = 0; i < strip->childCount(); ++i) names << strip->child(i)->text(QAccessible::Name);
  return names;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the _data suffix supplies the rows of
// the slot named without it.
class TDialogsAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasAName_data();
  void everyControlHasAName();
  void controlsWithoutCaptionAreNamed_data();
  void controlsWithoutCaptionAreNamed();
  void trackBarsTellTheirValue();
  void colourStripIsAListOfNamedCells();
  void colourStripTellsItsChanges();
};

// One row for each of the seven names that Make knows.
void TDialogsAccessTest::everyControlHasAName_data() {
  QTest::addColumn<QString>("dialog");
  for (const char* dialog : {"configure", "confirm", "sound", "new record", "high scores", "send high scores", "about"})
    QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

// The form is shown before the walk, and at least one control must be found, so a dialog that
// builds none cannot pass. The failure message lists the object names of the nameless controls.
void TDialogsAccessTest::everyControlHasAName() {
  QFETCH(QString, dialog);
  TDialogs dialogs;
  const std::unique_ptr<QDialog> form = dialogs.Make(dialog);
  form->show();
  QStringList nameless;
  int controls = 0;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (!IsControl(widget)) continue;
    ++controls;
    if (NameOf(widget).trimmed().isEmpty()) nameless << widget->objectName();
  }
  QVERIFY(controls > 0);
  QVERIFY2(nameless.isEmpty(), qPrintable(QStringLiteral("without a name: ") + nameless.join(QStringLiteral(", "))));
}

// Each row gives the dialog, a control's object name and the exact accessible name expected,
// punctuation included.
void TDialogsAccessTest::controlsWithoutCaptionAreNamed_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  // Track bars, the strip and the name field by the labels beside them; lists and boxes by what they hold;
  // the picture buttons as their tool tips.
  QTest::newRow("colours") << "configure" << "tbColors" << "Number of colors:";
  QTest::newRow("grid size") << "configure" << "tbSize" << "Grid size:";
  QTest::newRow("strip") << "configure" << "dgSort"
                         << "Order colors: (click on balls to send them to the last position)";
  QTest::newRow("cues") << "sound" << "lbName" << "Game events";
  QTest::newRow("sound files") << "sound" << "lbWavs" << "Sound files";
  QTest::newRow("sound file") << "sound" << "edWav" << "Sound file";
  QTest::newRow("name") << "new record" << "edName" << "You have made a new record. Please enter your name.";
  QTest::newRow("scores") << "high scores" << "List" << "High Scores for 7 colors - 9 x 9 Grid";
  QTest::newRow("copy") << "send high scores" << "btCopy" << "Copy";
  QTest::newRow("help") << "send high scores" << "btHelp" << "Help";
  QTest::newRow("exit") << "send high scores" << "btExit" << "Exit";
  QTest::newRow("mail") << "send high scores" << "Memo" << "Mail text";
}

void TDialogsAccessTest::controlsWithoutCaptionAreNamed() {
  QFETCH(QString, dialog);
  QFETCH(QString, control);
  QFETCH(QString, name);
  TDialogs dialogs;
  const std::unique_ptr<QDialog> form = dialogs.Make(dialog);
  // The name is read without showing the dialog.
  QCOMPARE(NameOf(Child<QWidget>(*form, control.toLatin1().constData())), name);
}

void TDialogsAccessTest::trackBarsTellTheirValue() {
  // The recorder is made before the dialog, so its record spans the whole test.
  const TAccessibleEvents events;
  TDialogs dialogs;
  dialogs.settings.ColorCount = 6;
  dialogs.settings.GridSize = 12;
  TfmConfig dialog(nullptr, dialogs.settings, dialogs.order, dialogs.pictures);
  dialog.show();
  QAccessibleInterface* colours = AccessibleOf(Child<QSlider>(dialog, "tbColors"));
  QAccessibleInterface* size = AccessibleOf(Child<QSlider>(dialog, "tbSize"));
  // The values set in settings before construction must appear as the sliders' current values.
  QCOMPARE(colours->valueInterface()->currentValue().toInt(), 6);
  QCOMPARE(size->valueInterface()->currentValue().toInt(), 12);
  Child<QSlider>(dialog, "tbColors")->setValue(9);
  QCOMPARE(colours->valueInterface()->currentValue().toInt(), 9);
  // The search runs from the newest event backwards, so the change made by setValue(9) is found
  // rather than any event from construction, and its value must be the text "9".
  const auto told = std::find_if(events.Events.rbegin(), events.Events.rend(), [&](const TAccessibleEvent& event) {
    return event.Type == QAccessible::ValueChanged && event.Object == Child<QSlider>(dialog, "tbColors");
  });
  QVERIFY(told != events.Events.rend());
  QCOMPARE(told->Value, QStringLiteral("9"));
}

void TDialogsAccessTest::colourStripIsAListOfNamedCells() {
  TDialogs dialogs;
  dialogs.settings.ColorCount = 5;
  // Picture 3 is put first, so with 5 colours the first five cells show pictures 3, 0, 1, 2 and 4.
  dialogs.order = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  TfmConfig dialog(nullptr, dialogs.settings, dialogs.order, dialogs.pictures);
  QAccessibleInterface* strip = AccessibleOf(Child<TDrawGrid>(dialog, "dgSort"));
  QCOMPARE(strip->role(), QAccessible::List);
  QVERIFY(strip->tableInterface() == nullptr);
  // A flat list with one item per picture; tableInterface must be null, so the grid is not exposed
  // as a table.
  QCOMPARE(strip->childCount(), PictureCount);
  QCOMPARE(strip->child(0)->role(), QAccessible::ListItem);
  // The colours in play in their order, then the pictures not in use.
  QCOMPARE(StripNames(dialog),
           (QStringList{"Color 1: red ball", "Color 2: white ball", "Color 3: yellow ball", "Color 4: orange ball",
                        "Color 5: brown ball", "Not in play: yellow-green ball", "Not in play: green ball",
                        "Not in play: dark green ball", "Not in play: cyan ball", "Not in play: sky blue ball",
                        "Not in play: steel blue ball", "Not in play: blue ball", "Not in play: magenta ball",
                        "Not in play: purple ball", "Not in play: gray ball", "Not in play: black ball"}));
  // The balls carry their symbols in the strip too.
  dialogs.pictures.SetSymbols(true);
  // A second dialog is needed because the first was built while the pictures had no symbols. Its
  // first cell's name gains the symbol word after a comma.
  TfmConfig marked(nullptr, dialogs.settings, dialogs.order, dialogs.pictures);
  QCOMPARE(StripNames(marked).first(), QStringLiteral("Color 1: red ball, plus"));
}

void TDialogsAccessTest::colourStripTellsItsChanges() {
  TAccessibleEvents events;
  TDialogs dialogs;
  dialogs.settings.ColorCount = 7;
  TfmConfig dialog(nullptr, dialogs.settings, dialogs.order, dialogs.pictures);
  dialog.show();
  // Events from construction and show are cleared, so only the clicks below are counted.
  events.Clear();
  auto* strip = Child<TDrawGrid>(dialog, "dgSort");
  // The child index of each NameChanged event raised by the strip, in the order received.
  const auto changedCells = [&events, strip] {
    QList<int> cells;
    for (const TAccessibleEvent& event : events.Events)
      if (event.Type == QAccessible::NameChanged && event.Object == strip) cells << event.Child;
    return cells;
  };

  // Sending the ball of cell 13 to the end moves the last two.
  QTest::mousePress(strip, Qt::LeftButton, {}, strip->CellRect(13, 0).center());
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->CellRect(13, 0).center());
  // Cells 0..12 keep their pictures, so only cells 13..15 are renamed, in cell order: the ball of
  // cell 13 goes to cell 15 and the balls of cells 14 and 15 move down one.
  QCOMPARE(changedCells(), (QList<int>{13, 14, 15}));
  QCOMPARE(StripNames(dialog).mid(13), (QStringList{"Not in play: gray ball", "Not in play: black ball",
                                                    "Not in play: purple ball"}));
  // Two more colours bring two more cells into play.
  events.Clear();
  Child<QSlider>(dialog, "tbColors")->setValue(9);
  // With 7 colours before, only cells 7 and 8 change from not in play to Color 8 and Color 9, and
  // cells 0..6 raise nothing.
  QCOMPARE(changedCells(), (QList<int>{7, 8}));
  QCOMPARE(StripNames(dialog).at(8), QStringLiteral("Color 9: cyan ball"));
  // Reset color order puts the pictures back in place.
  events.Clear();
  Child<QAbstractButton>(dialog, "btReset")->click();
  // Only cells 13..15 differ from the identity order after the click, so only they report a
  // change; the colour count stays at 9.
  QCOMPARE(changedCells(), (QList<int>{13, 14, 15}));
}

// Builds the QApplication and runs every test slot. The .moc include supplies the meta-object code
// that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(TDialogsAccessTest)
#include "DialogsAccessTest.moc"
