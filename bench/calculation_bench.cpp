// One whole calculation, from the window's field values to the list of writes.
#include "calc/calculator.h"

#include <benchmark/benchmark.h>

namespace {

calc::CalculationFields startUpFields() {
    calc::CalculationFields fields;
    fields.ageText = "20";
    fields.lifeExpectancyText = "58.87";
    fields.backgroundText = "0.05";
    fields.thresholdText = "0.0001";
    fields.firstReadingText = "0.15";
    fields.secondReadingText = "0.1";
    fields.halfLife1Text = "8.0207";
    fields.halfLife2Text = "30.07";
    fields.percent1Text = "100";
    fields.percent2Text = "0";
    fields.firstPointDay = -4000;
    fields.secondPointDay = 0;
    return fields;
}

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
    fields.method = static_cast<int>(calc::DecayMethod::TwoPointNuclideMix);
    fields.secondReadingText = "0.13";
    fields.secondPointDay = -3970;
    fields.iodineWaterText = "300";
    runWith(state, fields);
}
BENCHMARK(TwoPointNuclideMix);

} // namespace
