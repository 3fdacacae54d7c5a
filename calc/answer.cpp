/*
 * Builds the plain answer of a completed calculation. plainAnswerOf starts at the later of today
 * and time point 1 and sums the added dose for the coming year, food and water included. For a
 * person under 18 it also sums the dose until age 18. It then places the year's total in a
 * reference band, and paragraph writes the Japanese text from the small text helpers.
 * addedDoseBetween integrates the model's excess rate for one or two nuclides, cuts it at the
 * model's exposure end and weighs it by the contamination dose factor.
 */
#include "calc/answer.h"

#include "calc/checked.h"
#include "calc/date_text.h"
#include "calc/decaying_dose.h"
#include "calc/display.h"
#include "calc/names.h"

#include <algorithm>
#include <cstdint>

namespace calc {

namespace chrono = std::chrono;

namespace {

// The dose of one nuclide from `from` to `to` days: the rate it has decayed to by `from`,
// integrated over the span.
Checked decayedDoseBetween(Checked rate, double halfLifeDays, double from, double to) {
    // Decays the rate to day `from` by half raised to from/halfLife, so a 30-day half-life at from
    // = 30 halves it, then integrates over the to − from days.
    const Checked rateAtStart = rate * powerOfHalf(Checked(from) / halfLifeDays);
    return DecayingDose(rateAtStart, halfLifeDays).over(Checked(to) - from);
}

std::string doseText(double milliSv) {
    return roundedText(milliSv, 3) + " mSv";
}

// The reading's unit as prose writes it.
const char* readingUnitText(DoseRateUnit unit) {
    switch (unit) {
    case DoseRateUnit::MilliSvPerHour:
        return "mSv/h";
    case DoseRateUnit::MicroSvPerHour:
        // MicroSvPerHour falls through to the return after the switch, so every path returns a
        // text.
        break;
    case DoseRateUnit::NanoSvPerHour:
        return "nSv/h";
    case DoseRateUnit::MicroGyPerHour:
        return "μGy/h";
    case DoseRateUnit::NanoGyPerHour:
        return "nGy/h";
    }
    return "μSv/h";
}

std::string halfLifeText(double days) {
    const HalfLifeInUnit shown = halfLifeInBestUnit(days);
    return roundedText(shown.value) + " " + nameOf(shown.unit);
}

std::string percentText(double fraction) {
    return roundedText(fraction * 100, 3) + "%";
}

// How the dose rate was taken to fall.
std::string decayText(const ExposureModel& model, DecayMethod method) {
    if (method == DecayMethod::NoDecay)
        return "減らないとして";
    // A second half-life that is zero, negative or NaN fails `> 0`, so only one nuclide is named.
    if (!(model.HalfLife2Days > 0))
        return "半減期 " + halfLifeText(model.HalfLife1Days) + "で減るとして";
    return "半減期 " + halfLifeText(model.HalfLife1Days) + "(" + percentText(model.Fraction1) +
           ")と " + halfLifeText(model.HalfLife2Days) + "(" + percentText(model.Fraction2) +
           ")の2核種で減るとして";
}

// The day `offset` days from today, named as a date where today's date is known.
std::string dayText(chrono::year_month_day today, double offset, const char* unnamed) {
    const std::optional<chrono::year_month_day> date = dateAtOffset(today, offset);
    return date ? dateText(*date) : unnamed;
}

std::string livingText(const ExposureInputs& inputs, const ExposureModel& model) {
    // A factor of exactly 1 is written as a whole day outdoors; any other value writes the input
    // hours and shielding factor.
    if (model.ContaminationDoseFactor == 1)
        return "屋外で1日24時間過ごすとして";
    return "屋外で1日" + generalText(inputs.HoursOutdoors) + "時間、屋内(屋外の" +
           generalText(inputs.ShieldingFactor) + "倍)で" +
           generalText(HoursPerDay - inputs.HoursOutdoors) + "時間過ごすとして";
}

std::string stayText(const ExposureInputs& inputs, chrono::year_month_day today) {
    // Without a last day of stay this part is empty, and the sentence goes straight on to the
    // living conditions.
    if (!inputs.StayEndChecked)
        return "";
    return dayText(today, inputs.StayEndOffset, "最終滞在日") + "まで住むとして、";
}

// The whole years by which the reading precedes today; 0 for a reading of this year or later.
std::int64_t yearsBeforeToday(std::int32_t firstPointDay) {
    // Past readings have negative day offsets: −800 days over a year of about 365 days gives 2.19,
    // truncated to 2. A later day gives zero or less, which the caller's `>= 1` test skips.
    return static_cast<std::int64_t>(-static_cast<double>(firstPointDay) / DaysPerYear);
}

std::string bandText(ReferenceBand band) {
    const std::string head = std::string("今後1年間の値は") + referenceBandName(band) + "で、";
    switch (band) {
    case ReferenceBand::UpTo1:
        return head + "一般の人の線量限度で長期の目標でもある 1 mSv を超えず、避難指示解除の基準の "
                      "20 mSv を下回ります。";
    case ReferenceBand::From1To20:
        return head + "一般の人の線量限度で長期の目標でもある 1 mSv を超え、避難指示解除の基準の "
                      "20 mSv 以下です。事故後も汚染が続く地域で ICRP "
                      "が示す年1〜20 mSvの範囲にあり、下げる工夫が勧められます。";
    case ReferenceBand::Above20:
        break;
    }
    return head +
           "避難指示解除の基準の 20 mSv を超え、一般の人の線量限度の 1 mSv の20倍を超えます。";
}

std::string paragraph(const ExposureInputs& inputs, const ExposureModel& model,
                      const ExposureResults& results, const PlainAnswer& answer,
                      const std::string& caution, chrono::year_month_day today) {
    const double readingDay = inputs.FirstPointDay;
    std::string text =
        dayText(today, readingDay, "時間指定１") + "の " + generalText(inputs.FirstReading) + " " +
        readingUnitText(inputs.FirstReadingUnit) + " から、" + decayText(model, inputs.Method) +
        "、" + stayText(inputs, today) + livingText(inputs, model) + "計算しました。";
    if (const std::int64_t years = yearsBeforeToday(inputs.FirstPointDay); years >= 1)
        text += "この測定日は今日より" + std::to_string(years) +
                "年前です。今日測った値なら、時間指定１を今日(" + dayText(today, 0, "今日") +
                ")にして計算し直してください。";
    // Counts from the reading day or today (offset 0), whichever is later, matching the start used
    // in plainAnswerOf.
    text += "自然放射線を除いた事故による被曝は、" +
            dayText(today, std::max(readingDay, 0.0), "今日") + "からの1年間で " +
            doseText(answer.nextYearAddedMilliSv);
    // FoodAnnualDose is scaled by 1000 to the mSv that doseText writes.
    if (results.FoodAnnualDose != 0)
        text += "(食品・水の " + doseText(results.FoodAnnualDose * 1000) + " を含む)";
    // Set only under AdultAge, so for age 5 the text reads 13年間.
    if (answer.until18AddedMilliSv)
        text += "、18歳になるまでの" + std::to_string(std::int64_t{AdultAge} - inputs.AgeYears) +
                "年間で " + doseText(*answer.until18AddedMilliSv) + "(大気のみ)";
    text += "です。" + bandText(answer.band);
    if (!caution.empty())
        text += "注意: " + caution + "。";
    return text;
}

} // namespace

ReferenceBand referenceBandOf(double annualAddedMilliSv) {
    // Both limits are inclusive: exactly 1 mSv is UpTo1 and exactly 20 mSv is From1To20.
    if (annualAddedMilliSv <= PublicLimitMilliSv)
        return ReferenceBand::UpTo1;
    if (annualAddedMilliSv <= EvacuationLiftMilliSv)
        return ReferenceBand::From1To20;
    return ReferenceBand::Above20;
}

const char* referenceBandName(ReferenceBand band) {
    switch (band) {
    case ReferenceBand::UpTo1:
        return "年1 mSv以下";
    case ReferenceBand::From1To20:
        return "年1〜20 mSv";
    case ReferenceBand::Above20:
        break;
    }
    return "年20 mSv超";
}

double addedDoseBetween(const ExposureModel& model, DecayMethod method, double fromDay,
                        double toDay) {
    // An exposure end of zero or less means no end. With an end of 100 days and toDay of 365, the
    // integral stops at 100; a start at or past the end yields 0.
    const double end = model.ExposureEndDays > 0 ? std::min(toDay, model.ExposureEndDays) : toDay;
    if (!(end > fromDay))
        return 0;
    const Checked rate = model.FirstExcessRate;
    Checked excess;
    if (method == DecayMethod::NoDecay) {
        // Without decay the hourly rate is constant, so the dose is rate × HoursPerDay × days.
        excess = rate * HoursPerDay * (Checked(end) - fromDay);
    } else {
        excess = decayedDoseBetween(rate, model.HalfLife1Days, fromDay, end);
        // As the interval doses do: nuclide 2 with its share of the rate, plus nuclide 1's share.
        if (model.HalfLife2Days > 0)
            excess = decayedDoseBetween(Checked(model.Fraction2) * rate, model.HalfLife2Days,
                                        fromDay, end) +
                     excess * model.Fraction1;
    }
    // Living conditions are applied once, to the summed excess.
    return (excess * model.ContaminationDoseFactor).value();
}

PlainAnswer plainAnswerOf(const ExposureInputs& inputs, const ExposureModel& model,
                          const ExposureResults& results, const std::string& caution,
                          chrono::year_month_day today) {
    // Days from time point 1 to the later of today and time point 1.
    const double start = std::max(-static_cast<double>(inputs.FirstPointDay), 0.0);
    PlainAnswer answer;
    // The year's figure adds food and water to the air dose; the until-18 figure stays air only.
    answer.nextYearAddedMilliSv =
        (Checked(addedDoseBetween(model, inputs.Method, start, start + DaysPerYear)) +
         Checked(results.FoodAnnualDose) * 1000)
            .value();
    // From age 18 on the optional stays empty and the paragraph leaves out the child sentence.
    if (inputs.AgeYears < AdultAge) {
        const double years = AdultAge - static_cast<double>(inputs.AgeYears);
        answer.until18AddedMilliSv =
            addedDoseBetween(model, inputs.Method, start, start + years * DaysPerYear);
    }
    answer.band = referenceBandOf(answer.nextYearAddedMilliSv);
    // Built last because the text reads the band and both sums set above.
    answer.text = paragraph(inputs, model, results, answer, caution, today);
    return answer;
}

} // namespace calc
