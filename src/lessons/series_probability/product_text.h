#pragma once

#include <string>

#include "base/text.h"

namespace trig {

// Every whole number from `first` to `last` as a factor: "1·2·3", or "52·51".
inline std::string ProductText(int first, int last) {
  if (first == last) return Text(last);
  return Text(first, Sign::Dot, ProductText(first < last ? first + 1 : first - 1, last));
}

}  // namespace trig
