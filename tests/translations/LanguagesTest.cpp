// Every language the program speaks, and a made-up one a third longer than English: the main window, its menus and
// every dialog show no text in English but those that are rightly the same, and each text whole.
#include "BallPictures.h"
#include "Controls.h"
#include "DrawGrid.h"
#include "MainWindowStart.h"
#include "ModalScript.h"
#include "PseudoCatalogue.h"
#include "RecordingChannel.h"
#include "SoundFolders.h"
#include "SubmissionCheck.h"
#include "Translations.h"
#include "uAbout.h"
#include "uConfig.h"
#include "uConfirm.h"
#include "uExport.h"
#include "uHigh.h"
#include "uNewRecord.h"
#include "uSound.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

using namespace orbalo;

namespace {

// The English texts each language rightly keeps as they are: names, and words the language shares with English.
const std::map<QString, QStringList> SameInLanguage = {
    {QStringLiteral("de"), {"Version", "Version 1.0", "Name"}},
    {QStringLiteral("es"), {}},
    {QStringLiteral("fr"), {"Version", "Version 1.0", "Score"}},
    {QStringLiteral("it"), {"&File"}},
    {QStringLiteral("nl"), {"Help", "&Help", "Score"}},
    {QStringLiteral("pl"), {}},
    {QStringLiteral("pt_BR"), {}},
    {QStringLiteral("ru"), {}},
    {QStringLiteral("pseudo"), {}},
};
// Names, the same in every language.
const QStringList Names = {QStringLiteral("Orbalo"), QStringLiteral("Vantrel Orbalo"),
                           QStringLiteral("Vantrel - Orbalo")};

// A text a player sees, where it is shown, and the control that must show it whole (none for a title).
struct TShownText {
  QString Where;
  QString Text;
  QWidget* Control = nullptr;
};

using TTexts = std::vector<TShownText>;

// Whether the control shows its text whole in the room it has: as wide as its text needs, a wrapping label as tall
// as its lines, and wholly inside its parent.
QString Cut(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // A push button draws its text in its contents, whatever least width its style gives it.
    QStyleOptionButton option;
    option.initFrom(button);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    if (needed > room) return QStringLiteral("its text needs %1 px of width, it has %2").arg(needed).arg(room);
  } else if (label != nullptr && label->wordWrap()) {
    if (label->heightForWidth(label->width()) > label->height())
      return QStringLiteral("its lines need %1 px of height, it has %2")
          .arg(label->heightForWidth(label->width()))
          .arg(label->height());
  } else if (control->sizeHint().width() > control->width()) {
    return QStringLiteral("its text needs %1 px of width, it has %2").arg(control->sizeHint().width()).arg(control->width());
  }
  const QWidget* parent = control->parentWidget();
  if (parent != nullptr && !parent->rect().contains(control->geometry()))
    return QStringLiteral("it reaches out of its parent");
  return {};
}

// The texts of the controls in form: labels, buttons, check boxes, radio buttons, the headers of lists, the items of
// the cue list, the tool tips of tool buttons, and what a screen reader reads of them.
void CollectTexts(const QWidget& form, const QString& where, TTexts& texts, QStringList& faults) {
  texts.push_back({where + QStringLiteral(" title"), form.windowTitle(), nullptr});
  for (QWidget* control : form.findChildren<QWidget*>()) {
    const QString name = where + QLatin1Char('/') + control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (!label->text().isEmpty() && label->objectName() != QLatin1String("RzURLLabel1"))
        texts.push_back({name, label->text(), label});
    } else if (auto* tool = qobject_cast<QToolButton*>(control)) {
      if (!tool->toolTip().isEmpty()) texts.push_back({name + QStringLiteral(" tip"), tool->toolTip(), nullptr});
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      if (!button->text().isEmpty()) texts.push_back({name, button->text(), button});
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      for (int column = 0; column < tree->columnCount(); ++column) {
        const QString header = tree->headerItem()->text(column);
        if (header.isEmpty()) continue;
        texts.push_back({name + QStringLiteral(" header %1").arg(column), header, nullptr});
        if (tree->header()->sectionSizeHint(column) > tree->columnWidth(column))
          faults << QStringLiteral("%1 cuts its header \"%2\"").arg(name, header);
      }
    } else if (auto* list = qobject_cast<QListWidget*>(control); list != nullptr && list->objectName() == "lbName") {
      for (int row = 0; row < list->count(); ++row) {
        const QString item = list->item(row)->text();
        texts.push_back({name + QStringLiteral(" item %1").arg(row), item, nullptr});
        if (list->viewport()->width() < list->fontMetrics().horizontalAdvance(item))
          faults << QStringLiteral("%1 cuts its item \"%2\"").arg(name, item);
      }
    }
    // What a screen reader reads and the screen does not show: the names given to controls, the first cell of a
    // drawn grid and the value of a drawn picture.
    if (!control->accessibleName().isEmpty())
      texts.push_back({name + QStringLiteral(" accessible name"), control->accessibleName(), nullptr});
    if (auto* grid = qobject_cast<TDrawGrid*>(control)) {
      const QString read = grid->AccessibleRole() == TGridRole::Picture ? grid->ValueText() : grid->CellName(0, 0);
      if (!read.isEmpty()) texts.push_back({name + QStringLiteral(" read"), read, nullptr});
    }
  }
}

