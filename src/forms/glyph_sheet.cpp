#include "forms/glyph_sheet.h"

#include "base/fatal.h"

namespace trig {
namespace {

constexpr int kFirstCode = 127;
constexpr int kCodesPerRow = 43;

Canvas DrawGlyphSheet() {
  struct Group {
    GlyphTarget target;
    Color ink, paper;
  };
  constexpr Group kGroups[] = {{GlyphTarget::WhiteOnBlue, kWhite, kBlue},
                               {GlyphTarget::BlackOnWhite, kBlack, kWhite},
                               {GlyphTarget::BlackOnLightCyan, kBlack, kLightCyan}};
  constexpr std::pair<Sign, char> kSymbolCodes[] = {{Sign::LeftArrow, '\xAC'},
                                                    {Sign::RightArrow, '\xAE'},
                                                    {Sign::Infinity, '\xA5'},
                                                    {Sign::Alpha, 'a'},
                                                    {Sign::Approximately, '\xBB'},
                                                    {Sign::Beta, 'b'},
                                                    {Sign::Pi, 'p'}};
  constexpr Font kFont{.face = Typeface::Symbol, .size = 18, .bold = true};
  constexpr int kBaseline = 19;

  Canvas sheet(921, 455);
  for (const Group& group : kGroups) {
    const Rect first = GlyphCell(Sign::Delta, group.target);
    sheet.FillRect({first.x, first.y, kCodesPerRow * first.width, 3 * first.height + 1},
                   group.paper);
    for (const auto& [sign, code] : kSymbolCodes) {
      const Rect cell = GlyphCell(sign, group.target);
      sheet.DrawCharacter({cell.x, cell.y + kBaseline - Baseline(kFont)}, cell.width, code, kFont,
                          group.ink);
    }
  }
  return sheet;
}

}  // namespace

const Canvas& GlyphSheet() {
  static const Canvas kSheet = DrawGlyphSheet();
  return kSheet;
}

Rect GlyphCell(Sign sign, GlyphTarget target) {
  const int index = static_cast<int>(sign) - kFirstCode;
  Require(index >= 0, "not a sign");
  const int groupTop = 200 + 85 * static_cast<int>(target);
  return {20 + index % kCodesPerRow * 16,
          groupTop + index / kCodesPerRow * 25 + (sign == Sign::Pi ? 1 : 0), 16, 25};
}

}  // namespace trig
