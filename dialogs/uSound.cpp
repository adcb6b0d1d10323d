// Lets the player switch the cues on or off and pick each cue's wave file from the sound folders.
#include "uSound.h"

#include "DialogLayout.h"
#include "GrowToFit.h"
#include "HelpViewer.h"
#include "SoundChannel.h"
#include "WindowFrames.h"
#include "WindowHints.h"

#include <QCheckBox>
#include <QFileIconProvider>
#include <QFileInfo>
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

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Orbalo - Sound Configuration");
const char* const UseSoundsText = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Use Sounds");
// In cue order: item i stands for cue i + 1.
const std::array<const char*, SoundCueCount> CueNames = {
    QT_TRANSLATE_NOOP("orbalo::TfmSound", "Select source"), QT_TRANSLATE_NOOP("orbalo::TfmSound", "Select destination"),
    QT_TRANSLATE_NOOP("orbalo::TfmSound", "Line completed"), QT_TRANSLATE_NOOP("orbalo::TfmSound", "New record")};
const char* const TestText = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Test");
const char* const ResetText = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Clear sound");
// What assistive technology calls the controls that carry no caption of their own.
//: The list of the four moments of a game that may sound.
const char* const CueListName = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Game events");
const char* const FileListName = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Sound files");
//: The edit box that shows the sound file of the chosen game event.
const char* const FileName = QT_TRANSLATE_NOOP("orbalo::TfmSound", "Sound file");

constexpr int WavItemHeight = 18;
constexpr int WavColumns = 2;

// The settings keep file names in an 8-bit code page; a name outside it could be chosen but never found again.
bool FitsCodePage(const QString& name) { return QString::fromLatin1(name.toLatin1()) == name; }

}  // namespace

TfmSound::TfmSound(QWidget* owner, TGameSettings& settings, const TSoundFolders& folders, TSoundChannel& channel)
    : QDialog(owner, FixedDialogFlags(TBorderIcons::None)),
      Settings_(settings),
      Folders_(folders),
      Channel_(channel),
      cbUseSounds_(new QCheckBox(tr(UseSoundsText), this)),
      FilePanel_(new QFrame(this)),
      lbName_(new QListWidget(FilePanel_)),
      edWav_(new QLineEdit(FilePanel_)),
      btTest_(new QPushButton(tr(TestText), FilePanel_)),
      btReset_(new QPushButton(tr(ResetText), FilePanel_)),
      lbWavs_(new QListWidget(FilePanel_)),
      btOk_(new QPushButton(TDialogText::Ok(), this)),
      HelpButton_(new QPushButton(TDialogText::Help(), this)) {
  setWindowTitle(tr(CaptionText));
  setFixedSize(372, 275);
  CentreOnOwner(*this);
  AskForTitleOnly(*this);
  QFont arial = font();
  arial.setFamily(QStringLiteral("Arial"));
  setFont(arial);
  CreateControls();
  FormCreate();
  ConnectControls();
  GrowToFit(this);
}

void TfmSound::CreateControls() {
  cbUseSounds_->setObjectName(QStringLiteral("cbUseSounds"));
  // Only as wide as its box and caption: Qt ignores clicks beside them.
  cbUseSounds_->move(12, 8);
  cbUseSounds_->adjustSize();

  FilePanel_->setObjectName(QStringLiteral("Panel1"));
  FilePanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FilePanel_->setGeometry(8, 34, 356, 198);

  lbName_->setObjectName(QStringLiteral("lbName"));
  lbName_->setGeometry(8, 8, 160, 78);
  lbName_->setSelectionMode(QAbstractItemView::SingleSelection);
  lbName_->setAccessibleName(tr(CueListName));
  for (const char* name : CueNames) lbName_->addItem(tr(name));

  edWav_->setObjectName(QStringLiteral("edWav"));
  edWav_->setGeometry(176, 8, 172, 22);
  edWav_->setAccessibleName(tr(FileName));

  btTest_->setObjectName(QStringLiteral("btTest"));
  btTest_->setGeometry(176, 36, 84, 25);
  btReset_->setObjectName(QStringLiteral("btReset"));
  btReset_->setGeometry(264, 36, 84, 25);

  lbWavs_->setObjectName(QStringLiteral("lbWavs"));
  lbWavs_->setGeometry(8, 94, 340, 96);
  lbWavs_->setSelectionMode(QAbstractItemView::SingleSelection);
  lbWavs_->setAccessibleName(tr(FileListName));
  lbWavs_->setViewMode(QListView::ListMode);
  lbWavs_->setFlow(QListView::TopToBottom);
  lbWavs_->setWrapping(true);
  lbWavs_->setUniformItemSizes(true);
  lbWavs_->setIconSize(QSize(16, 16));
  lbWavs_->setGridSize(QSize(lbWavs_->contentsRect().width() / WavColumns, WavItemHeight));

  btOk_->setObjectName(QStringLiteral("btOk"));
  btOk_->setGeometry(196, 242, 80, 25);
  btOk_->setDefault(true);
  HelpButton_->setObjectName(QStringLiteral("Button1"));
  HelpButton_->setGeometry(284, 242, 80, 25);
}

