// A made-up language, built when a test starts: every text of the program's catalogue a third longer, its
// letters accented and the whole bracketed, so that any text that does not go through the catalogue, and any
// layout that cannot grow, shows.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orbalo {

// The pseudo-translation of one text: placeholders (%1, %n) and the access-key mark "&" kept, vowels accented,
// padded to at least four thirds of its length and bracketed: "&Help" gives "[&Hélp··]".
QString PseudoText(const QString& source);

class TPseudoCatalogue {
 public:
  // From every message of the catalogue at ORBALO_SOURCE_CATALOGUE, compiled with ORBALO_LRELEASE.
  TPseudoCatalogue();
  bool isValid() const { return !Catalogue_.isEmpty(); }
  // The compiled catalogue's path, for QTranslator::load.
  const QString& Catalogue() const { return Catalogue_; }

 private:
  QTemporaryDir Folder_;
  QString Catalogue_;
};

}  // namespace orbalo
