// Shows the ten slots of one high-score table in a borderless, draggable window and can clear the table.
#include "uHigh.h"

#include "DialogLayout.h"
#include "FontFit.h"
#include "GrowToFit.h"
#include "WindowFrames.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <qdrawutil.h>

namespace orbalo {

namespace {

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "High Scores");
const char* const TitleFormat = QT_TRANSLATE_N_NOOP("orbalo::TfmHigh", "High Scores for %n colors - %1 x %1 Grid");
const char* const EasyTitleFormat =
    QT_TRANSLATE_N_NOOP("orbalo::TfmHigh", "High Scores for %n colors - %1 x %1 Grid (Easy mode)");
const char* const NameHeader = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "Name");
const char* const ScoreHeader = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "Score");
const char* const ClearText = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "Clear");
const char* const ConfirmCaption = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "Confirm");
const char* const ConfirmText = QT_TRANSLATE_NOOP("orbalo::TfmHigh", "Are you sure you want to clear all records?");
// An empty slot's rank: a blank, so that the row keeps its height.
const QString EmptyRank = QStringLiteral(" ");

constexpr int ClientWidth = 326;
constexpr int ClientHeight = 250;
constexpr int BevelWidth = 2;
constexpr int BorderWidth = 4;
// Outer bevel, border and inner bevel: where the controls start.
constexpr int FrameWidth = 2 * BevelWidth + BorderWidth;
constexpr int TitleHeight = 27;
constexpr int ListHeight = 168;
constexpr QPoint ConfirmOffset{10, 40};

enum TColumn : int { colRank, colName, colScore };

// A raised outer bevel and a lowered inner one, a border apart.
class TBevelPanel final : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, BevelWidth);
    const int inset = BevelWidth + BorderWidth;
    qDrawShadePanel(&painter, rect().adjusted(inset, inset, -inset, -inset), palette(), true, BevelWidth);
  }
};

// No decimals, thousands grouped with the player's locale separator.
QString ScoreText(std::int32_t score) { return QLocale().toString(score); }

}  // namespace

TfmHigh::TfmHigh(QWidget* owner, const TGameSettings& settings, THighScoreTable& table)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      Settings_(settings),
      Table_(table),
      Frame_(new TBevelPanel(this)),
      Title_(new QLabel(Frame_)),
      ScoreList_(new QTreeWidget(Frame_)),
      ClearButton_(new QPushButton(tr(ClearText), Frame_)) {
  setWindowTitle(tr(CaptionText));
  setFixedSize(ClientWidth, ClientHeight);
  CentreOnOwner(*this);
  CreateControls();
  FormCreate();
  GrowToFit(this);
  ScoreList_->setFocus();
}

void TfmHigh::CreateControls() {
  Frame_->setObjectName(QStringLiteral("Panel1"));
  Frame_->setGeometry(0, 0, ClientWidth, ClientHeight);
  Frame_->installEventFilter(this);

  const int innerWidth = ClientWidth - 2 * FrameWidth;
  Title_->setObjectName(QStringLiteral("pan"));
  Title_->setGeometry(FrameWidth, FrameWidth, innerWidth, TitleHeight);
  Title_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Title_->setAlignment(Qt::AlignCenter);
  Title_->setAutoFillBackground(true);
  Title_->setPalette(LedPalette(Title_->palette()));
  QFont titleFont = Title_->font();
  titleFont.setBold(true);
  titleFont.setPixelSize(13);
  Title_->setFont(titleFont);

  ScoreList_->setObjectName(QStringLiteral("List"));
  ScoreList_->setGeometry(FrameWidth, FrameWidth + TitleHeight, innerWidth, ListHeight);
  ScoreList_->setRootIsDecorated(false);
  ScoreList_->setItemsExpandable(false);
  ScoreList_->setUniformRowHeights(true);
  ScoreList_->setAllColumnsShowFocus(true);
  ScoreList_->setSelectionMode(QAbstractItemView::SingleSelection);
  ScoreList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  ScoreList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ScoreList_->setSortingEnabled(false);
  ScoreList_->setColumnCount(3);
  ScoreList_->setHeaderLabels({QString(), tr(NameHeader), tr(ScoreHeader)});
  ScoreList_->headerItem()->setTextAlignment(colScore, Qt::AlignRight | Qt::AlignVCenter);
  ScoreList_->header()->setSectionsMovable(false);
  ScoreList_->header()->setStretchLastSection(false);
  ScoreList_->setColumnWidth(colRank, 40);
  ScoreList_->setColumnWidth(colName, 160);
  ScoreList_->setColumnWidth(colScore, 90);
  // A compact font and row height, so that all ten ranks show without scrolling.
  QFont listFont = ScoreList_->font();
  listFont.setPixelSize(11);
  ScoreList_->setFont(listFont);
  RowHeight_ = (ListHeight - 2 * ScoreList_->frameWidth() - ScoreList_->header()->sizeHint().height()) / RanksPerTable;

  const int buttonTop = FrameWidth + TitleHeight + ListHeight + 9;
  auto* ok = new QPushButton(TDialogText::Ok(), Frame_);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setGeometry(78, buttonTop, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  ClearButton_->setObjectName(QStringLiteral("Button2"));
  ClearButton_->setGeometry(173, buttonTop, 75, 25);
  connect(ClearButton_, &QPushButton::clicked, this, &TfmHigh::Button2Click);
}

void TfmHigh::FitTitle() {
  // The longest title, in easy mode, is wider than the dialog in many fonts: shrink it rather than clip it.
  Title_->setFont(FontToFit(Title_->font(), Title_->text(), Title_->contentsRect().width() - 6, 8));
}

int TfmHigh::NameRoom() const {
  // What the list's items leave for the text of a cell, beside the focus frame's margins.
  const int margin = ScoreList_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ScoreList_) + 1;
  return ScoreList_->columnWidth(colName) - 2 * margin;
}

