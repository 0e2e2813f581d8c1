#include "lessons/evaluate.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/text.h"

namespace trig {
namespace {

class Reader {
 public:
  Reader(std::string_view text, double theta) : whole_(text), rest_(text), theta_(theta) {}

  double Whole() {
    const double value = Sum();
    Expect(TrimLeft(rest_).empty());
    return value;
  }

 private:
  void Expect(bool found) const {
    if (!found) throw std::runtime_error("cannot read " + Quoted(whole_));
  }

  bool Take(std::string_view token) {
    rest_ = TrimLeft(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take("/")) {
        value /= Factor();
      } else if (Take("·") || Take("×")) {
        value *= Factor();
      } else if (const std::optional<double> next = Power()) {
        value *= *next;
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take("-")) return -Factor();
    const std::optional<double> value = Power();
    Expect(value.has_value());
    return *value;
  }

  std::optional<double> Power() {
    const std::optional<double> base = Atom();
    return base && Take("^") ? std::pow(*base, Factor()) : base;
  }

  std::optional<double> Atom() {
    if (Take("(")) {
      const double value = Sum();
      Expect(Take(")"));
      return value;
    }
    if (Take("π")) return std::numbers::pi;
    if (Take("θ")) return theta_;
    if (Take("√")) return std::sqrt(Factor());
    for (const std::string_view name : {"sin", "cos", "tan", "csc", "sec", "cot"}) {
      if (Take(name)) return Function(name);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number,
                                              std::chars_format::fixed);
    if (error != std::errc() || rest_.starts_with('-')) return std::nullopt;
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  double Function(std::string_view name) {
    const double power = Take("^") ? Atom().value_or(NAN) : 1;
    const double angle = Factor();
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    const double value = name == "sin"   ? sine
                         : name == "cos" ? cosine
                         : name == "tan" ? sine / cosine
                         : name == "csc" ? 1 / sine
                         : name == "sec" ? 1 / cosine
                                         : cosine / sine;
    return std::pow(value, power);
  }

  const std::string_view whole_;
  std::string_view rest_;
  const double theta_;
};

}  // namespace

double Evaluate(std::string_view reading, double theta) { return Reader(reading, theta).Whole(); }

}  // namespace trig
