// Reads, writes and interprets the main window's stored placement.
#include "WindowState.h"

#include "IniLine.h"
#include "ProfileInteger.h"

#include <array>
#include <string>
#include <vector>

namespace orbalo {

namespace {

// The fields of a "NormalPos" value: separated by a comma, by blanks, or by a comma with blanks around it.
// An empty field between two commas is a field that does not read as a number.
std::vector<std::string_view> PositionFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && IsIniBlank(text[at])) ++at;
  };
  // Leading blanks are skipped so that "  1,2" does not begin with an empty field.
  skipBlanks();
  while (at < text.size()) {
    const std::size_t start = at;
    while (at < text.size() && text[at] != ',' && !IsIniBlank(text[at])) ++at;
    fields.push_back(text.substr(start, at - start));
    skipBlanks();
    // At most one comma is taken between fields, so in "1,,3" the second comma ends an empty field
    // at once and the fields are 1, an empty one and 3.
    if (at < text.size() && text[at] == ',') {
      ++at;
      skipBlanks();
      // A trailing comma adds an empty last field, so "1,2," has three fields, the third not a
      // number.
      if (at == text.size()) fields.emplace_back();
    }
  }
  return fields;
}

}  // namespace

TWindowPlacement ReadWindowPlacement(const TIniFile& ini, const TWindowPlacement& current) {
  TWindowPlacement placement = current;
  placement.Flags = ini.ReadInteger(WindowStateSection, "Flags", current.Flags);
  placement.ShowCmd = ini.ReadInteger(WindowStateSection, "ShowCmd", current.ShowCmd);
  // Presence alone sets HasNormalPos, so a value whose fields all fail to read still counts as a
  // stored position.
  placement.HasNormalPos = ini.HasKey(WindowStateSection, "NormalPos");
  if (placement.HasNormalPos) {
    const std::string value = ini.ReadString(WindowStateSection, "NormalPos", "");
    const std::vector<std::string_view> fields = PositionFields(value);
    const std::array<std::int32_t*, 4> edges = {&placement.Left, &placement.Top, &placement.Right, &placement.Bottom};
    // Fewer than four fields leave the later edges at current's values, and fields past the fourth
    // are ignored: "5,6" sets only Left and Top.
    for (std::size_t i = 0; i < edges.size() && i < fields.size(); ++i) {
      *edges[i] = ParseProfileInteger(fields[i], *edges[i]);
    }
  }
  placement.PixelsPerInch = ini.ReadInteger(WindowStateSection, "PixelsPerInch", current.PixelsPerInch);
  placement.Color = ini.ReadInteger(WindowStateSection, "Color", current.Color);
  return placement;
}

void WriteWindowPlacement(TIniFile& ini, const TWindowPlacement& placement) {
  ini.WriteInteger(WindowStateSection, "Flags", placement.Flags);
  ini.WriteInteger(WindowStateSection, "ShowCmd", placement.ShowCmd);
  ini.WriteString(WindowStateSection, "NormalPos",
                  std::to_string(placement.Left) + "," + std::to_string(placement.Top) + "," +
                      std::to_string(placement.Right) + "," + std::to_string(placement.Bottom));
  ini.WriteInteger(WindowStateSection, "PixelsPerInch", placement.PixelsPerInch);
  ini.WriteInteger(WindowStateSection, "Color", placement.Color);
}

TWindowPlacement LoadWindowPlacement(const std::filesystem::path& path, const TWindowPlacement& current) {
  return ReadWindowPlacement(TIniFile(path), current);
}

bool SaveWindowPlacement(const std::filesystem::path& path, const TWindowPlacement& placement) {
  TIniFile ini(path);
  WriteWindowPlacement(ini, placement);
  return ini.Save();
}

TPlacementDecision DecidePlacement(const TWindowPlacement& stored, std::int32_t currentPixelsPerInch) {
  TPlacementDecision decision;
  // Any difference in pixels per inch, such as 96 stored and 120 now, returns every other field at
  // its default.
  decision.Apply = stored.PixelsPerInch == currentPixelsPerInch;
  if (!decision.Apply) return decision;
  // Without a stored "NormalPos", Move stays false and Left and Top carry whatever the placement
  // held.
  decision.Move = stored.HasNormalPos;
  decision.Left = stored.Left;
  decision.Top = stored.Top;
  decision.StartState =
      stored.ShowCmd == ShowMinimized || stored.ShowCmd == ShowMinNoActive ? TStartState::Minimized : TStartState::Normal;
  return decision;
}

}  // namespace orbalo
