// The list of a case file's rows: narrowed as one types, by id or row number, full-width or
// half-width, any letter case; the arrow keys choose while the filter keeps the focus; Return
// opens the row chosen, Escape nothing.
#include "dialogs/case_row_list.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// Row numbers start at 2 and rise by one, so a row's number is its index plus 2; for example,
// index 6 is row 8.
std::vector<cases::CaseRow> rowsOf(const std::vector<std::string>& ids) {
    std::vector<cases::CaseRow> rows;
    std::int64_t number = 2;
    for (const std::string& id : ids) {
        cases::CaseRow row;
        row.number = number++;
        row.id = id;
        rows.push_back(row);
    }
    return rows;
}

// The ids include a shared family-name prefix, mixed and upper-case letters, digits, a comma
// inside an id and an empty id at row 7.
const std::vector<cases::CaseRow> Rows =
    rowsOf({"山田 太郎", "山田 花子", "Sato Ichiro", "鈴木, 美咲", "TAKAHASHI 12", "", "田中 誠"});

// The ids the table shows, top to bottom, each after its row number.
QStringList shown(const CaseRowList& list) {
    QStringList texts;
    const QAbstractItemModel* model = list.table()->model();
    // Rows are read from the table's model in display order, so after filtering only the rows left
    // are listed; an empty id still yields its number and a trailing space.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, CaseRowModel::RowNumber).data().toString() + QLatin1Char(' ') +
                     model->index(row, CaseRowModel::Id).data().toString();
    return texts;
}

// Types key by key, each key carrying its character, as an input method types Japanese.
void typeInto(QLineEdit* field, const QString& text) {
    // Each character goes as its own key event with Qt::Key_unknown, so only the text reaches the
    // field, and the filter narrows after every character.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Runs `whileOpen` inside the dialog's modal loop.
int execDriving(QDialog& dialog, const std::function<void()>& whileOpen) {
    // The zero-delay timer fires only once exec() has started its event loop, so whileOpen runs
    // with the dialog shown. If whileOpen leaves the dialog open, reject() ends the loop so that
    // exec() returns. A failing QCOMPARE inside whileOpen returns only from the lambda, and the
    // reject still follows.
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.exec();
}

} // namespace

class CaseRowListTest : public QObject {
    Q_OBJECT
  private slots:
    void narrowsAsOneTypes_data();
    void narrowsAsOneTypes();
    void rowNotWholeShowsWhatIsWrong();
    void arrowKeysChooseFromTheFilterAndReturnOpens();
    void escapeOpensNothing();
    void filterGivenOnShowingNarrowsAtOnce();
};

void CaseRowListTest::narrowsAsOneTypes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing typed")
        << QString()
        << QStringList{"2 山田 太郎",    "3 山田 花子", "4 Sato Ichiro", "5 鈴木, 美咲",
                       "6 TAKAHASHI 12", "7 ",          "8 田中 誠"};
    QTest::newRow("a family name") << "山田" << QStringList{"2 山田 太郎", "3 山田 花子"};
    QTest::newRow("letter case") << "sato" << QStringList{"4 Sato Ichiro"};
    // Full-width lower-case input matches a half-width upper-case id, so both width and letter
    // case are folded.
    QTest::newRow("full-width letters") << "ｔａｋａ" << QStringList{"6 TAKAHASHI 12"};
    // "7" matches only row 7, whose id is empty; "2" below matches row 2 by its number and row 6
    // by the digits in its id.
    QTest::newRow("row number") << "7" << QStringList{"7 "};
    QTest::newRow("digits of a row number and of an id")
        << "2" << QStringList{"2 山田 太郎", "6 TAKAHASHI 12"};
    QTest::newRow("full-width digits") << "１２" << QStringList{"6 TAKAHASHI 12"};
    QTest::newRow("a comma inside an id") << "木, 美" << QStringList{"5 鈴木, 美咲"};
    QTest::newRow("spaces around what is typed") << " 花子 " << QStringList{"3 山田 花子"};
    QTest::newRow("nothing found") << "佐藤" << QStringList{};
}

