// icongen: writes the tool-button pictures and the window icon, or the program icon at the desktop's sizes.
//   icongen OUTPUT_DIR            copy, help and exit, each with an @2x twin, and the window icon orbalo.png
//   icongen --theme THEME_DIR ID  the program icon as THEME_DIR/NxN/apps/ID.png for every size desktops ask for
#include "IconPainter.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>

namespace orbalo {
namespace {

constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool MakeFolder(const QDir& folder) {
  if (folder.exists() || QDir().mkpath(folder.path())) return true;
  std::fprintf(stderr, "icongen: cannot create %s\n", qPrintable(folder.path()));
  return false;
}

bool WriteResourceIcons(const QDir& output) {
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
  return PaintProgramIcon(ProgramIconSize).save(output.filePath(QStringLiteral("orbalo.png"))) && written;
}

// The freedesktop icon theme layout: one folder per size, the application's icons in its apps/ folder.
bool WriteThemeIcons(const QDir& theme, const QString& id) {
  bool written = true;
  for (const int size : ThemeSizes) {
    const QDir apps(theme.filePath(QStringLiteral("%1x%1/apps").arg(size)));
    written = MakeFolder(apps) && PaintProgramIcon(size).save(apps.filePath(id + QStringLiteral(".png"))) && written;
  }
  return written;
}

int Run(int argc, char** argv) {
  const bool theme = argc == 4 && QLatin1String(argv[1]) == QLatin1String("--theme");
  if (argc != 2 && !theme) {
    std::fprintf(stderr, "usage: icongen OUTPUT_DIR\n       icongen --theme THEME_DIR ID\n");
    return 2;
  }
  const char* folder = theme ? argv[2] : argv[1];
  const QDir output(QString::fromLocal8Bit(folder));
  if (!MakeFolder(output)) return 1;
  const bool written = theme ? WriteThemeIcons(output, QString::fromLocal8Bit(argv[3])) : WriteResourceIcons(output);
  if (!written) {
    std::fprintf(stderr, "icongen: cannot write into %s\n", folder);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace orbalo

int main(int argc, char** argv) { return orbalo::Run(argc, argv); }
