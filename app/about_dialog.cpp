#include "app/about_dialog.h"

#include "app/about_text.h"
#include "app/desktop_services.h"
#include "app/project_pages.h"
#include "calc/sources.h"
#include "version/version.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Links open through the desktop services like the window's own web pages, and say so when no
// browser starts.
QLabel* linkLabel(const QString& html, DesktopServices& desktop, QWidget* parent) {
    auto* label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    QObject::connect(label, &QLabel::linkActivated, parent,
                     [&desktop, parent](const QString& link) {
                         openWebPage(desktop, parent, QUrl(link), QStringLiteral("ページ"));
                     });
    return label;
}

QString anchor(const char* url, const char* text) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromUtf8(url), QString::fromUtf8(text));
}

// Which figure rests on which source under any setting, as the report says it for its own
// calculation, and the pages of the two sources the
// program has on the web.
QString sourcesText() {
    QString text = QStringLiteral("資料:");
    for (const calc::FigureSource& source : calc::figureSourcesOfAnySetting()) {
        text += QStringLiteral("<br>・%1: %2")
                    .arg(QString::fromStdString(source.figure).toHtmlEscaped(),
                         QString::fromStdString(source.source).toHtmlEscaped());
    }
    return text + QStringLiteral("<br>") + anchor(calc::Icrp72Address, "ICRP Publication 72") +
           QStringLiteral("、") + anchor(calc::Icrp103Address, "ICRP Publication 103");
}

} // namespace

AboutDialog::AboutDialog(DesktopServices& desktop, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("Halvenor について"));
    auto* layout = new QVBoxLayout(this);

    auto* name = new QLabel(QStringLiteral("<b style=\"font-size:16pt\">Halvenor</b> バージョン ") +
                                QString::fromLatin1(version::Number),
                            this);
    name->setObjectName(QStringLiteral("AboutName"));
    layout->addWidget(name);
    layout->addWidget(
        new QLabel(QStringLiteral("原子力発電所事故の周辺で受ける放射線量の概算"), this));
    layout->addWidget(new QLabel(QString::fromUtf8(about_text::CopyrightLine), this));

    auto* notice = new QLabel(QStringLiteral("ライセンス: %1\n%2")
                                  .arg(QString::fromUtf8(about_text::LicenceSpdx),
                                       QString::fromUtf8(about_text::LicenceNoticeJa)),
                              this);
    notice->setObjectName(QStringLiteral("LicenceNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto* sources = linkLabel(sourcesText(), desktop, this);
    sources->setObjectName(QStringLiteral("AboutSources"));
    layout->addWidget(sources);
    layout->addWidget(
        linkLabel(QStringLiteral("ホームページ: ") + anchor(HomePage, HomePage), desktop, this));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* licence =
        buttons->addButton(QStringLiteral("ライセンス全文(&L)"), QDialogButtonBox::ActionRole);
    licence->setObjectName(QStringLiteral("LicenceButton"));
    connect(licence, &QPushButton::clicked, this, &AboutDialog::showLicenceText);
    QPushButton* close =
        buttons->addButton(QStringLiteral("閉じる(&C)"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    licenceText_ = new QPlainTextEdit(this);
    licenceText_->setObjectName(QStringLiteral("LicenceText"));
    licenceText_->setReadOnly(true);
    licenceText_->setMinimumSize(560, 320);
    licenceText_->hide();
    layout->addWidget(licenceText_);
    layout->addWidget(buttons);
}

void AboutDialog::showLicenceText() {
    if (licenceText_->document()->isEmpty()) {
        QFile text(QString::fromUtf8(about_text::LicenceTextResource));
        if (text.open(QIODevice::ReadOnly)) {
            licenceText_->setPlainText(QString::fromUtf8(text.readAll()));
        }
    }
    licenceText_->show();
}
