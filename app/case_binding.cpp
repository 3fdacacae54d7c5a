// Case files: a calculation kept as a CSV file in halvenor-batch's input format. 「開く」 reads one
// through the batch's reader and enters a row's values into the controls as a user would, then
// calculates; 「入力を保存」 and 「一覧に追加」 write the controls' inputs as a row the batch
// reads.
#include "app/main_window.h"

#include "app/desktop_services.h"
#include "app/field_text.h"
#include "app/file_names.h"
#include "app/flag_scope.h"
#include "app/input_controls.h"
#include "app/internal_error.h"
#include "app/living_conditions_dialog.h"
#include "calc/inputs.h"
#include "calc/mix_percent.h"
#include "cases/case_file.h"
#include "cases/case_store.h"
#include "dialogs/case_row_list.h"
#include "dialogs/qt_dates.h"
#include "version/version.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

#include <vector>

namespace {

// A file name as the system takes it: the bytes of the local encoding, as the command line gave
// them.
std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString displayName(const QString& path) {
    return QFileInfo(path).fileName();
}

void showFailure(DesktopServices& desktop, QWidget* owner, const QString& what, const QString& path,
                 const std::string& reason) {
    desktop.showError(
        owner, QStringLiteral("%1\nファイル: %2\n理由: %3")
                   .arg(what, QDir::toNativeSeparators(path), QString::fromStdString(reason)));
}

const QString CannotOpen = QStringLiteral("ファイルを開けませんでした。");
const QString CannotSave = QStringLiteral("入力を保存できませんでした。");
const QString CannotAdd = QStringLiteral("一覧に追加できませんでした。");

// Types a field's text as a user does, selecting what is there and typing over it: the field's
// handler runs for the text typed even when the field already showed it.
void typeText(QLineEdit* field, const std::string& text) {
    writeFieldText(field, QString());
    writeFieldText(field, QString::fromStdString(text));
}

// A share's text is written by the other share typed before it, as the batch's later column
// rewrites the earlier one: it is typed itself only when the case's text differs.
bool writtenByEarlierShare(calc::Input input) {
    const std::optional<calc::ShareComplement> complement = calc::complementOf(input);
    return complement && complement->other < input;
}

} // namespace

CaseRowList& MainWindow::caseRowList() {
    if (caseRowList_ == nullptr)
        caseRowList_ = new CaseRowList(this);
    return *caseRowList_;
}

QString MainWindow::caseFolder() const {
    if (state_.Case)
        return QFileInfo(state_.Case->file).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::openCase() {
    const QString path = desktop_.caseFileToOpen(this, caseFolder());
    if (!path.isEmpty())
        openCaseFileUnguarded(path, std::nullopt);
}

void MainWindow::openCaseFile(const QString& path, const std::optional<QString>& rowId) {
    runGuarded([&] { openCaseFileUnguarded(path, rowId); });
}

void MainWindow::openCaseFileUnguarded(const QString& path, const std::optional<QString>& rowId) {
    const fallible::Result<cases::CaseFile> file = cases::CaseFile::read(pathBytes(path));
    if (!file) {
        showFailure(desktop_, this, CannotOpen, path, file.error());
        return;
    }
    if (file->rows().empty()) {
        showFailure(desktop_, this, CannotOpen, path, "見出し行のほかに行がありません");
        return;
    }
    const fallible::Result<std::optional<std::size_t>> chosen =
        chooseCaseRow(*file, displayName(path), rowId);
    if (!chosen) {
        showFailure(desktop_, this, CannotOpen, path, chosen.error());
        return;
    }
    if (!chosen.value())
        return;
    const cases::CaseRow& row = file->rows().at(**chosen);
    // The whole row is read before anything is entered: a row that fails leaves the window as it
    // was.
    const fallible::Result<batch::RowReading> reading =
        file->readRow(row, dialogs::CalendarDateOf(state_.OffsetsCountFrom));
    if (!reading) {
        showFailure(desktop_, this, CannotOpen, path, reading.error());
        return;
    }
    enterCase(reading->fields);
    keepCaseOrigin(path, row.number, reading->id);
    calculate();
}

fallible::Result<std::optional<std::size_t>>
MainWindow::chooseCaseRow(const cases::CaseFile& file, const QString& fileName,
                          const std::optional<QString>& rowId) {
    const std::vector<cases::CaseRow>& rows = file.rows();
    if (rowId) {
        const std::string wanted = rowId->toStdString();
        std::vector<std::size_t> matches;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].id == wanted)
                matches.push_back(i);
        if (matches.empty())
            return fallible::Failure{"ID が「" + wanted + "」の行はありません"};
        if (matches.size() == 1)
            return std::optional<std::size_t>(matches.front());
    } else if (rows.size() == 1) {
        return std::optional<std::size_t>(0);
    }
    // Several rows, or several with the id asked for: the user chooses.
    CaseRowList& list = caseRowList();
    list.showRows(rows, fileName, rowId.value_or(QString()));
    if (list.exec() != QDialog::Accepted)
        return std::optional<std::size_t>();
    return list.chosenRow();
}

