#pragma once
// One fixture for every window test: the offscreen platform, a clock that stands still unless a
// test moves it, a fixed locale, a fake desktop that records messages instead of showing them, a
// watchdog that fails the test when an unexpected modal dialog opens, and widgets found by their
// objectName.
#include "app/desktop_services.h"
#include "app/main_window.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>

class QAction;
class QLineEdit;
class QComboBox;
class QDialog;

namespace guitest {

// The today every window test sees: a Saturday, 4831 days after 11 March 2011.
QDate fixedToday();

class FakeDesktopServices final : public DesktopServices {
  public:
    struct Message {
        QString text;
        QString caption;
    };

    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& text) override;
    void showInternalError(QWidget* owner, const QString& text) override;
    // Records the address; fails, as a desktop without a browser does, while noBrowser is set.
    bool openUrl(const QUrl& url) override;
    // Five past ten on the fixed today, until a test sets the clock.
    QDateTime now() const override;
    // Records the suggested name and answers with pdfFileName (empty: the user cancelled).
    QString pdfSaveFileName(QWidget* owner, const QString& suggested) override;
    // Records the dialog; when printToFile is set the printer prints to that PDF file, otherwise
    // the user cancelled.
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
    // The three case file dialogs record where they started and answer with caseFileName (empty:
    // the user cancelled).
    QString caseFileToOpen(QWidget* owner, const QString& folder) override;
    QString caseSaveFileName(QWidget* owner, const QString& suggested) override;
    QString caseFileToAddTo(QWidget* owner, const QString& folder) override;
    // Records the question and answers with the next of textAnswers (none: cancelled); when none
    // is left, the user accepts the text offered.
    std::optional<QString> askText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& text) override;
    // Records the question with its answers and answers with the next of choiceAnswers; when none
    // is left, the box is closed without an answer.
    std::optional<int> askChoice(QWidget* owner, const QString& title, const QString& question,
                                 const QStringList& answers) override;

    // Sets the clock to `now`; each read then moves it on by `stepPerRead`, so that a test can tell
    // one read from two.
    void setNow(const QDateTime& now, std::chrono::milliseconds stepPerRead = {});
    void clear();

    QList<Message> messages;
    QStringList errors;
    QStringList internalErrors;
    QList<QUrl> openedUrls;
    bool noBrowser = false;
    QString pdfFileName;
    QStringList suggestedPdfNames;
    QString printToFile;
    int printDialogs = 0;
    QString caseFileName;
    QStringList caseDialogStarts; // "open: FOLDER", "save: SUGGESTED", "add: FOLDER"
    std::deque<std::optional<QString>> textAnswers;
    QStringList askedTexts; // "TITLE: LABEL [OFFERED TEXT]"
    std::deque<std::optional<int>> choiceAnswers;
    QStringList askedChoices; // "TITLE: QUESTION [ANSWER|ANSWER|...]"

  private:
    // A read of the clock moves it on; mutable because reading the time is const to the window.
    mutable QDateTime now_{fixedToday(), QTime(10, 5)};
    std::chrono::milliseconds stepPerRead_{0};
};

// Watches for modal dialogs while a test runs. A dialog the test announced with expect() is
// handed to that handler, which must close it; any other one is recorded and closed so that the
// test fails instead of hanging.
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog();

    void expect(std::function<void(QWidget* dialog)> handler);
    // Fails the running test for every unexpected dialog and every announced one that never came.
    void verify();
    const QStringList& unexpectedDialogs() const { return unexpected_; }

  private:
    void look();

    QTimer timer_;
    std::deque<std::function<void(QWidget*)>> handlers_;
    QStringList unexpected_;
};

// The child of `root` named `name`; a missing or differently typed control ends the test.
template <typename Widget> Widget* findNamed(const QObject* root, const QString& name) {
    auto* widget = root->findChild<Widget*>(name);
    if (!widget) {
        throw std::runtime_error("no control of the expected kind named " + name.toStdString());
    }
    return widget;
}

// A fresh main window, built and shown as at start-up.
class MainWindowFixture {
  public:
    MainWindowFixture();
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    template <typename Widget = QWidget> Widget* find(const char* name) const {
        return findNamed<Widget>(&form, QString::fromUtf8(name));
    }
    QLineEdit* edit(const char* name) const;
    QComboBox* combo(const char* name) const;
    QString text(const char* name) const; // of an edit field or a label
    QAction* action(const char* name) const;
    // Every field text, list item, check state and caption of the window, its title and its day
    // offsets: equal before and after an action that changed nothing.
    QStringList snapshot() const;

    // Replaces a field's text the way a user does: select all, delete, then one key at a time.
    void type(const char* field, const QString& text);
    void click(const char* button);
    // Clicks a row's date button and confirms `date` in the date dialog it opens.
    void pickDate(const char* dateButton, QDate date);
    // Opens 「計算」→「生活条件」, lets `choose` set the dialog's controls as a user would, and
    // confirms the dialog.
    void chooseLivingConditions(const std::function<void(QDialog& dialog)>& choose);
    // Clicks item `index` of the radio group `group` (RadioGroup1 or SEX).
    void choose(const char* group, int index);

    FakeDesktopServices desktop;
    ModalWatchdog watchdog;
    MainWindow form;
};

} // namespace guitest
