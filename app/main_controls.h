#pragma once
// Every control of the main window as a typed member, filled once when the window builds itself
// from its layout table. Handlers reach controls only through these members.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace graph {
class GraphView;
}

struct MainControls {
    // Area 1: method and nuclides.
    QGroupBox* method = nullptr;
    QLabel* halfLifeHeading = nullptr;
    QLabel* shareHeading = nullptr;
    QLabel* nuclide1Caption = nullptr;
    QLineEdit* halfLife1 = nullptr;
    QComboBox* halfLife1Unit = nullptr;
    QLineEdit* share1 = nullptr;
    QLineEdit* graphShare1 = nullptr;
    QLabel* nuclide2Caption = nullptr;
    QLineEdit* halfLife2 = nullptr;
    QComboBox* halfLife2Unit = nullptr;
    QLineEdit* share2 = nullptr;
    QLineEdit* graphShare2 = nullptr;
    QPushButton* halfLifeListButton = nullptr; // not of the design: opens the half-life list
    // Area 2: time-point rows.
    QLabel* firstPointCaption = nullptr;
    QLineEdit* firstPointDays = nullptr;
    QLabel* firstPointWording = nullptr;
    QPushButton* firstPointDateButton = nullptr;
    QLineEdit* firstReading = nullptr;
    QComboBox* firstReadingUnit = nullptr;
    QLabel* secondPointCaption = nullptr;
    QLineEdit* secondPointDays = nullptr;
    QLabel* secondPointWording = nullptr;
    QPushButton* secondPointDateButton = nullptr;
    QLineEdit* secondReading = nullptr;
    QComboBox* secondReadingUnit = nullptr;
    QCheckBox* stayEnd = nullptr;
    QLineEdit* stayEndDays = nullptr;
    QLabel* stayEndWording = nullptr;
    QPushButton* stayEndDateButton = nullptr;
    QLineEdit* stayEndRate = nullptr;
    QComboBox* stayEndRateUnit = nullptr;
    QLabel* readoutCaption = nullptr;
    QLineEdit* readoutElapsed = nullptr;
    QLabel* readoutElapsedUnit = nullptr;
    QLineEdit* readoutPercent = nullptr;
    QLineEdit* readoutRate = nullptr;
    QComboBox* readoutRateUnit = nullptr;
    QLabel* backCalcCaption = nullptr;
    QLineEdit* backCalcDays = nullptr;
    QLabel* backCalcWording = nullptr;
    QPushButton* backCalcDateButton = nullptr;
    QLineEdit* backCalcRate = nullptr;
    QComboBox* backCalcRateUnit = nullptr;
    QLabel* datesLine = nullptr; // not of the design: the dates the day counts stand for
    // Area 3: results.
    QLabel* totalDoseHeading = nullptr;
    QLabel* naturalDoseHeading = nullptr;
    QLabel* backCalcDoseCaption = nullptr;
    QLineEdit* backCalcDose = nullptr;
    QComboBox* backCalcDoseUnit = nullptr;
    QLineEdit* backCalcNatural = nullptr;
    QLabel* twoPointDoseCaption = nullptr;
    QLineEdit* twoPointDose = nullptr;
    QComboBox* twoPointDoseUnit = nullptr;
    QLineEdit* twoPointNatural = nullptr;
    QLabel* twoWeekDoseCaption = nullptr;
    QLineEdit* twoWeekDose = nullptr;
    QComboBox* twoWeekDoseUnit = nullptr;
    QLineEdit* twoWeekNatural = nullptr;
    QLabel* annualDoseCaption = nullptr;
    QLineEdit* annualDose = nullptr;
    QComboBox* annualDoseUnit = nullptr;
    QLineEdit* annualNatural = nullptr;
    QLabel* foodAnnualDoseCaption = nullptr;
    QLineEdit* foodAnnualDose = nullptr;
    QComboBox* foodAnnualDoseUnit = nullptr;
    QLabel* lifetimeDoseCaption = nullptr;
    QLineEdit* lifetimeDose = nullptr;
    QComboBox* lifetimeDoseUnit = nullptr;
    QLineEdit* lifetimeNatural = nullptr;
    // Area 4: person, background and risks.
    QLabel* ageCaption = nullptr;
    QLineEdit* age = nullptr;
    QLabel* lifeExpectancyCaption = nullptr;
    QLineEdit* lifeExpectancy = nullptr;
    QGroupBox* sex = nullptr;
    QLabel* backgroundCaption = nullptr;
    QLineEdit* background = nullptr;
    QLabel* backgroundUnitCaption = nullptr;
    QLabel* thresholdCaption = nullptr;
    QLineEdit* threshold = nullptr;
    QLabel* firstYearRiskCaption = nullptr;
    QLineEdit* firstYearRisk = nullptr;
    QLabel* firstYearMaxRiskCaption = nullptr;
    QLineEdit* firstYearMaxRisk = nullptr;
    QLabel* lifetimeRiskCaption = nullptr;
    QLineEdit* lifetimeRisk = nullptr;
    QLabel* estimatedLifetimeRiskCaption = nullptr;
    QLineEdit* estimatedLifetimeRisk = nullptr;
    QLabel* extinctionTimeCaption = nullptr;
    QLineEdit* extinctionTime = nullptr;
    QLabel* extinctionTimeUnitCaption = nullptr;
    QLineEdit* verdict = nullptr;
    QLabel* halfLifeCaution = nullptr;
    // Area 5: food.
    QGroupBox* food = nullptr;
    QLabel* vegetablesHeading = nullptr;
    QLabel* waterHeading = nullptr;
    QLabel* foodDoseHeading = nullptr;
    QLabel* iodineCaption = nullptr;
    QLineEdit* iodineVegetables = nullptr;
    QLineEdit* iodineWater = nullptr;
    QLineEdit* iodineFoodDose = nullptr;
    QComboBox* iodineFoodDoseUnit = nullptr;
    QLabel* caesiumCaption = nullptr;
    QLineEdit* caesiumVegetables = nullptr;
    QLineEdit* caesiumWater = nullptr;
    QLineEdit* caesiumFoodDose = nullptr;
    QComboBox* caesiumFoodDoseUnit = nullptr;
    QLabel* plutoniumCaption = nullptr;
    QLineEdit* plutoniumVegetables = nullptr;
    QLineEdit* plutoniumWater = nullptr;
    QLineEdit* plutoniumFoodDose = nullptr;
    QComboBox* plutoniumFoodDoseUnit = nullptr;
    QCheckBox* noDecreaseAfterEmission = nullptr;
    // Area 6: graph period (the graph itself is a widget of its own).
    QLabel* periodCaption = nullptr;
    QComboBox* period = nullptr;
    // Area 7: buttons.
    QPushButton* calculateButton = nullptr;
    QPushButton* homePageButton = nullptr;
    QPushButton* manualButton = nullptr;
    // Area 8: memo.
    QPlainTextEdit* references = nullptr;
    // Not of the design: the plain answer of the last calculation, below the design's controls.
    QPlainTextEdit* answer = nullptr;
    // Controls of an older design, kept but never shown.
    QLabel* airActivityCaption = nullptr;
    QLabel* airRateCaption = nullptr;
    QLabel* mortalityCaption = nullptr;
    QPushButton* mortalityButton = nullptr;
    QLineEdit* mortalityFigure1 = nullptr;
    QLineEdit* mortalityFigure2 = nullptr;
    QPushButton* graphButton = nullptr;

    // The graph's image control, placed apart from the table.
    graph::GraphView* graph = nullptr;
};
