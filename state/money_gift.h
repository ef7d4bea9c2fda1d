// The money gift the parents' call sends and a watched video pays: a draw of 0 to 99 gives
// 100000 up to 49, 150000 from 50 to 89 and 200000 from 90.
#pragma once

#include <array>

namespace money_gift {

inline constexpr int kDraws = 100;

struct Band {
  int lastDraw;
  int money;
};
inline constexpr std::array<Band, 3> kBands{{{49, 100000}, {89, 150000}, {99, 200000}}};

constexpr int ForDraw(int draw) {
  for (const Band& band : kBands) {
    if (draw <= band.lastDraw) return band.money;
  }
  return kBands.back().money;
}

}  // namespace money_gift
