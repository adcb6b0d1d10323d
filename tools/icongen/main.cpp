// icongen: writes the tool-button pictures (copy, help, exit, each with an @2x twin) and the window icon.
//   icongen OUTPUT_DIR
#include "IconPainter.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>

namespace orbalo {
namespace {

int Run(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUTPUT_DIR\n");
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  if (!output.exists() && !QDir().mkpath(output.path())) {
    std::fprintf(stderr, "icongen: cannot create %s\n", argv[1]);
    return 1;
  }

  struct TToolIcon {
    const char* Name;
    std::function<QImage(int)> Paint;
  };
  const TToolIcon tools[] = {{"copy", PaintCopyIcon}, {"help", PaintHelpIcon}, {"exit", PaintExitIcon}};
  bool written = true;
  for (const TToolIcon& tool : tools) {
    written = tool.Paint(1).save(output.filePath(QStringLiteral("%1.png").arg(QLatin1String(tool.Name)))) && written;
    written = tool.Paint(2).save(output.filePath(QStringLiteral("%1@2x.png").arg(QLatin1String(tool.Name)))) && written;
  }
  written = PaintProgramIcon().save(output.filePath(QStringLiteral("orbalo.png"))) && written;
  if (!written) {
    std::fprintf(stderr, "icongen: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace orbalo

int main(int argc, char** argv) { return orbalo::Run(argc, argv); }
