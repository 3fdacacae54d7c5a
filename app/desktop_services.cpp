#include "app/desktop_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

void openWebPage(DesktopServices& desktop, QWidget* owner, const QUrl& url, const QString& page) {
    if (!desktop.openUrl(url)) {
        desktop.showMessage(owner,
                            QStringLiteral("ブラウザーを起動できませんでした。%1: %2")
                                .arg(page, url.toString(QUrl::FullyEncoded)),
                            QStringLiteral("Halvenor"));
    }
}

void SystemDesktopServices::showMessage(QWidget* owner, const QString& text,
                                        const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void SystemDesktopServices::showError(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Halvenor"), text, QMessageBox::Ok,
                    owner);
    box.exec();
}

void SystemDesktopServices::showInternalError(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Halvenor 内部エラー"), text,
                    QMessageBox::Ok, owner);
    box.exec();
}

bool SystemDesktopServices::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QDateTime SystemDesktopServices::now() const {
    return QDateTime::currentDateTime();
}

QString SystemDesktopServices::pdfSaveFileName(QWidget* owner, const QString& suggested) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("PDFに保存"), suggested,
                                        QStringLiteral("PDF (*.pdf)"));
}

bool SystemDesktopServices::choosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// Case files are CSV; a spreadsheet may have saved one under another ending.
const QString CaseFileFilter = QStringLiteral("CSV (*.csv);;すべてのファイル (*)");

} // namespace

QString SystemDesktopServices::caseFileToOpen(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(owner, QStringLiteral("開く"), folder, CaseFileFilter);
}

QString SystemDesktopServices::caseSaveFileName(QWidget* owner, const QString& suggested) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("入力を保存"), suggested,
                                        QStringLiteral("CSV (*.csv)"));
}

QString SystemDesktopServices::caseFileToAddTo(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(owner, QStringLiteral("一覧に追加"), folder,
                                        CaseFileFilter);
}

std::optional<int> SystemDesktopServices::askChoice(QWidget* owner, const QString& title,
                                                    const QString& question,
                                                    const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, owner);
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    if (chosen < 0)
        return std::nullopt;
    return static_cast<int>(chosen);
}

std::optional<QString> SystemDesktopServices::askText(QWidget* owner, const QString& title,
                                                      const QString& label, const QString& text) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(owner, title, label, QLineEdit::Normal, text, &accepted);
    if (!accepted)
        return std::nullopt;
    return answer;
}
