// Lays out the submission dialog, fills its memo with the mail text and copies that text for the mail program.
#include "uExport.h"

#include "HelpViewer.h"
#include "ResourceNames.h"
#include "Submission.h"
#include "WindowFrames.h"
#include "WindowHints.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QTextDocument>
#include <qdrawutil.h>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbalo {

namespace {

const char* const CaptionText = "Send your High Scores to Vantrel";
const char* const CopyHint = "Copy";
const char* const HelpHint = "Help";
const char* const ExitHint = "Exit";
const char* const CopiedCaption = "Orbalo";
const char* const CopiedText = "Text successfully copied to clipboard. Open your email program and paste it";
const char* const MemoFontFamily = "Courier New";
const char* const MailLineBreak = "\r\n";

constexpr int ClientWidth = 533;
constexpr int ClientHeight = 406;
constexpr int ToolbarHeight = 31;
constexpr int GrooveWidth = 2;
constexpr int ToolButtonSize = 25;
constexpr int ToolIconSize = 24;
constexpr int SpacerWidth = 8;
constexpr int MemoPointSize = 10;

// A toolbar set off from the window's title by a groove along its top edge.
class TGroovedToolBar final : public QToolBar {
 public:
  explicit TGroovedToolBar(QWidget* parent) : QToolBar(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolBar::paintEvent(event);
    QPainter painter(this);
    qDrawShadeLine(&painter, 0, GrooveWidth / 2, width(), GrooveWidth / 2, palette(), true, GrooveWidth / 2, 0);
  }
};

QToolButton* ToolButton(QWidget* parent, const char* name, const char* iconName, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setFixedSize(ToolButtonSize, ToolButtonSize);
  button->setIcon(QIcon(QLatin1String(iconName)));
  button->setIconSize(QSize(ToolIconSize, ToolIconSize));
  button->setAutoRaise(true);
  button->setToolTip(QLatin1String(hint));
  return button;
}

// Every line of the text followed by CR LF. The line break that ends the last line does not start another
// line, so a text that ends with one does not gain an empty line, and one that does not end with one gets it.
QString MailText(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.constLast().isEmpty()) lines.removeLast();
  QString mail;
  for (const QString& line : lines) mail += line + QLatin1String(MailLineBreak);
  return mail;
}

}  // namespace

TfmExport::TfmExport(QWidget* owner, const THighScoreTable& table, const TMakerConfig& maker)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("fmExport"));
  setWindowTitle(QLatin1String(CaptionText));
  setFixedSize(ClientWidth, ClientHeight);
  CentreOnOwner(*this);
  AskForTitleOnly(*this);
  QToolBar* toolbar = CreateToolbar();
  CreateMemo();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addWidget(MailText_);

  BuildSubmission(table, maker);
}

QToolBar* TfmExport::CreateToolbar() {
  auto* toolbar = new TGroovedToolBar(this);
  toolbar->setObjectName(QStringLiteral("RzToolbar1"));
  toolbar->setFixedHeight(ToolbarHeight);
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setContentsMargins(0, GrooveWidth, 0, 0);

  QToolButton* copy = ToolButton(toolbar, "btCopy", CopyIconName, CopyHint);
  auto* spacer = new QWidget(toolbar);
  spacer->setObjectName(QStringLiteral("RzSpacer"));
  spacer->setFixedSize(SpacerWidth, ToolButtonSize);
  QToolButton* help = ToolButton(toolbar, "btHelp", HelpIconName, HelpHint);
  QToolButton* exit = ToolButton(toolbar, "btExit", ExitIconName, ExitHint);
  for (QWidget* item : {static_cast<QWidget*>(copy), spacer, static_cast<QWidget*>(help), static_cast<QWidget*>(exit)})
    toolbar->addWidget(item);

  connect(copy, &QToolButton::clicked, this, &TfmExport::btCopyClick);
  connect(help, &QToolButton::clicked, this, &TfmExport::btHelpClick);
  connect(exit, &QToolButton::clicked, this, &TfmExport::btExitClick);
  return toolbar;
}

void TfmExport::CreateMemo() {
  MailText_ = new QPlainTextEdit(this);
  MailText_->setObjectName(QStringLiteral("Memo"));
  // The hint picks another fixed-pitch face where Courier New is not installed; where the font system still
  // offers a proportional one, the system's fixed face keeps the columns lined up.
  QFont font{QLatin1String(MemoFontFamily)};
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(MemoPointSize);
  MailText_->setFont(font);
  MailText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TfmExport::BuildSubmission(const THighScoreTable& table, const TMakerConfig& maker) {
  QString text;
  for (const std::string& line : BuildSubmissionLines(table, maker.ScoreMail, maker.CodeKey)) {
    // Names are bytes of the player's 8-bit code page, as the high-score file keeps them.
    text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    text += QLatin1Char('\n');
  }
  MailText_->setPlainText(text);
}

void TfmExport::btCopyClick() {
  // The raw text: the plain-text view turns no-break spaces into spaces, which would change a name's code.
  QString text = MailText_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  QApplication::clipboard()->setText(MailText(text));
  ShowCopied();
}

void TfmExport::keyPressEvent(QKeyEvent* event) {
  // The dialog has no cancel button, so Esc has nothing to press; closing would lose the player's comments.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfmExport::ShowCopied() {
  QMessageBox box(QMessageBox::Information, QLatin1String(CopiedCaption), QLatin1String(CopiedText), QMessageBox::Ok,
                  this);
  box.exec();
}

void TfmExport::btHelpClick() { ShowHelp(this, hcSubmission); }

void TfmExport::btExitClick() { close(); }

void ShowExport(QWidget* owner, const THighScoreTable& table, const TMakerConfig& maker) {
  TfmExport dialog(owner, table, maker);
  dialog.exec();
}

}  // namespace orbalo
