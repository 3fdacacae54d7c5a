// Opening a case file of a whole town: reading 100,000 rows through the batch's reader, showing
// their list, and narrowing it at each key typed, on the offscreen platform.
#include "cases/case_file.h"
#include "dialogs/case_row_list.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int TownRows = 100'000;

// Every column of the batch's input, as a spreadsheet of a town's readings would fill it.
std::string townFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("halvenor-town-" + std::to_string(::getpid()) + ".csv");
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF"
           "ID,計算方法,核種１ 半減期,核種１ 半減期の単位,核種１ 割合(%),核種2 半減期,"
           "核種2 半減期の単位,核種2 割合(%),時間指定１,時間指定１ 放射線量,"
           "時間指定１ 放射線量の単位,時間指定２,時間指定２ 放射線量,時間指定２ 放射線量の単位,"
           "最終滞在日,自然放射線,計算閾値,年齢,性別,推定余命,ヨウ素131 野菜(Bq/kg),"
           "ヨウ素131 水(Bq/kg),セシウム137 野菜(Bq/kg),セシウム137 水(Bq/kg),"
           "プルトニウム 野菜(Bq/kg),プルトニウム 水(Bq/kg)\n";
    constexpr std::array<const char*, 8> Families{"山田", "佐藤", "鈴木", "高橋",
                                                  "田中", "伊藤", "渡辺", "中村"};
    constexpr std::array<const char*, 4> Given{"太郎", "花子", "一郎", "美咲"};
    for (int i = 0; i < TownRows; ++i) {
        out << Families[static_cast<std::size_t>(i) % Families.size()] << ' '
            << Given[static_cast<std::size_t>(i / 8) % Given.size()] << ' ' << i
            << ",指定半減期,8.0207,日,100,30.07,年,0,2024-04-" << 10 + i % 20 << ",0."
            << 100 + i % 900 << ",μSV/h,,0.1,μSV/h,,0.05,0.0001," << 1 + i % 90 << ','
            << (i % 2 == 0 ? "男" : "女") << ",,,,," << i % 200 << ",,\n";
    }
    return path.string();
}

const std::string& townPath() {
    static const std::string path = townFile();
    return path;
}

cases::CaseFile readTown() {
    fallible::Result<cases::CaseFile> file = cases::CaseFile::read(townPath());
    if (!file)
        throw std::runtime_error(file.error());
    return std::move(file).value();
}

// The list shown and painted, as a user first sees it.
void showList(CaseRowList& list, const cases::CaseFile& file) {
    list.showRows(file.rows(), QStringLiteral("town.csv"));
    list.show();
    QApplication::processEvents();
    list.table()->viewport()->repaint();
}

// The batch's reader over the whole file, every row kept for the list.
void ReadTownFile(benchmark::State& state) {
    for (auto _ : state) {
        const cases::CaseFile file = readTown();
        benchmark::DoNotOptimize(file.rows().data());
    }
}
BENCHMARK(ReadTownFile)->Unit(benchmark::kMillisecond);

// What a user waits for after choosing the file: the file read, the list built and painted.
void OpenTownList(benchmark::State& state) {
    for (auto _ : state) {
        const cases::CaseFile file = readTown();
        CaseRowList list;
        showList(list, file);
        benchmark::DoNotOptimize(list.chosenRow());
    }
}
BENCHMARK(OpenTownList)->Unit(benchmark::kMillisecond);

// The list alone: the rows' filter keys made, the table built and painted.
void ListTownRows(benchmark::State& state) {
    const cases::CaseFile file = readTown();
    for (auto _ : state) {
        CaseRowList list;
        showList(list, file);
        benchmark::DoNotOptimize(list.chosenRow());
    }
}
BENCHMARK(ListTownRows)->Unit(benchmark::kMillisecond);

// The widest narrowing: "1", which most row numbers hold, typed and erased again.
void TypeWidestKey(benchmark::State& state) {
    const cases::CaseFile file = readTown();
    CaseRowList list;
    showList(list, file);
    std::size_t turn = 0;
    for (auto _ : state) {
        list.filter()->setText(turn++ % 2 == 0 ? QStringLiteral("1") : QString());
        list.table()->viewport()->repaint();
    }
}
BENCHMARK(TypeWidestKey)->Unit(benchmark::kMillisecond);

// One key typed into the filter: the rows narrowed and the table painted again. The texts run
// through a name being typed and erased again, from every row shown to a few.
void TypeOneKey(benchmark::State& state) {
    const cases::CaseFile file = readTown();
    CaseRowList list;
    showList(list, file);
    const std::array<QString, 10> typed{
        QStringLiteral("山"),           QStringLiteral("山田"),
        QStringLiteral("山田 "),        QStringLiteral("山田 花"),
        QStringLiteral("山田 花子"),    QStringLiteral("山田 花子 1"),
        QStringLiteral("山田 花子 12"), QStringLiteral("山田 花子 1"),
        QStringLiteral("山田"),         QString()};
    std::size_t turn = 0;
    for (auto _ : state) {
        list.filter()->setText(typed[turn++ % typed.size()]);
        list.table()->viewport()->repaint();
    }
}
BENCHMARK(TypeOneKey)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(townPath());
    return 0;
}