// The main window's menus: each menu's title and items, with their access keys unique within the menu.
void CollectMenus(const TfmOrbaloMain& window, TTexts& texts, QStringList& faults) {
  const auto keysOf = [&faults](const QString& where, const QList<QAction*>& actions) {
    QMap<QChar, QString> keys;
    for (const QAction* action : actions) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar key = text.at(amp + 1).toLower();
      if (keys.contains(key)) faults << QStringLiteral("%1: %2 and %3 share the key %4").arg(where, keys[key], text, key);
      keys[key] = text;
    }
  };
  QMenuBar* bar = window.menuBar();
  keysOf(QStringLiteral("menu bar"), bar->actions());
  for (QAction* title : bar->actions()) {
    texts.push_back({QStringLiteral("menu %1").arg(title->menu()->objectName()), title->text(), nullptr});
    if (!bar->rect().contains(bar->actionGeometry(title)))
      faults << QStringLiteral("the menu bar cuts %1").arg(title->text());
    keysOf(title->text(), title->menu()->actions());
    for (QAction* item : title->menu()->actions()) {
      if (item->isSeparator()) continue;
      texts.push_back({QStringLiteral("menu item %1").arg(item->objectName()), item->text(), nullptr});
    }
  }
}

// The question before the high scores are cleared, as its dialog asks it.
void CollectClearQuestion(TfmHigh& high, TTexts& texts, QStringList& faults) {
  TModalScript script;
  script.Expect<QMessageBox>([&texts, &faults](QMessageBox& box) {
    texts.push_back({QStringLiteral("clear question title"), box.windowTitle(), nullptr});
    texts.push_back({QStringLiteral("clear question"), box.text(), nullptr});
    // Qt's own catalogue names these; OK is the same word in many languages.
    QAbstractButton* cancel = box.button(QMessageBox::Cancel);
    texts.push_back({QStringLiteral("clear question Cancel"), cancel->text(), nullptr});
    if (const QString cut = Cut(cancel); !cut.isEmpty()) faults << QStringLiteral("clear question Cancel: ") + cut;
    box.reject();
  });
  Child<QPushButton>(high, "Button2")->click();
}

// While it lives, a language of the program or the made-up one is installed.
class TLanguage {
 public:
  TLanguage(const QString& language, const TPseudoCatalogue& pseudo) {
    if (language != QLatin1String("pseudo")) {
      Translations_.emplace(QStringList{language});
      Installed_ = Translations_->Language() == language;
    } else if (Pseudo_.load(pseudo.Catalogue())) {
      Installed_ = QCoreApplication::installTranslator(&Pseudo_);
    }
  }
  ~TLanguage() { QCoreApplication::removeTranslator(&Pseudo_); }
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;

  bool Installed() const { return Installed_; }

 private:
  std::optional<TTranslations> Translations_;
  QTranslator Pseudo_;
  bool Installed_ = false;
};

// Every text of the main window and of each dialog, opened as the commands open them.
struct TEveryText {
  TEveryText() {
    fixture.window->show();
    Trigger(*fixture.window, "NewGame1");
    CollectTexts(*fixture.window, QStringLiteral("main"), texts, faults);
    texts.push_back({QStringLiteral("status"), fixture.window->statusBar()->findChild<QLabel*>("Status")->text(),
                     fixture.window->statusBar()->findChild<QLabel*>("Status")});
    CollectMenus(*fixture.window, texts, faults);

    TGameSettings& settings = fixture.window->Settings();
    settings.EasyMode = true;
    pictures.emplace(Qt::white);
    TColorOrder order = IdentityColorOrder();
    Open(std::make_unique<TfmConfig>(nullptr, settings, order, *pictures), "configure");
    Open(std::make_unique<TfmConfirm>(nullptr), "confirm");
    Open(std::make_unique<TfmSound>(nullptr, settings, folders, channel), "sound");
    Open(std::make_unique<TfmNewRecord>(nullptr, QStringLiteral("Ann")), "new record");
    table.InsertScore(1, settings.ColorCount, settings.GridSize, 1, "Ann", 1234567);
    auto high = std::make_unique<TfmHigh>(nullptr, settings, table);
    high->show();
    CollectClearQuestion(*high, texts, faults);
    Open(std::move(high), "high scores");
    Open(std::make_unique<TfmExport>(nullptr, table, maker), "send high scores");
    Open(std::make_unique<TfmAbout>(nullptr, hackMode, std::string("https://www.vantrel.example/")), "about");
  }

  void Open(std::unique_ptr<QDialog> dialog, const char* where) {
    dialog->show();
    CollectTexts(*dialog, QLatin1String(where), texts, faults);
    dialogs.push_back(std::move(dialog));
  }

