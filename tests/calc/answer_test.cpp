// The plain answer: the added dose over the coming year and until 18 against closed forms, the
// identity with the annual dose row for a reading taken today, the bands and the paragraph.
#include "calc/answer.h"

#include "calc/caution.h"
#include "calc/living.h"
#include "window_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

namespace calc {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::year_month_day Today = 2026y / 12 / 13;
constexpr double Year = DaysPerYear;
// The background of the start-up fields, 0.05 μSv/h, and the rate at which the threshold of
// 0.0001 of it ends the excess: 0.05 μSv/h × 0.0001.
constexpr double Background = 0.00005;
constexpr double ThresholdExcess = Background * 0.0001;

// A reading in μSv/h taken `daysBeforeToday` days ago, with the given half-life in years.
CalculationFields readingOf(double microSvPerHour, std::int32_t daysBeforeToday,
                            std::string halfLifeYears, int age) {
    CalculationFields fields = test::startUpFields();
    fields.today = Today;
    fields[Input::FirstReading].text = std::to_string(microSvPerHour);
    fields[Input::FirstPointDay].day = -daysBeforeToday;
    fields[Input::HalfLife1].text = std::move(halfLifeYears);
    fields[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Years);
    fields[Input::Age].text = std::to_string(age);
    return fields;
}

double excessOf(double microSvPerHour) {
    return microSvPerHour * 0.001 - Background;
}

// The decaying-dose integral of an excess rate R (mSv/h) with half-life T (days) from day a to
// day b: R · 24 · T / ln 2 · (2^(−a/T) − 2^(−b/T)).
double decayingIntegral(double rate, double halfLifeDays, double a, double b) {
    return rate * 24 * halfLifeDays / std::numbers::ln2 *
           (std::exp2(-a / halfLifeDays) - std::exp2(-b / halfLifeDays));
}

struct ClosedFormCase {
    std::string name;
    CalculationFields fields;
    double nextYear;               // mSv
    std::optional<double> until18; // mSv
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ClosedFormCase> closedFormCases() {
    const double caesium137 = 30.07 * Year;
    const double caesium134 = 2.0652 * Year;
    const double iodineDays = 8.0207;
    std::vector<ClosedFormCase> cases;

    // A 4-year-old, 0.25 μSv/h today, caesium-137: the coming year and 14 years to 18.
    const double r = excessOf(0.25);
    cases.push_back({"decaying from today", readingOf(0.25, 0, "30.07", 4),
                     decayingIntegral(r, caesium137, 0, Year),
                     decayingIntegral(r, caesium137, 0, 14 * Year)});

    // Read two years ago with caesium-134: the year starts today, 730 days after the reading.
    cases.push_back({"decaying from a reading two years ago", readingOf(0.4, 730, "2.0652", 10),
                     decayingIntegral(excessOf(0.4), caesium134, 730, 730 + Year),
                     decayingIntegral(excessOf(0.4), caesium134, 730, 730 + 8 * Year)});

    // A reading dated after today: the year starts on its day.
    cases.push_back({"reading dated after today", readingOf(0.25, -30, "30.07", 20),
                     decayingIntegral(r, caesium137, 0, Year), std::nullopt});

    CalculationFields constant = readingOf(0.3, 400, "30.07", 5);
    constant[Input::Method].item = static_cast<int>(DecayMethod::NoDecay);
    cases.push_back(
        {"no decay", constant, excessOf(0.3) * 24 * Year, excessOf(0.3) * 24 * 13 * Year});

    CalculationFields mix = readingOf(0.5, 100, "2.0652", 0);
    mix[Input::Method].item = static_cast<int>(DecayMethod::NuclideMix);
    mix[Input::Percent1].text = "40";
    mix[Input::Percent2].text = "60";
    mix[Input::HalfLife2].text = "30.07";
    mix[Input::HalfLife2Unit].item = static_cast<int>(TimeUnit::Years);
    const auto twoNuclides = [](double rate, double a, double b) {
        return 0.4 * decayingIntegral(rate, 2.0652 * Year, a, b) +
               0.6 * decayingIntegral(rate, 30.07 * Year, a, b);
    };
    cases.push_back({"two nuclides", mix, twoNuclides(excessOf(0.5), 100, 100 + Year),
                     twoNuclides(excessOf(0.5), 100, 100 + 18 * Year)});

    // Eight hours outdoors, a wooden house letting through 0.4: a day's dose is 0.6 of outdoors'.
    CalculationFields wooden = readingOf(0.25, 0, "30.07", 4);
    wooden[Input::HoursOutdoors].text = "8";
    wooden[Input::Shielding].text = "0.4";
    const double woodenFactor = (8 + 16 * 0.4) / 24;
    cases.push_back({"living conditions", wooden,
                     woodenFactor * decayingIntegral(r, caesium137, 0, Year),
                     woodenFactor * decayingIntegral(r, caesium137, 0, 14 * Year)});

    // Food is part of the coming year only: 100 Bq/kg of caesium-137 in vegetables, 0.1424436 mSv.
    CalculationFields food = readingOf(0.25, 0, "30.07", 4);
    food[Input::CaesiumVegetables].text = "100";
    cases.push_back({"food in the coming year only", food,
                     decayingIntegral(r, caesium137, 0, Year) + 0.1424436,
                     decayingIntegral(r, caesium137, 0, 14 * Year)});

    // A last day of stay 100 days from today ends the added dose there.
    CalculationFields leaving = readingOf(0.25, 0, "30.07", 4);
    leaving[Input::StayEnd].checked = true;
    leaving[Input::StayEnd].text = "100";
    cases.push_back({"last day of stay", leaving, decayingIntegral(r, caesium137, 0, 100),
                     decayingIntegral(r, caesium137, 0, 100)});

    // Iodine read today: the threshold ends the excess once it has fallen to ThresholdExcess, so
    // the whole dose is R · 24 · T / ln 2 · (1 − ThresholdExcess / R).
    CalculationFields iodine = readingOf(0.25, 0, "30.07", 4);
    iodine[Input::HalfLife1].text = "8.0207";
    iodine[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Days);
    const double iodineWhole = r * 24 * iodineDays / std::numbers::ln2 * (1 - ThresholdExcess / r);
    cases.push_back({"threshold ends the dose", iodine, iodineWhole, iodineWhole});

    // Iodine read on the accident day years ago: gone long before today.
    CalculationFields oldIodine = iodine;
    oldIodine[Input::FirstPointDay].day = -5756;
    cases.push_back({"gone before today", oldIodine, 0, 0});
    return cases;
}

class AnswerClosedForms : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(AnswerClosedForms, AddedDosesMatch) {
    const ClosedFormCase& c = GetParam();
    const CalculationOutcome outcome = runCalculation(c.fields, {});
    ASSERT_EQ(outcome.ending, Ending::Completed) << outcome.message;
    ASSERT_TRUE(outcome.answer);
    const auto near = [](double expected) { return std::fabs(expected) * 1e-9 + 1e-15; };
    EXPECT_NEAR(outcome.answer->nextYearAddedMilliSv, c.nextYear, near(c.nextYear));
    ASSERT_EQ(outcome.answer->until18AddedMilliSv.has_value(), c.until18.has_value());
    if (c.until18) {
        EXPECT_NEAR(*outcome.answer->until18AddedMilliSv, *c.until18, near(*c.until18));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerClosedForms, testing::ValuesIn(closedFormCases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// With time point 1 today and the living conditions off, the coming year's added dose is the
// annual dose row less its natural part, plus the food dose: the answer and the design's row read
// one model.
TEST(AnswerIdentity, ComingYearIsTheAnnualRowWithoutItsNaturalPartPlusFood) {
    const std::function<void(CalculationFields&)> variants[] = {
        [](CalculationFields&) {}, // iodine: the threshold ends it within the year
        [](CalculationFields& f) { f[Input::HalfLife1].text = "30.07"; },
        [](CalculationFields& f) {
            f[Input::Method].item = static_cast<int>(DecayMethod::NoDecay);
        },
        [](CalculationFields& f) {
            f[Input::Method].item = static_cast<int>(DecayMethod::NuclideMix);
            f[Input::Percent1].text = "30";
            f[Input::Percent2].text = "70";
        },
        [](CalculationFields& f) {
            f[Input::Method].item = static_cast<int>(DecayMethod::TwoPointInterpolation);
            f[Input::SecondPointDay].day = 60;
            f[Input::SecondReading].text = "0.2";
        },
        [](CalculationFields& f) {
            f[Input::StayEnd].checked = true;
            f[Input::StayEnd].text = "200";
            f[Input::IodineWater].text = "30";
            f[Input::HalfLife1].text = "2";
            f[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Years);
        },
    };
    for (const auto& vary : variants) {
        CalculationFields fields = test::startUpFields();
        fields.today = Today;
        fields[Input::FirstPointDay].day = 0;
        fields[Input::FirstReading].text = "0.25";
        fields[Input::CaesiumVegetables].text = "40";
        vary(fields);
        const CalculationOutcome outcome = runCalculation(fields, {});
        ASSERT_EQ(outcome.ending, Ending::Completed) << outcome.message;
        const double natural = outcome.model.ThresholdRate * 24 * Year;
        const double expected =
            outcome.results.AnnualDose - natural + outcome.results.FoodAnnualDose * 1000;
        EXPECT_NEAR(outcome.answer->nextYearAddedMilliSv, expected,
                    outcome.results.AnnualDose * 1e-12)
            << outcome.answer->text;
    }
}

TEST(ReferenceBand, BoundsIncludeTheLimitBelowThem) {
    const struct {
        double milliSv;
        ReferenceBand band;
        const char* name;
    } cases[] = {
        {0, ReferenceBand::UpTo1, "年1 mSv以下"},
        {1, ReferenceBand::UpTo1, "年1 mSv以下"},
        {1.0001, ReferenceBand::From1To20, "年1〜20 mSv"},
        {20, ReferenceBand::From1To20, "年1〜20 mSv"},
        {20.0001, ReferenceBand::Above20, "年20 mSv超"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(referenceBandOf(c.milliSv), c.band) << c.milliSv;
        EXPECT_STREQ(referenceBandName(referenceBandOf(c.milliSv)), c.name) << c.milliSv;
    }
}

TEST(AnswerParagraph, NamesTheReadingTheFiguresAndBothReferenceLevels) {
    CalculationFields fields = readingOf(0.25, 0, "30.07", 4);
    fields[Input::HoursOutdoors].text = "8";
    fields[Input::Shielding].text = "0.4";
    const CalculationOutcome outcome = runCalculation(fields, {});
    const std::string& text = outcome.answer->text;
    EXPECT_NE(text.find("2026年12月13日の 0.25 μSv/h から"), std::string::npos) << text;
    EXPECT_NE(text.find("半減期 30.07 年"), std::string::npos) << text;
    EXPECT_NE(text.find("屋外で1日8時間、屋内(屋外の0.4倍)で16時間"), std::string::npos) << text;
    EXPECT_NE(text.find("18歳になるまでの14年間"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 mSv "), std::string::npos) << text;
    EXPECT_NE(text.find(" 20 mSv "), std::string::npos) << text;
    EXPECT_NE(text.find(referenceBandName(outcome.answer->band)), std::string::npos) << text;
    EXPECT_EQ(text.find("年前"), std::string::npos) << text;
    EXPECT_EQ(text.find("注意"), std::string::npos) << text;
}

TEST(AnswerParagraph, SaysWhenTheReadingIsYearsOldAndCarriesTheCaution) {
    // The start-up case: iodine read on the accident day, 5756 days before 13 December 2026.
    CalculationFields fields = readingOf(0.25, 5756, "8.0207", 4);
    fields[Input::HalfLife1Unit].item = static_cast<int>(TimeUnit::Days);
    fields.accidentDay = fields[Input::FirstPointDay].day;
    fields[Input::FirstPointDay].day = 0; // read today: the caution, no old reading
    const CalculationOutcome today = runCalculation(fields, {});
    EXPECT_NE(today.answer->text.find(std::string("注意: ") + ShortHalfLifeCaution),
              std::string::npos)
        << today.answer->text;

    fields[Input::FirstPointDay].day = fields.accidentDay;
    const std::string old = runCalculation(fields, {}).answer->text;
    EXPECT_NE(old.find("2011年3月11日の 0.25 μSv/h から"), std::string::npos) << old;
    EXPECT_NE(old.find("この測定日は今日より15年前です。"), std::string::npos) << old;
    EXPECT_NE(old.find("時間指定１を今日(2026年12月13日)にして"), std::string::npos) << old;
    EXPECT_NE(old.find("2026年12月13日からの1年間で 0 mSv"), std::string::npos) << old;
}

TEST(AnswerParagraph, AnAdultHasNoUntil18FigureAndAnUnknownTodayNamesNoDate) {
    CalculationFields fields = readingOf(3, 0, "30.07", 30);
    fields.today = {};
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_FALSE(outcome.answer->until18AddedMilliSv);
    EXPECT_EQ(outcome.answer->band, ReferenceBand::Above20);
    EXPECT_EQ(outcome.answer->text.find("18歳"), std::string::npos) << outcome.answer->text;
    EXPECT_EQ(outcome.answer->text.rfind("時間指定１の 3 μSv/h から", 0), 0u)
        << outcome.answer->text;
}

TEST(Answer, NoneForACalculationThatStopped) {
    CalculationFields fields = readingOf(0.03, 0, "30.07", 4);
    const CalculationOutcome outcome = runCalculation(fields, {});
    EXPECT_EQ(outcome.ending, Ending::BelowBackground);
    EXPECT_FALSE(outcome.answer);
}

} // namespace
} // namespace calc
