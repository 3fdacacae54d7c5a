#pragma once
// The plain answer of a completed calculation: how much the contamination adds to a person's dose
// from today on, over the coming year and until the person turns 18, where the year's figure
// stands against 1 mSv and 20 mSv, and one short paragraph that says so in plain Japanese. It
// reads the calculation's own model, so that the threshold and a chosen last day of stay end the
// added dose as they end every other dose; the natural background is left out and the living
// conditions are applied.
#include "calc/inputs.h"

#include <chrono>
#include <optional>
#include <string>

namespace calc {

// Where a year's added dose stands: at most the public limit of 1 mSv, which is also the long-term
// goal for added dose; the band of 1 to 20 mSv for living with lasting contamination; above the
// 20 mSv at which evacuation orders may be lifted.
enum class ReferenceBand { UpTo1, From1To20, Above20 };

inline constexpr double PublicLimitMilliSv = 1;
inline constexpr double EvacuationLiftMilliSv = 20;
// The age up to which the answer sums a child's dose.
inline constexpr int AdultAge = 18;

ReferenceBand referenceBandOf(double annualAddedMilliSv);
// 「年1 mSv以下」, 「年1〜20 mSv」 or 「年20 mSv超」.
const char* referenceBandName(ReferenceBand band);

// What the window, the report and the batch call the paragraph.
inline constexpr const char* AnswerTitle = "この結果の答え";

struct PlainAnswer {
    // Added by contamination over the coming year from the later of today and time point 1, food
    // and water included, mSv.
    double nextYearAddedMilliSv = 0;
    // Added through the air from then until the person turns 18; none from the age of 18 on.
    std::optional<double> until18AddedMilliSv;
    ReferenceBand band = ReferenceBand::UpTo1;
    std::string text; // the paragraph, UTF-8
};

// The dose from contamination between two days after time point 1, in mSv: the model's excess
// dose rate integrated from `fromDay` to `toDay`, ended by its exposure end where the model has
// one, weighed by the living conditions.
double addedDoseBetween(const ExposureModel& model, DecayMethod method, double fromDay,
                        double toDay);

// What a completed calculation means for the person. `today` is the date of day offset 0; a date
// that is not real leaves the paragraph without calendar dates. `caution` is the calculation's
// caution, empty for none.
PlainAnswer plainAnswerOf(const ExposureInputs& inputs, const ExposureModel& model,
                          const ExposureResults& results, const std::string& caution,
                          std::chrono::year_month_day today);

} // namespace calc
