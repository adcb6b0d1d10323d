// Whole sentences for each state of the status line, so that a language can order their parts its own way.
#include "StatusLine.h"

#include <QCoreApplication>

namespace orbalo {

QString StatusLineText(const TStatusFigures& figures) {
  const int colors = figures.ColorCount;
  if (!figures.FilledPercent) {
    const QString text =
        figures.EasyMode
            ? QCoreApplication::translate("orbalo::TfmOrbaloMain", "%n colors - %1 x %1 (Easy mode)", nullptr, colors)
            : QCoreApplication::translate("orbalo::TfmOrbaloMain", "%n colors - %1 x %1", nullptr, colors);
    return text.arg(figures.GridSize);
  }
  const QString text =
      figures.EasyMode
          //: %2 is the share of the board's cells that hold a ball.
          ? QCoreApplication::translate("orbalo::TfmOrbaloMain", "%n colors - %1 x %1 (Easy mode) (%2%)", nullptr,
                                        colors)
          //: %2 is the share of the board's cells that hold a ball.
          : QCoreApplication::translate("orbalo::TfmOrbaloMain", "%n colors - %1 x %1 (%2%)", nullptr, colors);
  return text.arg(figures.GridSize).arg(*figures.FilledPercent);
}

}  // namespace orbalo
