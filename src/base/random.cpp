#include "base/random.h"

#include <cstdint>
#include <numeric>

#include "base/fatal.h"
#include "base/numbers.h"

namespace trig {
namespace {

// Spreads neighbouring seeds over the whole range.
std::uint32_t Scatter(std::uint32_t x) {
  x = (x + 0x9E3779B9) * 0x85EBCA6B;
  x = (x ^ x >> 13) * 0xC2B2AE35;
  return x ^ x >> 16;
}

}  // namespace

Random::Random(int seed) : engine_(Scatter(seed)) {}

float Random::Rnd() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

int Random::Below(int count) { return Int(Rnd() * static_cast<float>(count)); }

int Random::Rand(double low, double high) {
  if (Int(low) != low || Int(high) != high) Fatal("Parameters for Rand() are not integers");
  if (high < low) std::swap(low, high);
  return Int(low) + Below(Int(high - low) + 1);
}

std::vector<int> Random::RandomOrder(int size, int count) {
  Require(count >= 0 && count <= size, "more numbers asked for than there are");
  std::vector<int> pool(size);
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<int> order(count);
  for (int& number : order) {
    const auto drawn = pool.begin() + Below(static_cast<int>(pool.size()));
    number = *drawn;
    pool.erase(drawn);
  }
  return order;
}

}  // namespace trig