void MainWindow::enterCase(const calc::CalculationFields& fields) {
    const FlagScope entering(enteringCase_);
    for (const calc::InputDescription& input : calc::Inputs) {
        // The living conditions are chosen in their dialog, after the window's rows.
        if (layout::onMainWindow(input.input))
            enterFieldValue(input, fields[input.input]);
    }
    livingConditions().enterCase(fields);
    showLivingConditionsNote();
}

// Enters the parts of an input its kind uses into the window's controls, as a user would.
void MainWindow::enterFieldValue(const calc::InputDescription& input,
                                 const calc::FieldValue& value) {
    const calc::FieldParts parts = calc::partsOf(input.kind);
    if (parts.day)
        showRowOffset(input.input == calc::Input::FirstPointDay ? firstPointRow()
                                                                : secondPointRow(),
                      value.day);
    if (parts.item)
        layout::chooseItem(ui_, input.input, value.item);
    if (parts.checked) {
        // Without a last day of stay its box is cleared; the days beside it are not read.
        if (value.checked)
            writeFieldText(ui_.*layout::inputField(input.input),
                           QString::fromStdString(value.text));
        layout::inputCheckBox(ui_, input.input)->setChecked(value.checked);
    } else if (parts.text) {
        QLineEdit* field = ui_.*layout::inputField(input.input);
        if (!writtenByEarlierShare(input.input) || field->text().toStdString() != value.text)
            typeText(field, value.text);
    }
}

void MainWindow::saveCaseInputs() {
    const std::string id = caseName();
    const QString name =
        id.empty() ? QStringLiteral("halvenor-入力") : fileNamePart(QString::fromStdString(id));
    const QString path =
        desktop_.caseSaveFileName(this, QDir(caseFolder()).filePath(name + QStringLiteral(".csv")));
    if (path.isEmpty())
        return;
    const cases::Case inputs{id, gatherCalculationFields(),
                             dialogs::CalendarDateOf(state_.OffsetsCountFrom)};
    if (const fallible::Result<std::int64_t> saved = cases::saveCase(pathBytes(path), inputs);
        !saved) {
        showFailure(desktop_, this, CannotSave, path, saved.error());
    } else {
        keepCaseOrigin(path, *saved, id);
    }
}

void MainWindow::addCaseToFile() {
    const QString path = desktop_.caseFileToAddTo(this, caseFolder());
    if (path.isEmpty())
        return;
    const std::optional<QString> id =
        desktop_.askText(this, QStringLiteral("一覧に追加"), QStringLiteral("追加する行の ID:"),
                         QString::fromStdString(caseName()));
    if (!id)
        return;
    const cases::Case inputs{id->toStdString(), gatherCalculationFields(),
                             dialogs::CalendarDateOf(state_.OffsetsCountFrom)};
    const auto askSameId = [&](std::int64_t row) {
        return askAboutSameId(displayName(path), QString::fromStdString(inputs.id), row);
    };
    const fallible::Result<std::optional<std::int64_t>> added =
        cases::addCase(pathBytes(path), inputs, askSameId);
    if (!added)
        showFailure(desktop_, this, CannotAdd, path, added.error());
    else if (added.value())
        keepCaseOrigin(path, **added, inputs.id);
}

cases::SameIdAnswer MainWindow::askAboutSameId(const QString& fileName, const QString& id,
                                               std::int64_t row) {
    // Replacing first: bringing a row up to date is what adding a known id is most often for.
    static constexpr cases::SameIdAnswer Answers[] = {
        cases::SameIdAnswer::Replace, cases::SameIdAnswer::AddAnother, cases::SameIdAnswer::Cancel};
    const std::optional<int> answer = desktop_.askChoice(
        this, QStringLiteral("一覧に追加"),
        QStringLiteral("%1 の %2行目に ID が「%3」の行がすでにあります。\n"
                       "その行をいまの入力で置き換えますか、別の行として追加しますか。")
            .arg(fileName)
            .arg(row)
            .arg(id),
        {QStringLiteral("その行を置き換える"), QStringLiteral("別の行として追加"),
         QStringLiteral("キャンセル")});
    if (!answer || *answer < 0 || *answer >= static_cast<int>(std::size(Answers)))
        return cases::SameIdAnswer::Cancel;
    return Answers[*answer];
}

void MainWindow::keepCaseOrigin(const QString& file, std::int64_t row, std::string id) {
    state_.Case = State::CaseOrigin{file, row, std::move(id)};
    showCaseInTitle();
}

// "Halvenor v0.73 - 山田 花子 (batch-example.csv 3行目)": the file and the row the inputs came from
// or went to.
void MainWindow::showCaseInTitle() {
    const QString program = QStringLiteral("Halvenor v") + QString::fromLatin1(version::Number);
    if (!state_.Case) {
        setWindowTitle(program);
        return;
    }
    const QString place =
        QStringLiteral("%1 %2行目").arg(displayName(state_.Case->file)).arg(state_.Case->row);
    const QString id = QString::fromStdString(state_.Case->id);
    setWindowTitle(id.isEmpty() ? QStringLiteral("%1 - %2").arg(program, place)
                                : QStringLiteral("%1 - %2 (%3)").arg(program, id, place));
}
