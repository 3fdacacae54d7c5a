#include "tests/support/gui_fixture.h"

#include "app/window_style.h"

#include "dialogs/calendar_grid.h"
#include "dialogs/date_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace guitest {

QDate fixedToday() {
    return {2024, 6, 1};
}

void FakeDesktopServices::showMessage(QWidget*, const QString& text, const QString& caption) {
    messages.append({text, caption});
}

void FakeDesktopServices::showError(QWidget*, const QString& text) {
    errors.append(text);
}

void FakeDesktopServices::showInternalError(QWidget*, const QString& text) {
    internalErrors.append(text);
}

bool FakeDesktopServices::openUrl(const QUrl& url) {
    openedUrls.append(url);
    return !noBrowser;
}

QDateTime FakeDesktopServices::now() const {
    const QDateTime read = now_;
    now_ = now_.addMSecs(stepPerRead_.count());
    return read;
}

void FakeDesktopServices::setNow(const QDateTime& now, std::chrono::milliseconds stepPerRead) {
    now_ = now;
    stepPerRead_ = stepPerRead;
}

QString FakeDesktopServices::pdfSaveFileName(QWidget*, const QString& suggested) {
    suggestedPdfNames.append(suggested);
    return pdfFileName;
}

bool FakeDesktopServices::choosePrinter(QWidget*, QPrinter& printer) {
    ++printDialogs;
    if (printToFile.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFile);
    return true;
}

QString FakeDesktopServices::caseFileToOpen(QWidget*, const QString& folder) {
    caseDialogStarts.append(QStringLiteral("open: ") + folder);
    return caseFileName;
}

QString FakeDesktopServices::caseSaveFileName(QWidget*, const QString& suggested) {
    caseDialogStarts.append(QStringLiteral("save: ") + suggested);
    return caseFileName;
}

QString FakeDesktopServices::caseFileToAddTo(QWidget*, const QString& folder) {
    caseDialogStarts.append(QStringLiteral("add: ") + folder);
    return caseFileName;
}

std::optional<QString> FakeDesktopServices::askText(QWidget*, const QString& title,
                                                    const QString& label, const QString& text) {
    askedTexts.append(QStringLiteral("%1: %2 [%3]").arg(title, label, text));
    if (textAnswers.empty())
        return text;
    const std::optional<QString> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

std::optional<int> FakeDesktopServices::askChoice(QWidget*, const QString& title,
                                                  const QString& question,
                                                  const QStringList& answers) {
    askedChoices.append(
        QStringLiteral("%1: %2 [%3]").arg(title, question, answers.join(QLatin1Char('|'))));
    if (choiceAnswers.empty())
        return std::nullopt;
    const std::optional<int> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

void FakeDesktopServices::clear() {
    messages.clear();
    errors.clear();
    internalErrors.clear();
    openedUrls.clear();
}

ModalWatchdog::ModalWatchdog() {
    // Polling also runs inside a dialog's own event loop, which is where it is needed.
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::look);
    timer_.start();
}

void ModalWatchdog::expect(std::function<void(QWidget*)> handler) {
    handlers_.push_back(std::move(handler));
}

void ModalWatchdog::look() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        return;
    }
    if (handlers_.empty()) {
        unexpected_ << dialog->metaObject()->className() + QStringLiteral(" ") +
                           dialog->windowTitle();
        dialog->close();
        return;
    }
    const auto handler = std::move(handlers_.front());
    handlers_.pop_front();
    handler(dialog);
}

void ModalWatchdog::verify() {
    for (const QString& dialog : std::as_const(unexpected_)) {
        QTest::qVerify(false, "no unexpected modal dialog", qPrintable(dialog), __FILE__, __LINE__);
    }
    QTest::qVerify(handlers_.empty(), "handlers_.empty()", "an expected modal dialog never opened",
                   __FILE__, __LINE__);
    unexpected_.clear();
    handlers_.clear();
}

namespace {

// Runs before the window is built, so that the window sees the fixed locale and the program's
// look from the start.
DesktopServices& withFixedLocale(FakeDesktopServices& desktop) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    window_style::useProgramLook(false);
    return desktop;
}

} // namespace

MainWindowFixture::MainWindowFixture() : form(withFixedLocale(desktop)) {
    form.show();
}

MainWindowFixture::~MainWindowFixture() {
    watchdog.verify();
}

QLineEdit* MainWindowFixture::edit(const char* name) const {
    return find<QLineEdit>(name);
}

QComboBox* MainWindowFixture::combo(const char* name) const {
    return find<QComboBox>(name);
}

QString MainWindowFixture::text(const char* name) const {
    if (auto* caption = qobject_cast<QLabel*>(find(name))) {
        return caption->text();
    }
    return edit(name)->text();
}

QAction* MainWindowFixture::action(const char* name) const {
    return findNamed<QAction>(&form, QString::fromLatin1(name));
}

namespace {

// The window's own widgets of a kind, not those of its dialogs.
template <typename Widget> QList<Widget*> ownWidgets(const MainWindow& form) {
    QList<Widget*> own;
    for (Widget* widget : form.findChildren<Widget*>())
        if (widget->window() == &form)
            own << widget;
    return own;
}

} // namespace

QStringList MainWindowFixture::snapshot() const {
    QStringList state{form.windowTitle()};
    for (const QLineEdit* edit : ownWidgets<QLineEdit>(form))
        state << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QComboBox* combo : ownWidgets<QComboBox>(form))
        state << combo->objectName() + QLatin1Char('=') + QString::number(combo->currentIndex());
    for (const QAbstractButton* button : ownWidgets<QAbstractButton>(form))
        if (button->isCheckable())
            state << button->objectName() + QLatin1Char('=') + QString::number(button->isChecked());
    for (const QLabel* label : ownWidgets<QLabel>(form))
        state << label->objectName() + QLatin1Char('=') + label->text();
    state << QStringLiteral("days=%1,%2")
                 .arg(form.state().FirstPointDay)
                 .arg(form.state().SecondPointDay);
    return state;
}

void MainWindowFixture::type(const char* field, const QString& text) {
    QLineEdit* target = edit(field);
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    // Key by key with the character as the key's text, so that full-width characters from an
    // input method type like any other.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void MainWindowFixture::click(const char* button) {
    QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
}

void MainWindowFixture::pickDate(const char* dateButton, QDate date) {
    bool answered = false;
    watchdog.expect([date, &answered](QWidget* window) {
        auto* dialog = qobject_cast<DateDialog*>(window);
        if (dialog == nullptr) {
            window->close();
            return;
        }
        dialog->calendar()->setCalendarDate(date);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button5")),
                          Qt::LeftButton);
        answered = true;
    });
    click(dateButton);
    if (!answered) {
        throw std::runtime_error("the date dialog did not open");
    }
}

void MainWindowFixture::chooseLivingConditions(const std::function<void(QDialog& dialog)>& choose) {
    bool answered = false;
    watchdog.expect([&choose, &answered](QWidget* window) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("LivingConditionsDialog")) {
            window->close();
            return;
        }
        choose(*dialog);
        dialog->accept();
        answered = true;
    });
    form.findChild<QAction*>(QStringLiteral("LivingConditionsAction"))->trigger();
    if (!answered) {
        throw std::runtime_error("the living-conditions dialog did not open");
    }
}

void MainWindowFixture::choose(const char* group, int index) {
    const auto items = find<QGroupBox>(group)->findChildren<QRadioButton*>();
    QTest::mouseClick(items.at(index), Qt::LeftButton);
}

} // namespace guitest
