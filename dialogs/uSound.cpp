// Lets the player switch the cues on or off and pick each cue's wave file from the program's folder.
#include "uSound.h"

#include "HelpViewer.h"
#include "SoundChannel.h"

#include <QCheckBox>
#include <QFileIconProvider>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <initializer_list>

namespace orbalo {

namespace {

const QString Caption = QStringLiteral("Orbalo - Sound Configuration");
const QString UseSoundsCaption = QStringLiteral("Use Sounds");
// In cue order: item i stands for cue i + 1.
const std::array<QString, SoundCueCount> CueNames = {
    QStringLiteral("Select source"), QStringLiteral("Select destination"), QStringLiteral("Line completed"),
    QStringLiteral("New record")};
const QString TestCaption = QStringLiteral("Test");
const QString ResetCaption = QStringLiteral("Clear sound");
const QString OkCaption = QStringLiteral("Ok");
const QString HelpCaption = QStringLiteral("Help");
const QString WavMask = QStringLiteral("*.wav");

constexpr int WavItemHeight = 18;
constexpr int WavColumns = 2;

// The settings keep file names in an 8-bit code page; a name outside it could be chosen but never found again.
bool FitsCodePage(const QString& name) { return QString::fromLatin1(name.toLatin1()) == name; }

}  // namespace

TfmSound::TfmSound(QWidget* owner, TGameSettings& settings, const QString& programDir, TSoundChannel& channel)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cbUseSounds(new QCheckBox(UseSoundsCaption, this)),
      Panel1(new QFrame(this)),
      lbName(new QListWidget(Panel1)),
      edWav(new QLineEdit(Panel1)),
      btTest(new QPushButton(TestCaption, Panel1)),
      btReset(new QPushButton(ResetCaption, Panel1)),
      lbWavs(new QListWidget(Panel1)),
      btOk(new QPushButton(OkCaption, this)),
      Button1(new QPushButton(HelpCaption, this)),
      Settings_(settings),
      WavDir_(programDir),
      Channel_(channel) {
  setWindowTitle(Caption);
  setFixedSize(372, 275);
  QFont arial = font();
  arial.setFamily(QStringLiteral("Arial"));
  setFont(arial);

  cbUseSounds->setObjectName(QStringLiteral("cbUseSounds"));
  // Only as wide as its box and caption: Qt ignores clicks beside them.
  cbUseSounds->move(12, 8);
  cbUseSounds->adjustSize();

  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(8, 34, 356, 198);

  lbName->setObjectName(QStringLiteral("lbName"));
  lbName->setGeometry(8, 8, 160, 78);
  lbName->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const QString& name : CueNames) lbName->addItem(name);

  edWav->setObjectName(QStringLiteral("edWav"));
  edWav->setGeometry(176, 8, 172, 22);

  btTest->setObjectName(QStringLiteral("btTest"));
  btTest->setGeometry(176, 36, 84, 25);
  btReset->setObjectName(QStringLiteral("btReset"));
  btReset->setGeometry(264, 36, 84, 25);

  lbWavs->setObjectName(QStringLiteral("lbWavs"));
  lbWavs->setGeometry(8, 94, 340, 96);
  lbWavs->setSelectionMode(QAbstractItemView::SingleSelection);
  lbWavs->setViewMode(QListView::ListMode);
  lbWavs->setFlow(QListView::TopToBottom);
  lbWavs->setWrapping(true);
  lbWavs->setUniformItemSizes(true);
  lbWavs->setIconSize(QSize(16, 16));
  lbWavs->setGridSize(QSize(lbWavs->contentsRect().width() / WavColumns, WavItemHeight));

  btOk->setObjectName(QStringLiteral("btOk"));
  btOk->setGeometry(196, 242, 80, 25);
  btOk->setDefault(true);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(284, 242, 80, 25);

  FormCreate();

  // Connected after the first filling: choices the dialog makes itself are not the player's.
  connect(cbUseSounds, &QCheckBox::toggled, this, &TfmSound::cbUseSoundsClick);
  connect(lbName, &QListWidget::currentRowChanged, this, &TfmSound::lbNameClick);
  // The cue list always shows the cue that a chosen file would be stored for.
  connect(lbName, &QListWidget::itemSelectionChanged, this, [this] {
    if (lbName->selectedItems().isEmpty() && lbName->currentItem() != nullptr) {
      const QSignalBlocker blocker(lbName);
      lbName->currentItem()->setSelected(true);
    }
  });
  connect(lbWavs, &QListWidget::itemSelectionChanged, this, &TfmSound::lbWavsClick);
  connect(lbWavs, &QListWidget::itemClicked, this, &TfmSound::lbWavsClick);
  connect(edWav, &QLineEdit::textChanged, this, &TfmSound::edWavChange);
  connect(btTest, &QPushButton::clicked, this, &TfmSound::btTestClick);
  connect(btReset, &QPushButton::clicked, this, &TfmSound::btResetClick);
  connect(btOk, &QPushButton::clicked, this, &TfmSound::btOkClick);
  connect(Button1, &QPushButton::clicked, this, &TfmSound::Button1Click);
}

