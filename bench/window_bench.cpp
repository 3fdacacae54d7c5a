// The two things a user repeats in the main window, timed in the real window on the offscreen
// platform: a press of "線量計算" and one pointer move over the graph.
#include "app/desktop_services.h"
#include "app/main_window.h"
#include "app/window_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A desktop that only counts: any message or error box means the press did not run to the end,
// and the figure would not be the one wanted.
class CountingDesktop final : public DesktopServices {
  public:
    void showMessage(QWidget*, const QString&, const QString&) override { ++boxes; }
    void showError(QWidget*, const QString&) override { ++boxes; }
    void showInternalError(QWidget*, const QString&) override { ++boxes; }
    bool openUrl(const QUrl&) override { return true; }
    QDateTime now() const override { return {QDate(2024, 6, 1), QTime(10, 5)}; }
    QString pdfSaveFileName(QWidget*, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    QString caseFileToOpen(QWidget*, const QString&) override { return {}; }
    QString caseSaveFileName(QWidget*, const QString&) override { return {}; }
    QString caseFileToAddTo(QWidget*, const QString&) override { return {}; }
    std::optional<QString> askText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
    std::optional<int> askChoice(QWidget*, const QString&, const QString&,
                                 const QStringList&) override {
        return std::nullopt;
    }

    int boxes = 0;
};

// The window as at start-up, shown.
struct ShownWindow {
    ShownWindow() {
        form.show();
        QApplication::processEvents();
    }
    void pressDoseCalculation() {
        form.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    }

    CountingDesktop desktop;
    MainWindow form{desktop};
};

// Two readings taken in turn, so that every press writes new results and redraws a new graph.
constexpr std::array FirstReadings{"0.15", "0.16"};

void setFirstReading(ShownWindow& window, std::size_t turn) {
    window.form.findChild<QLineEdit*>(QStringLiteral("Edit4"))
        ->setText(QString::fromLatin1(FirstReadings[turn % 2]));
}

bool ranToTheEnd(benchmark::State& state, const ShownWindow& window) {
    if (window.desktop.boxes != 0) {
        state.SkipWithError("a message box opened: the press did not run to the end");
        return false;
    }
    return true;
}

// Calculation, writes into the fields and the graph drawn into its bitmap; the screen follows at
// the next paint, which PressAndRepaint adds.
void Press(benchmark::State& state) {
    ShownWindow window;
    std::size_t turn = 0;
    for (auto _ : state) {
        setFirstReading(window, ++turn);
        window.pressDoseCalculation();
    }
    ranToTheEnd(state, window);
}
BENCHMARK(Press)->Unit(benchmark::kMicrosecond);

// The press as the user sees it: also the repaint of every widget it changed.
void PressAndRepaint(benchmark::State& state) {
    ShownWindow window;
    std::size_t turn = 0;
    for (auto _ : state) {
        setFirstReading(window, ++turn);
        window.pressDoseCalculation();
        QApplication::processEvents();
    }
    ranToTheEnd(state, window);
}
BENCHMARK(PressAndRepaint)->Unit(benchmark::kMicrosecond);

// One pointer move over the graph after a calculation: the readout row and the hint follow. The
// pointer goes back and forth between two columns so that every move writes new texts.
void PointerMove(benchmark::State& state) {
    ShownWindow window;
    window.pressDoseCalculation();
    if (!ranToTheEnd(state, window)) {
        return;
    }
    QWidget* pic = window.form.findChild<QWidget*>(QStringLiteral("PIC"));
    constexpr std::array Columns{100, 250};
    std::size_t turn = 0;
    for (auto _ : state) {
        const QPointF at(Columns[++turn % 2], 120);
        QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
    }
    ranToTheEnd(state, window);
}
BENCHMARK(PointerMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform, as in the window tests; Google Benchmark keeps its own options.
    int qtArgc = 3;
    std::array<char*, 4> qtArgv{argv[0], const_cast<char*>("-platform"),
                                const_cast<char*>("offscreen"), nullptr};
    QApplication app(qtArgc, qtArgv.data());
    window_style::useProgramLook(false); // as the program starts
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
