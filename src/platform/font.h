#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace trig {

// Each is shown in a free font of the same measurements, or the nearest one installed.
enum class Typeface {
  CourierNew,
  TimesNewRoman,
  Arial,
  MsSansSerif,
  Verdana,
  Symbol,  // Greek letters in place of the Latin ones: q is theta, p is pi
};

struct Font {
  Typeface face = Typeface::MsSansSerif;
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  // Codes read as the Symbol face reads them, but shown in this face's own signs: a sign then has
  // the weight and the height of the letters around it.
  bool symbolCodes = false;
  auto operator<=>(const Font&) const = default;
};

// The font of the cell grid: every character is 16 pixels wide.
inline constexpr Font kCellFont{.face = Typeface::CourierNew, .size = 20, .bold = true};

// In pixels, whatever the display's scale.
int TextWidth(std::string_view text, const Font& font);
int TextHeight(const Font& font);
int Baseline(const Font& font);  // below the top of the text

// A face that text is drawn in, and the Debian package that has it.
struct FaceSource {
  std::string family;
  std::string package;
};

// Of the four families that lesson text is drawn in, those of which the computer has no face:
// each is named by its first face. Text asked for in such a family is drawn in another face, whose
// widths do not fit.
std::vector<FaceSource> MissingLessonFaces();
// The Debian packages that have the first face of each family of lesson text.
std::vector<std::string> LessonFacePackages();

// The characters that the font shows for a one-byte text.
std::string ShownAsUtf8(std::string_view text, const Font& font);

}  // namespace trig
