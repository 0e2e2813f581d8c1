#pragma once

#include <compare>
#include <cstdint>

namespace trig {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  auto operator<=>(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kCyan{0, 255, 255};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kYellow{255, 255, 0};

inline constexpr Color kGrey{192, 192, 192};
inline constexpr Color kLightCyan{128, 255, 255};
inline constexpr Color kPaleCyan{192, 255, 255};
inline constexpr Color kLightYellow{255, 255, 192};

}  // namespace trig
