// The licence texts the About box shows: the full licence is inside the program, and both short
// notices name the same licence and version.
#include "app/about_text.h"

#include <QFile>
#include <QTest>

class TestAboutText : public QObject {
    Q_OBJECT

  private slots:
    void fullLicenceIsInsideTheProgram();
    void noticesNameVersionThreeOrLater_data();
    void noticesNameVersionThreeOrLater();
};

void TestAboutText::fullLicenceIsInsideTheProgram() {
    QFile licence(QString::fromUtf8(about_text::LicenceTextResource));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    QVERIFY(text.trimmed().startsWith(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    QVERIFY(text.contains(QStringLiteral("Version 3, 29 June 2007")));
    QVERIFY(text.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
}

void TestAboutText::noticesNameVersionThreeOrLater_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("orLater");
    QTest::newRow("Japanese") << QString::fromUtf8(about_text::LicenceNoticeJa)
                              << QStringLiteral("GNU 一般公衆利用許諾書")
                              << QStringLiteral("バージョン 3、またはそれ以降");
    QTest::newRow("English") << QString::fromUtf8(about_text::LicenceNoticeEn)
                             << QStringLiteral("GNU General Public License")
                             << QStringLiteral("either version 3 of the License, or (at your "
                                               "option) any later version");
}

void TestAboutText::noticesNameVersionThreeOrLater() {
    QFETCH(QString, notice);
    QFETCH(QString, licence);
    QFETCH(QString, orLater);
    QVERIFY2(notice.contains(licence), qPrintable(notice));
    QVERIFY2(notice.contains(orLater), qPrintable(notice));
}

QTEST_APPLESS_MAIN(TestAboutText)
#include "tst_about_text.moc"