  TWindowFixture fixture;
  QTemporaryDir soundFolder;
  TSoundFolders folders{{soundFolder.path()}};
  TRecordingChannel channel;
  std::optional<TBallPictures> pictures;
  THighScoreTable table;
  TMakerConfig maker;
  bool hackMode = false;
  std::vector<std::unique_ptr<QDialog>> dialogs;
  TTexts texts;
  QStringList faults;
};

}  // namespace

class TLanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const TEveryText english;
    for (const TShownText& shown : english.texts) English_[shown.Where] = shown.Text;
    for (const auto& dialog : english.dialogs)
      Sizes_[dialog->objectName().isEmpty() ? dialog->metaObject()->className() : dialog->objectName()] =
          dialog->size();
    QVERIFY(!English_.empty());
    QVERIFY2(english.faults.isEmpty(), qPrintable(english.faults.join(QLatin1Char('\n'))));
    QVERIFY(Pseudo_.isValid());
  }

  void everyTextTranslatedAndWhole_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("pseudo") << QStringLiteral("pseudo");
  }

  void everyTextTranslatedAndWhole() {
    QFETCH(QString, language);
    std::optional<TLanguage> installed(std::in_place, language, Pseudo_);
    QVERIFY(installed->Installed());
    const TEveryText shown;
    installed.reset();
    // How much each dialog grew beyond its size in English, for the record.
    for (const auto& dialog : shown.dialogs) {
      const QSize grown = dialog->size() - Sizes_.at(dialog->objectName().isEmpty() ? dialog->metaObject()->className()
                                                                                   : dialog->objectName());
      if (!grown.isNull()) qInfo("%s grew by %d x %d", dialog->metaObject()->className(), grown.width(), grown.height());
    }

    QStringList faults = shown.faults;
    const QStringList& same = SameInLanguage.at(language);
    for (const TShownText& text : shown.texts) {
      const auto english = English_.find(text.Where);
      if (english == English_.end()) {
        faults << QStringLiteral("%1 shows only in this language").arg(text.Where);
        continue;
      }
      // The made-up language has no catalogue of Qt's own for the buttons of a message box.
      const bool qtOwn = text.Where == QLatin1String("clear question Cancel") && language == QLatin1String("pseudo");
      const bool rightlySame = same.contains(english->second) || qtOwn ||
                               (language != QLatin1String("pseudo") && Names.contains(english->second));
      if (text.Text == english->second && !rightlySame)
        faults << QStringLiteral("%1 is in English: \"%2\"").arg(text.Where, text.Text);
      if (text.Control != nullptr) {
        const QString cut = Cut(text.Control);
        if (!cut.isEmpty()) faults << QStringLiteral("%1 \"%2\": %3").arg(text.Where, text.Text, cut);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The prose around the scores may be in any language; the block stays as the collector reads it.
  void mailInAnyLanguageIsAccepted_data() { everyTextTranslatedAndWhole_data(); }

  void mailInAnyLanguageIsAccepted() {
    QFETCH(QString, language);
    const TLanguage installed(language, Pseudo_);
    QVERIFY(installed.Installed());
    THighScoreTable table;
    table.InsertScore(0, 7, 9, 1, "J\xF6rg", 1234);
    table.InsertScore(0, 7, 9, 2, "Ann Lee", 56);
    TMakerConfig maker;
    maker.ScoreMail = "scores@vantrel.example";
    maker.CodeKey = TCodeKey{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const TfmExport dialog(nullptr, table, maker);
    const QString mail = Child<QPlainTextEdit>(dialog, "Memo")->toPlainText();

    const QByteArray bytes = mail.toUtf8();
    const TSubmissionCheck check = CheckSubmission(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                                   *maker.CodeKey);
    QVERIFY2(check.Accepted(), qPrintable(mail));
    QCOMPARE(check.Blocks.size(), std::size_t{1});
    QCOMPARE(check.Blocks.front().Lines.size(), std::size_t{2});
  }

  // English stays as it always was: every dialog at its own size, every text as written.
  void englishKeepsItsLayout() {
    const TEveryText shown;
    QStringList faults = shown.faults;
    for (const TShownText& text : shown.texts) {
      if (text.Control == nullptr) continue;
      const QString cut = Cut(text.Control);
      if (!cut.isEmpty()) faults << QStringLiteral("%1: %2").arg(text.Where, cut);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const std::map<QString, QSize> sizes = {{"configure", {441, 299}}, {"confirm", {379, 122}},
                                            {"sound", {372, 275}},     {"new record", {303, 63}},
                                            {"high scores", {326, 250}}, {"about", {354, 201}}};
    for (const auto& dialog : shown.dialogs) {
      const auto expected = std::find_if(sizes.begin(), sizes.end(), [&](const auto& entry) {
        return dialog->windowTitle() == English_.at(entry.first + QStringLiteral(" title"));
      });
      if (expected != sizes.end()) QCOMPARE(dialog->size(), expected->second);
    }
  }

 private:
  std::map<QString, QString> English_;
  std::map<QString, QSize> Sizes_;
  TPseudoCatalogue Pseudo_;
};

QTEST_MAIN(TLanguagesTest)
#include "LanguagesTest.moc"
