#pragma once
// The decay model of the excess dose rate: half-lives and shares of one or two nuclides, where
// each method takes them from, and the extinction reference time.
#include "calc/inputs.h"

#include <cstdint>

namespace calc {

class WriteList;

// Values derived from the inputs that the later steps share. Whole-number differences are kept
// in 64 bits so that no difference of two 32-bit inputs can overflow.
struct WorkingValues {
    std::int64_t YearsUntilAge15 = 0;
    double DaysUntilAge15 = 0;
    std::int64_t DayDifference = 0; // time point 2 minus time point 1, days
    double SecondExcessRate = 0;    // mSv/h, two-point methods only
};

// Sets the half-lives, shares and extinction time of `model` and writes the derived half-life
// with its unit, the solved shares and the extinction time. False, with nothing written, when the
// two readings cannot come from the two half-lives of the two-point mix: each share solved from
// them must lie within 0..1, since the fall of a mix lies between the falls of its nuclides.
[[nodiscard]] bool DeriveDecayModel(const ExposureInputs& inputs, const WorkingValues& working,
                                    ExposureModel& model, WriteList& out);

} // namespace calc
