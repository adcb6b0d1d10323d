// Feeds any text to the settings reader and the maker's file reader: they must not crash, must keep an
// unwritten text byte for byte, must load values within their ranges (a code key only from exactly 32 digits),
// and what they write must read back as written.
#include "IniFile.h"
#include "MakerConfig.h"
#include "SettingsFile.h"
#include "WindowState.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orbalo;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SamePlacement(const TWindowPlacement& a, const TWindowPlacement& b) {
  return a.Flags == b.Flags && a.ShowCmd == b.ShowCmd && a.Left == b.Left && a.Top == b.Top && a.Right == b.Right &&
         a.Bottom == b.Bottom && a.PixelsPerInch == b.PixelsPerInch && a.Color == b.Color;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TIniFile ini = TIniFile::FromText("fuzz.ini", text);
  Check(ini.Text() == text);

  TGameSettings settings;
  ReadSettings(ini, settings);
  Check(settings.GridSize >= MinGridSize && settings.GridSize <= MaxGridSize);
  Check(settings.ColorCount >= MinColorCount && settings.ColorCount <= MaxColorCount);
  // A game in progress is kept only in an order that is a permutation.
  Check(IsPermutation(settings.ColorOrder));
  for (const auto& name : settings.SoundFiles) Check(name.size() <= MaxIniValueLength);
  const TWindowPlacement placement = ReadWindowPlacement(ini, TWindowPlacement{});
  const TMakerConfig maker = ReadMakerConfig(ini);
  IsWebAddress(maker.WebSite);
  Check(!maker.CodeKey || ini.ReadString("Maker", "CodeKey", "").size() == 2 * maker.CodeKey->size());

  WriteSettings(ini, settings, settings.WindowLeft, settings.WindowTop);
  WriteWindowPlacement(ini, placement);
  const std::string written = ini.Text();
  const TIniFile reread = TIniFile::FromText("fuzz.ini", written);
  TGameSettings settingsAgain;
  ReadSettings(reread, settingsAgain);
  Check(settingsAgain == settings);
  const TWindowPlacement placementAgain = ReadWindowPlacement(reread, TWindowPlacement{});
  Check(placementAgain.HasNormalPos && SamePlacement(placementAgain, placement));

  WriteSettings(ini, settings, settings.WindowLeft, settings.WindowTop);
  WriteWindowPlacement(ini, placement);
  Check(ini.Text() == written);
  return 0;
}