void CaseRowListTest::narrowsAsOneTypes() {
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    CaseRowList list;
    list.showRows(Rows, QStringLiteral("residents.csv"));
    typeInto(list.filter(), typed);
    QCOMPARE(shown(list), expected);
    // A row is chosen, and the open button is enabled, exactly when at least one row is shown;
    // chosenRow indexes Rows, and the chosen row is the first one shown.
    QCOMPARE(list.chosenRow().has_value(), !expected.isEmpty());
    QCOMPARE(list.findChild<QPushButton*>(QStringLiteral("CaseRowOpen"))->isEnabled(),
             !expected.isEmpty());
    if (!expected.isEmpty()) {
        const cases::CaseRow& first = Rows.at(*list.chosenRow());
        QCOMPARE(QString::number(first.number) + QLatin1Char(' ') +
                     QString::fromStdString(first.id),
                 expected.first());
    }
}

void CaseRowListTest::rowNotWholeShowsWhatIsWrong() {
    std::vector<cases::CaseRow> rows = rowsOf({"a"});
    // With an empty id and a failed check, the list shows the failure text in the id column after
    // the row number.
    rows.front().id.clear();
    rows.front().checked = fallible::Failure{"2行目: 列の数が1で、見出しの2と違います"};
    CaseRowList list;
    list.showRows(rows, QStringLiteral("x.csv"));
    QCOMPARE(shown(list), QStringList{"2 2行目: 列の数が1で、見出しの2と違います"});
    QVERIFY2(list.chosenRow().has_value(), "it is chosen and opened to show the message");
}

void CaseRowListTest::arrowKeysChooseFromTheFilterAndReturnOpens() {
    CaseRowList list;
    list.showRows(Rows, QStringLiteral("residents.csv"));
    QCOMPARE(list.objectName(), QStringLiteral("CaseRowList"));
    QVERIFY(list.windowTitle().contains(QStringLiteral("residents.csv")));
    const int result = execDriving(list, [&] {
        // The filter holds the focus when the dialog opens and must still hold it after the arrow
        // keys.
        QCOMPARE(list.focusWidget(), list.filter());
        typeInto(list.filter(), QStringLiteral("山田"));
        // Two rows are shown: the second Down stays on the last one.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(list.filter(), key);
        QCOMPARE(list.focusWidget(), list.filter());
        QTest::keyClick(list.filter(), Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Starting on the first of the two rows, Down, Down, Up, Up, Down end on the second one, index
    // 1 in Rows, and Return accepts with it chosen.
    QCOMPARE(list.chosenRow(), std::optional<std::size_t>(1));
}

void CaseRowListTest::escapeOpensNothing() {
    CaseRowList list;
    list.showRows(Rows, QStringLiteral("residents.csv"));
    // Escape rejects the dialog itself, so the driver's own reject is not needed.
    const int result = execDriving(list, [&] { QTest::keyClick(list.filter(), Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
}

// The list is built once and shown again for the next file, with the id the command line asked for.
void CaseRowListTest::filterGivenOnShowingNarrowsAtOnce() {
    CaseRowList list;
    list.showRows(Rows, QStringLiteral("a.csv"));
    // A family name is typed first, so the next showRows shows that a given filter replaces what
    // was typed; showing again with the same filter keeps the same single row, chosen as index 6.
    typeInto(list.filter(), QStringLiteral("山田"));
    list.showRows(Rows, QStringLiteral("b.csv"), QStringLiteral("田中 誠"));
    QCOMPARE(shown(list), QStringList{"8 田中 誠"});
    list.showRows(Rows, QStringLiteral("b.csv"), QStringLiteral("田中 誠"));
    QCOMPARE(shown(list), QStringList{"8 田中 誠"});
    QCOMPARE(list.chosenRow(), std::optional<std::size_t>(6));
}

QTEST_MAIN(CaseRowListTest)
#include "tst_case_row_list.moc"