void TfmSound::FormCreate() {
  FillWavList();
  lbName->setCurrentRow(0);
  cbUseSounds->setChecked(Settings_.UseSounds);
  cbUseSoundsClick();
}

void TfmSound::FillWavList() {
  const QFileIconProvider icons;
  const QStringList names = WavDir_.entryList({WavMask}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    if (FitsCodePage(name)) new QListWidgetItem(icons.icon(QFileInfo(WavDir_.filePath(name))), name, lbWavs);
  }
}

std::optional<TSoundCue> TfmSound::SelectedCue() const {
  const int row = lbName->currentRow();
  if (row < 0 || row >= SoundCueCount) return std::nullopt;
  return static_cast<TSoundCue>(row + 1);
}

QListWidgetItem* TfmSound::SelectedWav() const {
  const QList<QListWidgetItem*> selected = lbWavs->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void TfmSound::SelectWav(QListWidgetItem* item) {
  const QSignalBlocker blocker(lbWavs);
  lbWavs->clearSelection();
  lbWavs->setCurrentItem(item);
  if (item != nullptr) lbWavs->scrollToItem(item);
}

void TfmSound::cbUseSoundsClick() {
  const bool on = cbUseSounds->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{Panel1, lbName, btTest, btReset, lbWavs}) {
    control->setEnabled(on);
  }
  if (on) lbNameClick();
}

void TfmSound::lbNameClick() {
  const auto cue = SelectedCue();
  if (!cue) return;
  const QString stored = QString::fromLatin1(Settings_.SoundFile(*cue));
  QListWidgetItem* match = nullptr;
  for (int i = 0; i < lbWavs->count() && match == nullptr && !stored.isEmpty(); ++i) {
    if (lbWavs->item(i)->text().compare(stored, Qt::CaseInsensitive) == 0) match = lbWavs->item(i);
  }
  SelectWav(match);
  edWav->setText(match != nullptr ? match->text() : QString());
  edWavChange();
}

void TfmSound::lbWavsClick() {
  const QListWidgetItem* item = SelectedWav();
  if (item == nullptr) {
    // A click on the list's empty part, or a Ctrl+click on the chosen file, would empty the selection and
    // store no sound without a word; only "Clear sound" clears a cue.
    const QList<QListWidgetItem*> shown = lbWavs->findItems(edWav->text(), Qt::MatchFixedString);
    if (!edWav->text().isEmpty() && !shown.isEmpty()) SelectWav(shown.first());
    return;
  }
  edWav->setText(item->text());
  if (const auto cue = SelectedCue()) Settings_.SoundFile(*cue) = edWav->text().toLatin1().toStdString();
}

void TfmSound::edWavChange() {
  const bool hasText = !edWav->text().isEmpty();
  btTest->setEnabled(hasText);
  btReset->setEnabled(hasText);
}

void TfmSound::btTestClick() {
  if (const QListWidgetItem* item = SelectedWav()) Channel_.Play(WavDir_.filePath(item->text()));
}

void TfmSound::btResetClick() {
  SelectWav(nullptr);
  edWav->clear();
  if (const auto cue = SelectedCue()) Settings_.SoundFile(*cue).clear();
}

void TfmSound::btOkClick() {
  Settings_.UseSounds = cbUseSounds->isChecked();
  accept();
}

void TfmSound::Button1Click() { ShowHelp(this, hcConfiguration); }

void TfmSound::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    for (QPushButton* button : {btReset, btTest, Button1}) {
      if (button->isEnabled()) {
        button->click();
        break;
      }
    }
    return;
  }
  QDialog::keyPressEvent(event);
}

void ConfigureSound(QWidget* owner, TGameSettings& settings, const QString& programDir, TSoundChannel& channel) {
  TfmSound dialog(owner, settings, programDir, channel);
  dialog.exec();
}

}  // namespace orbalo