void TfmSound::ConnectControls() {
  // Connected after the first filling: choices the dialog makes itself are not the player's.
  connect(cbUseSounds_, &QCheckBox::toggled, this, &TfmSound::cbUseSoundsClick);
  connect(lbName_, &QListWidget::currentRowChanged, this, &TfmSound::lbNameClick);
  // The cue list always shows the cue that a chosen file would be stored for.
  connect(lbName_, &QListWidget::itemSelectionChanged, this, [this] {
    if (lbName_->selectedItems().isEmpty() && lbName_->currentItem() != nullptr) {
      const QSignalBlocker blocker(lbName_);
      lbName_->currentItem()->setSelected(true);
    }
  });
  connect(lbWavs_, &QListWidget::itemSelectionChanged, this, &TfmSound::lbWavsClick);
  connect(lbWavs_, &QListWidget::itemClicked, this, &TfmSound::lbWavsClick);
  connect(edWav_, &QLineEdit::textChanged, this, &TfmSound::edWavChange);
  connect(btTest_, &QPushButton::clicked, this, &TfmSound::btTestClick);
  connect(btReset_, &QPushButton::clicked, this, &TfmSound::btResetClick);
  connect(btOk_, &QPushButton::clicked, this, &TfmSound::btOkClick);
  connect(HelpButton_, &QPushButton::clicked, this, &TfmSound::Button1Click);
}

void TfmSound::FormCreate() {
  FillWavList();
  lbName_->setCurrentRow(0);
  cbUseSounds_->setChecked(Settings_.UseSounds);
  cbUseSoundsClick();
}

void TfmSound::FillWavList() {
  const QFileIconProvider icons;
  for (const QString& name : Folders_.Names()) {
    if (FitsCodePage(name)) new QListWidgetItem(icons.icon(QFileInfo(Folders_.PathOf(name))), name, lbWavs_);
  }
}

std::optional<TSoundCue> TfmSound::SelectedCue() const {
  const int row = lbName_->currentRow();
  if (row < 0 || row >= SoundCueCount) return std::nullopt;
  return static_cast<TSoundCue>(row + 1);
}

QListWidgetItem* TfmSound::SelectedWav() const {
  const QList<QListWidgetItem*> selected = lbWavs_->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void TfmSound::SelectWav(QListWidgetItem* item) {
  const QSignalBlocker blocker(lbWavs_);
  lbWavs_->clearSelection();
  // Set through the view even when there is no item: a list whose current file was never set makes its first
  // one current, and frames it, when it takes the focus.
  lbWavs_->setCurrentIndex(lbWavs_->model()->index(lbWavs_->row(item), 0));
  if (item != nullptr) lbWavs_->scrollToItem(item);
}

void TfmSound::cbUseSoundsClick() {
  const bool on = cbUseSounds_->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{FilePanel_, lbName_, btTest_, btReset_, lbWavs_}) {
    control->setEnabled(on);
  }
  if (on) lbNameClick();
}

void TfmSound::lbNameClick() {
  const auto cue = SelectedCue();
  if (!cue) return;
  const QString stored = QString::fromLatin1(Settings_.SoundFile(*cue));
  QListWidgetItem* match = nullptr;
  for (int i = 0; i < lbWavs_->count() && match == nullptr && !stored.isEmpty(); ++i) {
    if (lbWavs_->item(i)->text().compare(stored, Qt::CaseInsensitive) == 0) match = lbWavs_->item(i);
  }
  SelectWav(match);
  edWav_->setText(match != nullptr ? match->text() : QString());
  edWavChange();
}

void TfmSound::lbWavsClick() {
  const QListWidgetItem* item = SelectedWav();
  if (item == nullptr) {
    // A click on the list's empty part, or a Ctrl+click on the chosen file, would empty the selection and
    // store no sound without a word; only "Clear sound" clears a cue.
    const QList<QListWidgetItem*> shown = lbWavs_->findItems(edWav_->text(), Qt::MatchFixedString);
    if (!edWav_->text().isEmpty() && !shown.isEmpty()) SelectWav(shown.first());
    return;
  }
  edWav_->setText(item->text());
  if (const auto cue = SelectedCue()) Settings_.SoundFile(*cue) = edWav_->text().toLatin1().toStdString();
}

void TfmSound::edWavChange() {
  const bool hasText = !edWav_->text().isEmpty();
  btTest_->setEnabled(hasText);
  btReset_->setEnabled(hasText);
}

void TfmSound::btTestClick() {
  if (const QListWidgetItem* item = SelectedWav()) Channel_.Play(Folders_.PathOf(item->text()));
}

void TfmSound::btResetClick() {
  SelectWav(nullptr);
  edWav_->clear();
  if (const auto cue = SelectedCue()) Settings_.SoundFile(*cue).clear();
}

void TfmSound::btOkClick() {
  Settings_.UseSounds = cbUseSounds_->isChecked();
  accept();
}

void TfmSound::Button1Click() { ShowHelp(this, hcConfiguration); }

void TfmSound::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    for (QPushButton* button : {btReset_, btTest_, HelpButton_}) {
      if (button->isEnabled()) {
        button->click();
        break;
      }
    }
    return;
  }
  QDialog::keyPressEvent(event);
}

void ConfigureSound(QWidget* owner, TGameSettings& settings, const TSoundFolders& folders, TSoundChannel& channel) {
  TfmSound dialog(owner, settings, folders, channel);
  dialog.exec();
}

}  // namespace orbalo
