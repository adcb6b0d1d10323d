// The translations of the program and of Qt for the player's language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace orbalo {

// While it lives, the program's translation for the first of the player's languages that the program has is
// installed, with Qt's own for the same language (the buttons of message boxes, the standard context menus).
// English, or a language before any that the program has, installs nothing: the texts stay as written.
class TTranslations {
 public:
  // The languages as the desktop sets them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), most wanted first.
  explicit TTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
  ~TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;

  // The language installed ("de", "pt_BR"), or empty for English.
  const QString& Language() const { return Language_; }
  // The language of the translations installed now, or empty.
  static QString Current();

 private:
  QTranslator Program_;
  QTranslator Qt_;
  QString Language_;
  bool QtInstalled_ = false;
};

// The languages the program is translated into, as their catalogues are named ("de", "pt_BR", ...).
QStringList TranslatedLanguages();

}  // namespace orbalo
