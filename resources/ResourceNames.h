// The names under which the program finds its built-in pictures, icons and help.
#pragma once

#include "GameSettings.h"

#include <QString>
#include <QUrl>

namespace orbalo {

// ":/balls/small_03.png", or the double-density ":/balls/big_03@2x.png"; index 0..PictureCount - 1.
QString BallPictureName(bool big, int index, bool doubleDensity);

// The submission dialog's tool buttons and the window icon; each has a double-density twin with "@2x".
inline constexpr char CopyIconName[] = ":/icons/copy.png";
inline constexpr char HelpIconName[] = ":/icons/help.png";
inline constexpr char ExitIconName[] = ":/icons/exit.png";
inline constexpr char ProgramIconName[] = ":/icons/orbalo.png";

// The help topic of a context number (0, 1000, 2000, 3000, 4000) as a text browser source: in the page of the
// language given ("de", "pt_BR") when the program has one, else in the English page.
QUrl HelpContextUrl(int context, const QString& language = {});

}  // namespace orbalo
