// Reads the messages of a catalogue and writes each as its pseudo-translation, then compiles the result.
#include "PseudoCatalogue.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orbalo {

namespace {

// Each character of Plain is replaced by the character at the same index here, so both strings
// must keep the same length.
const QString Accented = QStringLiteral("\u00E1\u00E9\u00ED\u00F6\u00FC\u00C1\u00C9\u00CD\u00D6\u00DC");
const QString Plain = QStringLiteral("aeiouAEIOU");

}  // namespace

QString PseudoText(const QString& source) {
  QString text;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source.at(i);
    // The source character is appended first; the vowel step then overwrites that same last
    // character.
    text += c;
    // A placeholder's letter or digit stays as it is.
    if (c == QLatin1Char('%') && i + 1 < source.size()) {
      // The character after '%' is copied without being checked as a vowel; a '%' at the very end
      // is copied alone.
      text += source.at(++i);
      continue;
    }
    const qsizetype vowel = Plain.indexOf(c);
    if (vowel >= 0) text.back() = Accented.at(vowel);
  }
  // For "New game", 8 characters, wanted is (32+2)/3 = 11; the text stays at 8, so padding is
  // 11-8-2 = 1, and the two brackets count toward the total.
  const qsizetype wanted = (source.size() * 4 + 2) / 3;
  // Texts already long enough get no padding, and an empty source yields only the two brackets.
  const qsizetype padding = std::max<qsizetype>(0, wanted - text.size() - 2);
  return QLatin1Char('[') + text + QString(padding, QChar(0x00B7)) + QLatin1Char(']');
}

TPseudoCatalogue::TPseudoCatalogue() {
  QFile source(QStringLiteral(ORBALO_SOURCE_CATALOGUE));
  if (!source.open(QIODevice::ReadOnly)) return;
  const QString tsPath = Folder_.filePath(QStringLiteral("orbalo_pseudo.ts"));
  QFile pseudo(tsPath);
  // Any open failure returns with Catalogue_ empty, so isValid reports false.
  if (!pseudo.open(QIODevice::WriteOnly)) return;

  QXmlStreamReader reader(&source);
  QXmlStreamWriter writer(&pseudo);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  writer.writeStartElement(QStringLiteral("TS"));
  writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  // English plural rules: one form for one, another for the rest.
  writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
  // The plural flag is read at each message and used when that message's source is written.
  bool numerus = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) {
      // Only context and message ends close an element here, because readElementText already
      // consumes the end of name and source, and the TS element is closed after the loop.
      if (reader.isEndElement() && (reader.name() == QLatin1String("context") || reader.name() == QLatin1String("message")))
        writer.writeEndElement();
      continue;
    }
    if (reader.name() == QLatin1String("context")) {
      writer.writeStartElement(QStringLiteral("context"));
    } else if (reader.name() == QLatin1String("name")) {
      writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
    } else if (reader.name() == QLatin1String("message")) {
      numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      writer.writeStartElement(QStringLiteral("message"));
      if (numerus) writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    } else if (reader.name() == QLatin1String("source")) {
      const QString text = reader.readElementText();
      writer.writeTextElement(QStringLiteral("source"), text);
      writer.writeStartElement(QStringLiteral("translation"));
      if (numerus) {
        // Two identical forms are written, one for each of the two plural forms in the English
        // rules declared above.
        writer.writeTextElement(QStringLiteral("numerusform"), PseudoText(text));
        writer.writeTextElement(QStringLiteral("numerusform"), PseudoText(text));
      } else {
        writer.writeCharacters(PseudoText(text));
      }
      writer.writeEndElement();
    } else if (reader.name() == QLatin1String("translation") || reader.name() == QLatin1String("comment") ||
               reader.name() == QLatin1String("extracomment")) {
      // Existing translations and comments are skipped whole, so their text never reaches the
      // output.
      reader.skipCurrentElement();
    }
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  pseudo.close();
  // A malformed source catalogue stops here, before compiling, leaving Catalogue_ empty.
  if (reader.hasError()) return;

  const QString qmPath = Folder_.filePath(QStringLiteral("orbalo_pseudo.qm"));
  QProcess lrelease;
  lrelease.start(QStringLiteral(ORBALO_LRELEASE), {tsPath, QStringLiteral("-qm"), qmPath});
  // The compiled catalogue is used only if lrelease finishes within 60 s, exits normally and
  // returns 0.
  if (lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0)
    Catalogue_ = qmPath;
}

}  // namespace orbalo
