// The colour, ball and symbol names of the sixteen ball pictures, in picture order, and how they combine.
#include "BallNames.h"

#include "BallSymbols.h"
#include "GameSettings.h"

#include <QCoreApplication>

#include <array>

namespace orbalo {

namespace {

// QT_TRANSLATE_NOOP only marks the English text for extraction. The lookup happens later in
// Translated, whose context string must match the one used here. Entries are indexed by picture
// number.
constexpr std::array<const char*, PictureCount> ColourNames = {
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "white"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "yellow"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "orange"),     QT_TRANSLATE_NOOP("orbalo::TBallNames", "red"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "brown"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "yellow-green"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "green"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "dark green"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "cyan"),       QT_TRANSLATE_NOOP("orbalo::TBallNames", "sky blue"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "steel blue"), QT_TRANSLATE_NOOP("orbalo::TBallNames", "blue"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "magenta"),    QT_TRANSLATE_NOOP("orbalo::TBallNames", "purple"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "gray"),       QT_TRANSLATE_NOOP("orbalo::TBallNames", "black"),
};

// Whole phrases rather than the colour and a word for "ball", so that a language can inflect the colour.
constexpr std::array<const char*, PictureCount> BallNames = {
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "white ball"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "yellow ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "orange ball"),     QT_TRANSLATE_NOOP("orbalo::TBallNames", "red ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "brown ball"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "yellow-green ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "green ball"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "dark green ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "cyan ball"),       QT_TRANSLATE_NOOP("orbalo::TBallNames", "sky blue ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "steel blue ball"), QT_TRANSLATE_NOOP("orbalo::TBallNames", "blue ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "magenta ball"),    QT_TRANSLATE_NOOP("orbalo::TBallNames", "purple ball"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "gray ball"),       QT_TRANSLATE_NOOP("orbalo::TBallNames", "black ball"),
};

// In the order of TBallSymbol.
constexpr std::array<const char*, PictureCount> SymbolNames = {
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "star"),         QT_TRANSLATE_NOOP("orbalo::TBallNames", "triangle"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "frame"),        QT_TRANSLATE_NOOP("orbalo::TBallNames", "plus"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "ring"),         QT_TRANSLATE_NOOP("orbalo::TBallNames", "trefoil"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "dot"),          QT_TRANSLATE_NOOP("orbalo::TBallNames", "bars"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "hourglass"),    QT_TRANSLATE_NOOP("orbalo::TBallNames", "crescent"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "checker"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "diamond"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "asterisk"),     QT_TRANSLATE_NOOP("orbalo::TBallNames", "bullseye"),
    QT_TRANSLATE_NOOP("orbalo::TBallNames", "chevron"),      QT_TRANSLATE_NOOP("orbalo::TBallNames", "arrow"),
};

// This guards every table lookup below.
bool IsPicture(int picture) { return picture >= 0 && picture < PictureCount; }

// The marked text is looked up at call time, so names follow whichever translator is installed
// when they are asked for, not the one present at start-up.
QString Translated(const char* text) { return QCoreApplication::translate("orbalo::TBallNames", text); }

}  // namespace

QString ColourName(int picture) {
  // An out-of-range index gives an empty string, unlike BallDescription, which falls back to the
  // empty-cell name.
  return IsPicture(picture) ? Translated(ColourNames[static_cast<std::size_t>(picture)]) : QString();
}

QString BallDescription(int picture, bool symbols, bool picked) {
  // An index outside the pictures draws no ball, so it is named like an empty cell.
  if (!IsPicture(picture)) return EmptyCellName();
  QString description = Translated(BallNames[static_cast<std::size_t>(picture)]);
  if (symbols) {
    // The symbol comes from SymbolOfPicture, so SymbolNames must stay in TBallSymbol order for the
    // spoken name to match the drawn symbol.
    const auto symbol = static_cast<std::size_t>(SymbolOfPicture(picture));
    // The "%1, %2" pattern is itself translatable, so a language can change the separator or the
    // order. Each //: line is a translator comment and must stay directly above its translate
    // call.
    description =
        //: A ball and the symbol drawn on it: "red ball, plus".
        QCoreApplication::translate("orbalo::TBallNames", "%1, %2").arg(description, Translated(SymbolNames[symbol]));
  }
  // This is appended after the symbol, giving the order ball, symbol, picked.
  if (picked)
    //: The ball the player picked to move, drawn pale: "red ball, picked".
    description = QCoreApplication::translate("orbalo::TBallNames", "%1, picked").arg(description);
  return description;
}

// BallDescription also uses this for pictures outside the range, so both paths read the same word.
QString EmptyCellName() {
  //: A board cell without a ball.
  return QCoreApplication::translate("orbalo::TBallNames", "empty");
}

}  // namespace orbalo
