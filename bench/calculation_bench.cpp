// One whole calculation, from the window's field values to the list of writes.
#include "calc/calculator.h"
#include "tests/calc/window_fields.h"

#include <benchmark/benchmark.h>

namespace {

using calc::test::startUpFields;

void runWith(benchmark::State& state, const calc::CalculationFields& fields) {
    calc::ExposureModel model;
    for (auto _ : state) {
        calc::CalculationOutcome outcome = calc::runCalculation(fields, model);
        benchmark::DoNotOptimize(outcome.writes.data());
        model = outcome.model;
    }
}

void StartUpInputs(benchmark::State& state) {
    runWith(state, startUpFields());
}
BENCHMARK(StartUpInputs);

// Iodine and caesium shares solved from readings of 0.15 and 0.13 μSv/h thirty days apart.
void TwoPointNuclideMix(benchmark::State& state) {
    calc::CalculationFields fields = startUpFields();
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointNuclideMix);
    fields[calc::Input::SecondReading].text = "0.13";
    fields[calc::Input::SecondPointDay].day = -3970;
    fields[calc::Input::IodineWater].text = "300";
    runWith(state, fields);
}
BENCHMARK(TwoPointNuclideMix);

} // namespace
