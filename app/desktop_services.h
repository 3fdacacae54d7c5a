#pragma once
// What the main window asks of the desktop: message boxes, opening a web page, the file, print and
// text dialogs, and the local clock. Behind an interface so tests can run with a clock of their own
// and without a person at the screen.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QPrinter;
class QWidget;

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;
    // Modal message box with one OK button (the input-check and invalid-value messages).
    virtual void showMessage(QWidget* owner, const QString& text, const QString& caption) = 0;
    // Critical box for an error that ends a handler (floating-point faults and the like).
    virtual void showError(QWidget* owner, const QString& text) = 0;
    // A box of its own for a fault of the program itself, never mistaken for a calculation's.
    virtual void showInternalError(QWidget* owner, const QString& text) = 0;
    // Opens a web page or document in the desktop's program for it; false when none could be
    // started.
    virtual bool openUrl(const QUrl& url) = 0;
    // The local date and time: the one clock. An event that needs both the day and the time takes
    // them from one read, so that they never straddle midnight.
    virtual QDateTime now() const = 0;
    // Asks where to save a PDF, starting at `suggested`. An existing file is replaced only after
    // the dialog's confirmation. Empty when cancelled.
    virtual QString pdfSaveFileName(QWidget* owner, const QString& suggested) = 0;
    // The platform's print dialog for `printer`; true when the user chose to print.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;
    // Asks for a case file to open, starting in `folder`. Empty when cancelled.
    virtual QString caseFileToOpen(QWidget* owner, const QString& folder) = 0;
    // Asks where to save the inputs as a case file, starting at `suggested`. An existing file is
    // replaced only after the dialog's confirmation. Empty when cancelled.
    virtual QString caseSaveFileName(QWidget* owner, const QString& suggested) = 0;
    // Asks for an existing case file to add a row to, starting in `folder`. Empty when cancelled.
    virtual QString caseFileToAddTo(QWidget* owner, const QString& folder) = 0;
    // Asks for one line of text (a row's id, the report's name), starting from `text`; none when
    // cancelled.
    virtual std::optional<QString> askText(QWidget* owner, const QString& title,
                                           const QString& label, const QString& text) = 0;
    // Asks a question answered by one of `answers` (button texts, the first the default); the
    // answer's index, or none when the box is closed without one.
    virtual std::optional<int> askChoice(QWidget* owner, const QString& title,
                                         const QString& question, const QStringList& answers) = 0;
};

// The real desktop: QMessageBox, QDesktopServices, QFileDialog, QPrintDialog, QInputDialog and the
// local clock.
// Opens a web page. When no browser starts, a message says so and gives the address, which can
// still be typed into a browser by hand; `page` names the page in it ("ホームページ").
void openWebPage(DesktopServices& desktop, QWidget* owner, const QUrl& url, const QString& page);

class SystemDesktopServices final : public DesktopServices {
  public:
    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& text) override;
    void showInternalError(QWidget* owner, const QString& text) override;
    bool openUrl(const QUrl& url) override;
    QDateTime now() const override;
    QString pdfSaveFileName(QWidget* owner, const QString& suggested) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
    QString caseFileToOpen(QWidget* owner, const QString& folder) override;
    QString caseSaveFileName(QWidget* owner, const QString& suggested) override;
    QString caseFileToAddTo(QWidget* owner, const QString& folder) override;
    std::optional<QString> askText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& text) override;
    std::optional<int> askChoice(QWidget* owner, const QString& title, const QString& question,
                                 const QStringList& answers) override;
};
