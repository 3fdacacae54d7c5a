#pragma once
// The excess dose of one nuclide that decays from a rate with a half-life: the integral every
// dose of the program is made of, forward from time point 1 or back to an earlier day.
#include "calc/checked.h"
#include "calc/types.h"

#include <cmath>

namespace calc {

// Beyond this many half-lives an interval holds the whole dose still to come, and the power of two
// is not formed.
inline constexpr double WholeDoseHalfLives = 100;

// `rate` in mSv/h at the start, doses in mSv.
class DecayingDose {
  public:
    DecayingDose(Checked rate, double halfLifeDays)
        : halfLifeDays_(halfLifeDays), whole_(rate * HoursPerDay * halfLifeDays / std::log(2.0)) {}
    // Everything still to come.
    Checked whole() const { return whole_; }
    // The first `days` days. An overflowing power of two makes the interval hold the whole dose.
    Checked over(Checked days) const {
        return whole_ * (Checked(1) - Checked(1) / powerOfTwo(days / halfLifeDays_));
    }
    bool spansWholeDose(double days) const {
        return (Checked(days) / halfLifeDays_).value() > WholeDoseHalfLives;
    }

  private:
    double halfLifeDays_;
    Checked whole_;
};

} // namespace calc
