// Whole sentences for each state of the status line, so that a language can order their parts its own way.
#include "StatusLine.h"

#include <QCoreApplication>

namespace orbalo {

QString StatusLineText(const TStatusFigures& figures) {
  const char* const context = "TfmOrbaloMain";
  QString text;
  if (!figures.FilledPercent) {
    text = figures.EasyMode ? QCoreApplication::translate(context, "%n colors - %1 x %1 (Easy mode)", nullptr,
                                                          figures.ColorCount)
                            : QCoreApplication::translate(context, "%n colors - %1 x %1", nullptr, figures.ColorCount);
    return text.arg(figures.GridSize);
  }
  //: The last figure is the share of the board's cells that hold a ball.
  text = figures.EasyMode ? QCoreApplication::translate(context, "%n colors - %1 x %1 (Easy mode) (%2%)", nullptr,
                                                        figures.ColorCount)
                          : QCoreApplication::translate(context, "%n colors - %1 x %1 (%2%)", nullptr,
                                                        figures.ColorCount);
  return text.arg(figures.GridSize).arg(*figures.FilledPercent);
}

}  // namespace orbalo