void TfmHigh::FormCreate() {
  Dragging_ = false;
  const std::int32_t colors = Settings_.ColorCount;
  const std::int32_t grid = Settings_.GridSize;
  Title_->setText(tr(Settings_.EasyMode ? EasyTitleFormat : TitleFormat, nullptr, colors).arg(grid));
  FitTitle();
  ScoreList_->setAccessibleName(Title_->text());
  ModeIndex_ = Settings_.ModeIndex();

  for (std::int32_t rank = 1; rank <= RanksPerTable; ++rank) {
    const THighScoreEntry& entry = Table_.Entry(ModeIndex_, colors, grid, rank);
    auto* row = new QTreeWidgetItem(ScoreList_);
    row->setTextAlignment(colScore, Qt::AlignRight | Qt::AlignVCenter);
    for (int column = colRank; column <= colScore; ++column) row->setSizeHint(column, QSize(0, RowHeight_));
    if (entry.IsEmpty()) {
      row->setText(colRank, EmptyRank);
    } else {
      row->setText(colRank, QString::number(rank));
      const QString name = QString::fromLatin1(entry.NameText());
      row->setText(colName, name);
      // A name of 25 wide letters is wider than its column: smaller, it shows whole.
      row->setFont(colName, FontToFit(ScoreList_->font(), name, NameRoom()));
      row->setText(colScore, ScoreText(entry.Score));
    }
    if (rank == Table_.HighlightRank) {
      ScoreList_->setCurrentItem(row);
      ScoreList_->scrollToItem(row);
    }
  }
  // Without a rank to show, no row is current either: the list would make the first one current when it takes
  // the focus, and frame it.
  if (ScoreList_->selectedItems().isEmpty()) ScoreList_->setCurrentIndex(QModelIndex());
}

bool TfmHigh::ConfirmClear() {
  QMessageBox box(QMessageBox::Question, tr(ConfirmCaption), tr(ConfirmText), QMessageBox::Ok | QMessageBox::Cancel,
                  this);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Cancel);
  ShowFrameAt(box, pos() + ConfirmOffset);
  return box.exec() == QMessageBox::Ok;
}

void TfmHigh::Button2Click() {
  if (!ConfirmClear()) return;
  Table_.ClearTable(ModeIndex_, Settings_.ColorCount, Settings_.GridSize);
  ScoreList_->clear();
}

void TfmHigh::Panel1MouseDown(QPoint point) {
  Dragging_ = true;
  DragPoint_ = point;
}

void TfmHigh::Panel1MouseMove(QPoint point) {
  if (Dragging_) move(pos() + point - DragPoint_);
}

void TfmHigh::Panel1MouseUp() { Dragging_ = false; }

void TfmHigh::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    ClearButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfmHigh::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Frame_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Presses that reach the frame from the title or another child do not start a drag.
      const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (Frame_->childAt(point) != nullptr) return false;
      Panel1MouseDown(point);
      return true;
    }
    case QEvent::MouseMove:
      Panel1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      return Dragging_;
    case QEvent::MouseButtonRelease:
      Panel1MouseUp();
      return false;
    default:
      return false;
  }
}

void ShowHighScores(QWidget* owner, const TGameSettings& settings, THighScoreTable& table) {
  TfmHigh dialog(owner, settings, table);
  dialog.exec();
}

}  // namespace orbalo
