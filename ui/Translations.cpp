// Finds the catalogue for the player's languages among those built into the program, and Qt's beside Qt.
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace orbalo {

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");

QString Installed;

QString CatalogueName(const QString& language) { return QStringLiteral("orbalo_%1.qm").arg(language); }

// "pt-BR" asks for "pt_BR", then "pt"; "de-DE" for "de_DE", then "de".
QStringList Candidates(const QString& uiLanguage) {
  QString name = uiLanguage;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList candidates{name};
  const qsizetype cut = name.indexOf(QLatin1Char('_'));
  if (cut > 0) candidates << name.left(cut);
  return candidates;
}

bool IsEnglish(const QString& uiLanguage) {
  return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("en") ||
         uiLanguage.startsWith(QLatin1String("en-")) || uiLanguage.startsWith(QLatin1String("en_"));
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(CatalogueFolder).entryList({QStringLiteral("orbalo_*.qm")}, QDir::Files))
    languages << file.mid(7, file.size() - 7 - 3);
  return languages;
}

TTranslations::TTranslations(const QStringList& uiLanguages) {
  for (const QString& wanted : uiLanguages) {
    if (IsEnglish(wanted)) return;
    for (const QString& language : Candidates(wanted)) {
      if (!Program_.load(CatalogueName(language), CatalogueFolder)) continue;
      Language_ = language;
      QCoreApplication::installTranslator(&Program_);
      // Qt names its catalogues the same way; one that is missing leaves Qt's own texts in English.
      if (Qt_.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QtInstalled_ = QCoreApplication::installTranslator(&Qt_);
      Installed = Language_;
      return;
    }
  }
}

TTranslations::~TTranslations() {
  if (Language_.isEmpty()) return;
  QCoreApplication::removeTranslator(&Program_);
  if (QtInstalled_) QCoreApplication::removeTranslator(&Qt_);
  Installed.clear();
}

QString TTranslations::Current() { return Installed; }

}  // namespace orbalo
