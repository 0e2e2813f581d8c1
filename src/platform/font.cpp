#include "platform/font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "platform/qt.h"

namespace trig {
namespace {

struct Family {
  QStringList names;  // the first that is installed
  QFont::StyleHint fallback;
  const char* package;  // the Debian package that has the first
};

// The families of lesson text: the cells are as wide as the fixed-width face, and the boxes that
// the others fill were sized to the widths of theirs.
enum LessonFamily { kFixedWidth, kSerif, kSans, kVerdana, kLessonFamilyCount };

const Family& LessonFamilyAt(int index) {
  static const Family families[kLessonFamilyCount] = {
      // Theta is drawn as a zero with a bar, so only fonts with a plain zero will do.
      {{"Nimbus Mono PS", "Courier New", "FreeMono"}, QFont::TypeWriter, "fonts-urw-base35"},
      {{"Liberation Serif", "Times New Roman"}, QFont::Serif, "fonts-liberation2"},
      {{"Liberation Sans", "Arial"}, QFont::SansSerif, "fonts-liberation2"},
      {{"DejaVu Sans", "Verdana"}, QFont::SansSerif, "fonts-dejavu-core"},
  };
  return families[index];
}

const Family& FamilyOf(Typeface face) {
  switch (face) {
    case Typeface::CourierNew:
      return LessonFamilyAt(kFixedWidth);
    case Typeface::TimesNewRoman:
    case Typeface::Symbol:
      return LessonFamilyAt(kSerif);
    case Typeface::Verdana:
      return LessonFamilyAt(kVerdana);
    case Typeface::Arial:
    case Typeface::MsSansSerif:
      break;
  }
  return LessonFamilyAt(kSans);
}

int PixelSize(const Font& font) {
  const int pixels = std::max(1, Nearest(font.size * 4 / 3));
  // At 27 pixels the cell font's ink would leave the band of a row that animations move.
  return font.face == Typeface::CourierNew && pixels == 27 ? 26 : pixels;
}

bool IsMonospaced(const Font& font) { return font.face == Typeface::CourierNew; }

const QFontMetricsF& MetricsOf(const Font& font) {
  // Never destroyed: Qt's fonts must not outlive the application.
  static auto& cache = *new std::map<Font, QFontMetricsF>;
  auto found = cache.find(font);
  if (found == cache.end()) found = cache.emplace(font, QFontMetricsF(ToQt(font))).first;
  return found->second;
}

}  // namespace

QFont ToQt(const Font& font) {
  const Family& family = FamilyOf(font.face);
  QFont result;
  result.setFamilies(family.names);
  result.setStyleHint(family.fallback, QFont::NoSubpixelAntialias);
  result.setPixelSize(PixelSize(font));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setKerning(false);
  // Widths that are not hinted are the same at every display scale, and so are the line breaks.
  result.setHintingPreference(IsMonospaced(font) ? QFont::PreferFullHinting
                                                 : QFont::PreferVerticalHinting);
  return result;
}

int TextWidth(std::string_view text, const Font& font) {
  if (IsMonospaced(font)) return Len(text) * Nearest(PixelSize(font) * 0.6);
  return Nearest(
      MetricsOf(font).horizontalAdvance(QString::fromStdString(ShownAsUtf8(text, font))));
}

int TextHeight(const Font& font) {
  if (IsMonospaced(font)) return RoundUp(PixelSize(font) * 1.15);
  return Baseline(font) + RoundUp(MetricsOf(font).descent());
}

int Baseline(const Font& font) {
  if (IsMonospaced(font)) return RoundUp(PixelSize(font) * 0.86);
  if (font.face == Typeface::Symbol) return PixelSize(font);
  return Nearest(MetricsOf(font).ascent());
}

std::vector<FaceSource> MissingLessonFaces() {
  // Qt names the foundry too, in brackets, where two have a family.
  QStringList installed;
  for (const QString& family : QFontDatabase::families()) installed << family.section(" [", 0, 0);
  std::vector<FaceSource> missing;
  for (int index = 0; index < kLessonFamilyCount; ++index) {
    const Family& family = LessonFamilyAt(index);
    if (std::ranges::none_of(family.names, [&](const QString& name) {
          return installed.contains(name, Qt::CaseInsensitive);
        })) {
      missing.push_back({family.names.first().toStdString(), family.package});
    }
  }
  return missing;
}

std::vector<std::string> LessonFacePackages() {
  std::vector<std::string> packages;
  for (int index = 0; index < kLessonFamilyCount; ++index) {
    const std::string package = LessonFamilyAt(index).package;
    if (std::ranges::count(packages, package) == 0) packages.push_back(package);
  }
  return packages;
}

std::string ShownAsUtf8(std::string_view text, const Font& font) {
  if (font.face != Typeface::Symbol && !font.symbolCodes) return PlainToUtf8(text);
  static const std::map<char, const char*> kSymbols = {{'a', "α"},    {'b', "β"},    {'p', "π"},
                                                       {'q', "θ"},    {'\xA5', "∞"}, {'\xAC', "←"},
                                                       {'\xAE', "→"}, {'\xBB', "≈"}};
  std::string result;
  for (const char c : text) {
    const auto found = kSymbols.find(c);
    result += found == kSymbols.end() ? PlainToUtf8({&c, 1}) : found->second;
  }
  return result;
}

}  // namespace trig
