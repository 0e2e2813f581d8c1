#pragma once

#include <functional>
#include <optional>
#include <string>

// How patient the program is with files that others are using.
namespace trig {

// Long enough for another program to finish one write.
inline constexpr double kBriefPatience = 2;

// Repeats the attempt, with the windows alive and the hourglass showing from its first failure,
// until it throws no FileError or the seconds have passed. Returns the reason for the last failure,
// or nothing on success. A LastingFileError is the last failure at once.
[[nodiscard]] std::optional<std::string> KeepTrying(double seconds,
                                                    const std::function<void()>& attempt);

}  // namespace trig
