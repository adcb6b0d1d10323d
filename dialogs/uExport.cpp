// Lays out the submission dialog, fills its memo with the mail text and copies that text for the mail program.
#include "uExport.h"

#include "DialogLayout.h"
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

const char* const CaptionText = QT_TRANSLATE_NOOP("orbalo::TfmExport", "Send your High Scores to Vantrel");
const char* const CopyHint = QT_TRANSLATE_NOOP("orbalo::TfmExport", "Copy");
const char* const HelpHint = QT_TRANSLATE_NOOP("orbalo::TfmExport", "Help");
const char* const ExitHint = QT_TRANSLATE_NOOP("orbalo::TfmExport", "Exit");
const char* const CopiedCaption = "Orbalo";
const char* const CopiedText =
    QT_TRANSLATE_NOOP("orbalo::TfmExport", "Text successfully copied to clipboard. Open your email program and paste it");
// The prose around the block of scores; the block itself is never translated, so that the collector can read it.
const char* const InstructionsText = QT_TRANSLATE_NOOP(
    "orbalo::TfmExport",
    "This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to "
    "your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open "
    "your email program, create a new mail message and paste the contents of the message. Please be sure to include "
    "the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.");
const char* const CommentsHintText =
    QT_TRANSLATE_NOOP("orbalo::TfmExport", "You may enter your comments below the message.");
const char* const MissingKeyText = QT_TRANSLATE_NOOP(
    "orbalo::TfmExport",
    "Scores cannot be authenticated: the program's code key is missing or damaged (maker.ini). Please reinstall the "
    "program.");
const char* const CommentsPromptText = QT_TRANSLATE_NOOP("orbalo::TfmExport", "--> Start your comments here:");
//: What assistive technology calls the text box that holds the mail.
const char* const MemoName = QT_TRANSLATE_NOOP("orbalo::TfmExport", "Mail text");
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
  button->setToolTip(TfmExport::tr(hint));
  // A button with only a picture is named for assistive technology as its tool tip.
  button->setAccessibleName(button->toolTip());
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
    : QDialog(owner, FixedDialogFlags(TBorderIcons::None)) {
  setObjectName(QStringLiteral("fmExport"));
  setWindowTitle(tr(CaptionText));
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
  MailText_->setAccessibleName(tr(MemoName));
  MailText_->setFont(MemoFont());
  MailText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TfmExport::BuildSubmission(const THighScoreTable& table, const TMakerConfig& maker) {
  QStringList lines = {tr(InstructionsText).arg(QString::fromStdString(maker.ScoreMail)), QString(),
                       tr(CommentsHintText), QString()};
  if (!maker.CodeKey) lines << tr(MissingKeyText);
  for (const std::string& line : BuildSubmissionBlock(table, maker.CodeKey)) {
    // Names are bytes of the player's 8-bit code page, as the high-score file keeps them.
    lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  }
  lines << QString() << tr(CommentsPromptText) << QString();
  MailText_->setPlainText(lines.join(QLatin1Char('\n')));
}

QFont MemoFont() {
  // The hint picks another fixed-pitch face where Courier New is not installed; where the font system still
  // offers a proportional one, the system's fixed face keeps the columns lined up.
  QFont font{QLatin1String(MemoFontFamily)};
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
  }
  font.setPointSize(MemoPointSize);
  return font;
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
  // Closing with Esc would lose the player's comments.
  if (!SwallowEscape(event)) QDialog::keyPressEvent(event);
}

void TfmExport::ShowCopied() {
  QMessageBox box(QMessageBox::Information, QLatin1String(CopiedCaption), tr(CopiedText), QMessageBox::Ok, this);
  box.exec();
}

void TfmExport::btHelpClick() { ShowHelp(this, hcSubmission); }

void TfmExport::btExitClick() { close(); }

void ShowExport(QWidget* owner, const THighScoreTable& table, const TMakerConfig& maker) {
  TfmExport dialog(owner, table, maker);
  dialog.exec();
}

}  // namespace orbalo
