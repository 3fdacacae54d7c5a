#pragma once
// What the main window asks of the desktop: message boxes, opening a web page and today's date.
// Behind an interface so tests can run with a fixed today and without a person at the screen.
#include <QDate>
#include <QString>
#include <QUrl>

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
    // Opens a web page or document; a failure is ignored.
    virtual void openUrl(const QUrl& url) = 0;
    virtual QDate today() const = 0;
};

// The real desktop: QMessageBox, QDesktopServices and the local clock.
class SystemDesktopServices final : public DesktopServices {
  public:
    void showMessage(QWidget* owner, const QString& text, const QString& caption) override;
    void showError(QWidget* owner, const QString& text) override;
    void showInternalError(QWidget* owner, const QString& text) override;
    void openUrl(const QUrl& url) override;
    QDate today() const override;
};
