// Thousands of random user actions on the real main window: typing ordinary and hostile text into
// any editable field, choosing methods, units, periods and sex, calculating, moving the pointer
// over the graph, operating the date dialog and the half-life list, the back-calculation. After
// every action the window must still be alive and answering, no hidden control may have appeared,
// the back-calculation date button must stay enabled once enabled, the mix percentages must
// complement each other unless the calculation wrote them, and a completed calculation must leave
// texts the display rules produce. A failure names the seed and the actions that led to it.
#include "app/main_window.h"
#include "calc/calculator.h"
#include "calc/caution.h"
#include "calc/display.h"
#include "calc/fault.h"
#include "calc/parse.h"
#include "tests/fuzz/shown_text.h"
#include "tests/support/gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace {

constexpr quint64 DefaultSeed = 20110311;
constexpr int DefaultActions = 1500;

// Reads HALVENOR_RANDOM_SEED as an unsigned 64-bit number. An unset, empty or non-numeric value
// fails the parse and leaves ok false, so "abc" yields DefaultSeed, while "42" yields 42.
quint64 seedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("HALVENOR_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

// Zero and negative counts fall back as well as unparsable ones, so "0" or "-3" still runs
// DefaultActions actions.
int actionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("HALVENOR_RANDOM_ACTIONS", &ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

using Random = std::mt19937_64;

// Draws uniformly from 0 to count - 1 inclusive; callers pass a positive count, which is why list
// sizes are checked or known before they reach here.
int below(Random& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// True for draws 0 to percent - 1 out of 0 to 99, so chance(random, 70) succeeds on 70 of the 100
// equally likely outcomes.
bool chance(Random& random, int percent) {
    return below(random, 100) < percent;
}

// Texts a user might type or paste, from ordinary readings to the hostile.
QString randomText(Random& random) {
    // Covers empty and signed zero, values beyond and at the edge of the double range, a
    // subnormal, the words for not-a-number and infinity, full-width digits and signs, direction
    // marks, control characters, values just past the 32-bit int range, a comma decimal, a hex
    // literal and plain readings.
    static const QStringList Fixed = {"",
                                      "0",
                                      "-0",
                                      "1e309",
                                      "-1e309",
                                      "1e-320",
                                      "1e308",
                                      "ＮａＮ",
                                      "nan",
                                      "inf",
                                      "０．１５",
                                      "－５",
                                      "１Ｅ２",
                                      "2147483648",
                                      "-2147483649",
                                      "\u200F12",
                                      "\u202E5.0",
                                      "\x01\x07\t",
                                      " 3 ",
                                      "30",
                                      "150",
                                      "0.000001",
                                      "12345678901234567890",
                                      "1,5",
                                      "0x1F",
                                      "１２３",
                                      "8.0207",
                                      "30.07",
                                      "100"};
    // The four kinds are equally likely: a fixed text, 10000 nines, a string of random code units,
    // or a random number.
    switch (below(random, 4)) {
    case 0:
        return Fixed.at(below(random, static_cast<int>(Fixed.size())));
    case 1:
        return QString(10000, QLatin1Char('9'));
    // Zero to eleven code units, each below 0x3100, so control characters can appear but surrogate
    // halves never do.
    case 2: {
        QString text;
        for (int i = below(random, 12); i > 0; --i)
            text += QChar(below(random, 0x3100));
        return text;
    }
    default: {
        // The mantissa lies in [-5, 1000) and is scaled by 10 to an exponent from -6 to 6, then
        // written with 1 to 17 significant digits. For example, 123.456 with exponent 2 gives
        // 12345.6, which 'g' with 3 digits writes as "1.23e+04".
        const double mantissa = std::uniform_real_distribution<double>(-5, 1000)(random);
        return QString::number(mantissa * std::pow(10.0, below(random, 13) - 6), 'g',
                               1 + below(random, 17));
    }
    }
}

// Operates every modal dialog that opens, the way a user would, and closes it: the date dialog by
// paging and picking a day, then confirming or closing; the half-life list by choosing an entry,
// then closing. Each dialog is handled at once when found, so the run stays reproducible.
class DialogDriver : public QObject {
  public:
    // Polls every 2 ms for an active modal widget. A modal dialog runs a nested event loop, and
    // the timer still fires inside it. The generator is the one the session uses, so one seed
    // fixes both streams of draws.
    explicit DialogDriver(Random& random) : random_(random) {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, &DialogDriver::look);
        timer_.start();
    }
    QStringList strangers; // modal windows that are neither of the two dialogs
    // Counts every modal window found, whether operated or recorded as a stranger.
    int handled = 0;

  private:
    // Held in a QPointer because operating the dialog may close or delete it, and the pointer then
    // turns null. Any modal still visible afterwards is rejected when it is a QDialog, which ends
    // its exec loop, or closed otherwise, so no found modal is left waiting.
    void look() {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++handled;
        const QString name = modal->objectName();
        if (name == QLatin1String("TForm2"))
            operateDateDialog(modal);
        else if (name == QLatin1String("TForm3"))
            operateHalfLifeList(modal);
        else
            strangers << modal->metaObject()->className() + QStringLiteral(" ") +
                             modal->windowTitle();
        // The null check covers a dialog that deleted itself while being operated.
        if (modal && modal->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
            else
                modal->close();
        }
    }

    // Clicks zero to three paging buttons, each drawn from the four. With 70% chance it then
    // clicks a random point inside the calendar, and with 70% chance Button5. Whatever is still
    // open afterwards is rejected by look.
    void operateDateDialog(QWidget* dialog) {
        static const char* Paging[] = {"Button1", "Button2", "Button3", "Button4"};
        for (int i = below(random_, 4); i > 0; --i)
            QTest::mouseClick(
                guitest::findNamed<QAbstractButton>(dialog, Paging[below(random_, 4)]),
                Qt::LeftButton);
        QWidget* calendar = guitest::findNamed<QWidget>(dialog, "CCalendar1");
        if (chance(random_, 70))
            QTest::mouseClick(
                calendar, Qt::LeftButton, Qt::NoModifier,
                QPoint(below(random_, calendar->width()), below(random_, calendar->height())));
        // The calendar click may already have closed the dialog, and clicking a hidden button
        // would act on nothing.
        if (dialog->isVisible() && chance(random_, 70))
            QTest::mouseClick(guitest::findNamed<QAbstractButton>(dialog, "Button5"),
                              Qt::LeftButton);
    }

    void operateHalfLifeList(QWidget* dialog) {
        auto* list = guitest::findNamed<QListWidget>(dialog, "ListBox1");
        // The count check keeps below from being asked for a range with no values.
        if (chance(random_, 80) && list->count() > 0)
            list->setCurrentRow(below(random_, list->count()));
        if (dialog->isVisible() && chance(random_, 70))
            QTest::mouseClick(guitest::findNamed<QAbstractButton>(dialog, "Button1"),
                              Qt::LeftButton);
    }

    Random& random_;
    QTimer timer_;
};

// The fields that show a dose, a dose rate or a risk after a completed calculation.
const char* const DoseAndRiskFields[] = {"Edit36", "Edit37", "Edit28", "Edit30", "Edit3",  "Edit31",
                                         "Edit8",  "Edit32", "Edit13", "Edit20", "Edit21", "Edit22",
                                         "Edit23", "Edit7",  "Edit25", "Edit26", "Edit27"};

// Drives the main window one random action at a time and checks its invariants between actions.
// act must be followed by brokenInvariant, because calculated_ is reset in act and read when the
// result texts are checked. percentTypedLast_ and button9Enabled_ carry over from action to
// action.
class RandomSession {
  public:
    RandomSession(MainWindow& form, guitest::FakeDesktopServices& desktop, Random& random)
        : form_(form), desktop_(desktop), random_(random) {
        // Records named widgets that are hidden within the form when the session is built. Names
        // starting with "qt_" and widgets inside dialog windows are left out, so they never count
        // as a hidden control appearing.
        for (QWidget* widget : form_.findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(QLatin1String("qt_")) &&
                !qobject_cast<QDialog*>(widget->window()) && !widget->isVisibleTo(&form_))
                hiddenAtStart_ << widget;
        }
    }

    int completed = 0; // calculations that ran to the end
    int stopped = 0;   // calculations ended by a message or a floating-point fault

    // Does one random action and says what it did.
    QString act() {
        // Cleared first so that only a calculation in this very action triggers the stricter
        // result-text check.
        calculated_ = false;
        // pick splits 0 to 99 into shares: typing 30, method radio 8, sex radio 4, combo box 10,
        // calculate 15, pointer 10, buttons 10, double-click 5, check box 5, and Button7 or
        // Button8 3.
        const int pick = below(random_, 100);
        if (pick < 30)
            return typeIntoSomeField();
        if (pick < 38)
            return chooseRadio("RadioGroup1", 5);
        if (pick < 42)
            return chooseRadio("SEX", 2);
        if (pick < 52)
            return chooseListItem();
        if (pick < 67)
            return calculate();
        if (pick < 77)
            return movePointer();
        if (pick < 87)
            return clickAny({"Button1", "Button2", "Button5", "Button9"});
        if (pick < 92)
            return doubleClickHalfLife();
        if (pick < 97)
            return clickAny({"CheckBox5"});
        return clickAny({"Button7", "Button8"});
    }

    // What no longer holds after the last action; empty when everything does.
    QString brokenInvariant() {
        // The window check comes first; answers then pumps events, which also lets the dialog
        // driver handle any modal the action opened.
        if (!form_.isVisible())
            return QStringLiteral("the main window is gone");
        if (!answers())
            return QStringLiteral("the event loop does not answer");
        for (QWidget* widget : std::as_const(hiddenAtStart_))
            if (widget->isVisibleTo(&form_))
                return widget->objectName() + QStringLiteral(" became visible");
        // Button9 latches. Once it has been seen enabled, any later check that finds it disabled
        // fails, and the latch is updated only after that comparison.
        const bool button9 = guitest::findNamed<QWidget>(&form_, "Button9")->isEnabled();
        if (button9Enabled_ && !button9)
            return QStringLiteral("Button9 returned to disabled");
        button9Enabled_ = button9Enabled_ || button9;
        if (const QString broken = percentagesBroken(); !broken.isEmpty())
            return broken;
        if (const QString broken = resultTextsBroken(); !broken.isEmpty())
            return broken;
        // The caution label must be empty or exactly the calculator's short half-life caution.
        const QString caution = guitest::findNamed<QLabel>(&form_, "HalfLifeCaution")->text();
        if (!caution.isEmpty() && caution != QString::fromUtf8(calc::ShortHalfLifeCaution))
            return QStringLiteral("the caution line shows ") + caution;
        // Checked last because it clears the recorded messages and errors once every one of them
        // is known.
        return unexpectedMessages();
    }

  private:
    QString typeIntoSomeField() {
        QList<QLineEdit*> editable;
        for (QLineEdit* field : form_.findChildren<QLineEdit*>())
            if (!field->objectName().isEmpty() && field->isEnabled() && !field->isReadOnly() &&
                field->isVisibleTo(&form_))
                editable << field;
        if (editable.isEmpty())
            return QStringLiteral("nothing to type into");
        QLineEdit* field = editable.at(below(random_, static_cast<int>(editable.size())));
        const QString text = randomText(random_);
        // Focus and select-all make the new text replace the old one on both paths below.
        field->setFocus();
        field->selectAll();
        // QTest types printable ASCII only; anything else arrives as a paste.
        const bool typeable = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
        // Short printable ASCII is typed key by key half the time: Delete removes the selection,
        // then each character is sent as a key. Everything else is inserted in one call, which
        // also replaces the selection.
        if (typeable && text.size() <= 12 && chance(random_, 50)) {
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
        } else {
            field->insert(text); // pasted in one piece
        }
        // Remembers which share was written by hand, so percentagesBroken knows which field should
        // hold the complement.
        if (field->objectName() == QLatin1String("Edit34") ||
            field->objectName() == QLatin1String("Edit35"))
            percentTypedLast_ = field->objectName();
        return QStringLiteral("type %1 chars \"%2\" into %3")
            .arg(text.size())
            .arg(text.left(20))
            .arg(field->objectName());
    }

    // Radio buttons are taken in findChildren order. An index past the end is reported as a
    // harmless action, not a failure.
    QString chooseRadio(const char* group, int items) {
        const int index = below(random_, items);
        const auto buttons =
            guitest::findNamed<QGroupBox>(&form_, group)->findChildren<QRadioButton*>();
        if (index >= buttons.size())
            return QStringLiteral("no item %1 in %2").arg(index).arg(group);
        QTest::mouseClick(buttons.at(index), Qt::LeftButton);
        // Leaving the mix methods writes 100 into Edit34, whose complement follows.
        if (QLatin1String(group) == QLatin1String("RadioGroup1") && index != 3 && index != 4)
            percentTypedLast_ = QStringLiteral("Edit34");
        return QStringLiteral("choose item %1 of %2").arg(index).arg(group);
    }

    QString chooseListItem() {
        QList<QComboBox*> lists;
        for (QComboBox* list : form_.findChildren<QComboBox*>())
            if (!list->objectName().isEmpty() && list->isEnabled() && list->isVisibleTo(&form_))
                lists << list;
        if (lists.isEmpty())
            return QStringLiteral("no list to choose from");
        QComboBox* list = lists.at(below(random_, static_cast<int>(lists.size())));
        // setCurrentIndex emits currentIndexChanged but not activated, so only handlers tied to
        // the index change run.
        const int item = below(random_, list->count());
        list->setCurrentIndex(item);
        return QStringLiteral("choose item %1 of %2").arg(item).arg(list->objectName());
    }

    QString calculate() {
        // A calculation counts as completed only if clicking Button4 added no message and no error
        // box. A calculation that shows a message or fault counts as stopped.
        const auto messagesBefore = desktop_.messages.size();
        const auto errorsBefore = desktop_.errors.size();
        const QString percent1 = guitest::findNamed<QLineEdit>(&form_, "Edit34")->text();
        const QString percent2 = guitest::findNamed<QLineEdit>(&form_, "Edit35")->text();
        QTest::mouseClick(guitest::findNamed<QAbstractButton>(&form_, "Button4"), Qt::LeftButton);
        calculated_ =
            desktop_.messages.size() == messagesBefore && desktop_.errors.size() == errorsBefore;
        ++(calculated_ ? completed : stopped);
        // When the calculation rewrote either share, the hand-typed relation no longer applies, so
        // the complement check is switched off until a share is typed again.
        if (guitest::findNamed<QLineEdit>(&form_, "Edit34")->text() != percent1 ||
            guitest::findNamed<QLineEdit>(&form_, "Edit35")->text() != percent2)
            percentTypedLast_.clear(); // the calculation wrote the derived shares
        return calculated_ ? QStringLiteral("calculate (completed)")
                           : QStringLiteral("calculate (stopped)");
    }

    QString movePointer() {
        QWidget* pic = guitest::findNamed<QWidget>(&form_, "PIC");
        // Coordinates run from -5 to size + 4 on each axis, so some moves land just outside the
        // graph.
        const QPointF at(below(random_, pic->width() + 10) - 5,
                         below(random_, pic->height() + 10) - 5);
        // A buttonless move is sent straight to the graph and delivered synchronously, exercising
        // its hover handling without real pointer tracking.
        QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pic, &move);
        return QStringLiteral("move the pointer to %1,%2 over the graph").arg(at.x()).arg(at.y());
    }

    // Picks one name uniformly. A disabled or hidden button is reported, not clicked, and does not
    // count as a failure.
    QString clickAny(std::initializer_list<const char*> names) {
        const std::vector<const char*> choices(names);
        const char* name =
            choices.at(static_cast<std::size_t>(below(random_, static_cast<int>(choices.size()))));
        auto* button = guitest::findNamed<QAbstractButton>(&form_, name);
        if (!button->isEnabled() || !button->isVisibleTo(&form_))
            return QStringLiteral("%1 cannot be clicked").arg(name);
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click %1").arg(name);
    }

    QString doubleClickHalfLife() {
        const char* name = chance(random_, 50) ? "Edit6" : "Edit33";
        // A double-click may open a modal dialog, which the dialog driver operates from inside the
        // nested event loop.
        QTest::mouseDClick(guitest::findNamed<QLineEdit>(&form_, name), Qt::LeftButton);
        return QStringLiteral("double-click %1").arg(name);
    }

    // Posts a zero-delay callback to the form and pumps events in 50 ms slices for up to 5 s. The
    // result is false only if the callback never ran in that time.
    bool answers() {
        bool answered = false;
        QTimer::singleShot(0, &form_, [&answered] { answered = true; });
        QElapsedTimer waited;
        waited.start();
        while (!answered && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return answered;
    }

    // The other percentage shows the complement of the one typed last, as its handler writes it.
    QString percentagesBroken() const {
        // Empty after a calculation rewrote the shares, and before either share has been typed at
        // all.
        if (percentTypedLast_.isEmpty())
            return {};
        const bool first = percentTypedLast_ == QLatin1String("Edit34");
        const QString own =
            guitest::findNamed<QLineEdit>(&form_, first ? "Edit34" : "Edit35")->text();
        const QString other =
            guitest::findNamed<QLineEdit>(&form_, first ? "Edit35" : "Edit34")->text();
        // An unparsable text reads as 0. A value above 100 or not at least 0, which includes
        // not-a-number, is clamped to 100 for Edit34 and 0 for Edit35. So "150" in Edit34 expects
        // the text for 0, and "-5" in Edit35 expects the text for 100, each formatted by
        // generalText and clipped to seven.
        double percent = calc::parseNumberOr(own.toStdString(), 0);
        if (percent > 100 || !(percent >= 0))
            percent = first ? 100 : 0;
        const QString expected =
            QString::fromStdString(calc::clipToSeven(calc::generalText(100 - percent)));
        if (other == expected)
            return {};
        return QStringLiteral("percentages do not complement: \"%1\" beside \"%2\"")
            .arg(own.left(20), other);
    }

    // The rate of the day before time point 1 may lie beyond a double under a very short
    // half-life; it alone reads "∞", in mSv/h.
    bool isInfiniteStayEndRate(const QLineEdit* field) const {
        // All three conditions must hold: only Edit13, only the exact infinity sign, and only
        // while ComboBox7 is on its first item.
        return field->objectName() == QLatin1String("Edit13") &&
               field->text() == QStringLiteral("∞") &&
               guitest::findNamed<QComboBox>(&form_, "ComboBox7")->currentIndex() == 0;
    }

    // A dose, rate or risk field the user cannot type into never shows a non-number; after a
    // completed calculation every such field holds a number the display rules write.
    QString resultTextsBroken() const {
        // Fields the user can type into are skipped in this loop, since they may hold any text;
        // read-only ones must never show the words for not-a-number or infinity.
        QList<QLineEdit*> shown;
        for (const char* name : DoseAndRiskFields)
            shown << guitest::findNamed<QLineEdit>(&form_, name);
        for (const char* name : {"Edit11", "Edit39", "Edit44", "Edit45", "Edit46"})
            shown << guitest::findNamed<QLineEdit>(&form_, name);
        for (QLineEdit* field : std::as_const(shown)) {
            if (!field->isReadOnly())
                continue;
            const QString text = field->text();
            for (const char* word : {"nan", "NaN", "inf", "Inf"})
                if (text.contains(QLatin1String(word)))
                    return field->objectName() + QStringLiteral(" shows ") + text;
            // Edit11 may show the infinity sign at any time; Edit13 may show it only under the
            // stay-end rate condition.
            if (text.contains(QStringLiteral("∞")) &&
                field->objectName() != QLatin1String("Edit11") && !isInfiniteStayEndRate(field))
                return field->objectName() + QStringLiteral(" shows ") + text;
        }
        // The stricter check runs only right after a completed calculation, and then covers every
        // dose and risk field whether read-only or not.
        if (!calculated_)
            return {};
        for (const char* name : DoseAndRiskFields) {
            const QLineEdit* field = guitest::findNamed<QLineEdit>(&form_, name);
            const std::string text = field->text().toStdString();
            // A field passes if it is a plain number, a large risk number, or the permitted
            // infinite rate; anything else fails.
            if (!fuzz::plainNumber(text) && !fuzz::largeRiskNumber(text) &&
                !isInfiniteStayEndRate(field))
                return QStringLiteral("%1 shows \"%2\" after a completed calculation")
                    .arg(name, QString::fromStdString(text));
        }
        return {};
    }

    // Every message is one of the program's own; every error box a floating-point fault.
    QString unexpectedMessages() {
        // Any message outside these five texts fails the run.
        static const QStringList Known = {"自然放射線の定義を下回っています",
                                          "2点補完では数値を増やしてはいけません",
                                          QString::fromUtf8(calc::MixSharesOutOfRangeMessage),
                                          "値が不正です", "時間指定1より前を指定してください"};
        for (const auto& message : std::as_const(desktop_.messages))
            if (!Known.contains(message.text))
                return QStringLiteral("unexpected message: ") + message.text;
        // Each error box must match the fault message for a zero divide, an invalid operation or
        // an overflow exactly.
        for (const QString& error : std::as_const(desktop_.errors)) {
            bool fault = false;
            for (calc::FaultKind kind :
                 {calc::FaultKind::ZeroDivide, calc::FaultKind::InvalidOperation,
                  calc::FaultKind::Overflow})
                fault = fault || error == QString::fromUtf8(calc::faultMessage(kind));
            if (!fault)
                return QStringLiteral("unexpected error box: ") + error;
        }
        // Clearing after a clean pass means each later check sees only the messages and errors
        // raised since then.
        desktop_.clear();
        return {};
    }

    MainWindow& form_;
    guitest::FakeDesktopServices& desktop_;
    Random& random_;
    QList<QPointer<QWidget>> hiddenAtStart_;
    bool button9Enabled_ = false;
    bool calculated_ = false;
    QString percentTypedLast_;
};

} // namespace

class RandomRun : public QObject {
    Q_OBJECT

  private slots:
    void survivesRandomActions();
};

void RandomRun::survivesRandomActions() {
    const quint64 seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment();
    Random random(seed);
    // The Japanese locale is made the default before the window is built, so every widget created
    // afterwards starts with it.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    guitest::FakeDesktopServices desktop;
    MainWindow form(desktop);
    form.show();
    // The driver is created before the first action, so a dialog opened by that action is already
    // handled.
    DialogDriver driver(random);
    RandomSession session(form, desktop, random);
    // Keeps the last 12 action descriptions for the failure report.
    std::deque<QString> recent;
    for (int i = 1; i <= actions; ++i) {
        recent.push_back(session.act());
        if (recent.size() > 12)
            recent.pop_front();
        QString broken = session.brokenInvariant();
        // An unexpected modal window is reported only when every other invariant held, so the
        // first broken rule is named.
        if (broken.isEmpty() && !driver.strangers.isEmpty())
            broken = QStringLiteral("unexpected modal window: ") +
                     driver.strangers.join(QStringLiteral(", "));
        if (!broken.isEmpty()) {
            QStringList lines;
            for (const QString& line : recent)
                lines << QStringLiteral("  ") + line;
            // The report carries the seed and the action number. Setting HALVENOR_RANDOM_SEED to
            // that seed and HALVENOR_RANDOM_ACTIONS to at least that number replays the same
            // actions.
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n%4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(broken, lines.join(QLatin1Char('\n')))));
        }
    }
    // A run in which every action survived ends by reporting the seed, the action count, the
    // completed and stopped calculations, and the number of dialogs operated.
    qInfo("seed %llu: %d actions survived; %d calculations completed, %d stopped; %d dialogs "
          "operated",
          static_cast<unsigned long long>(seed), actions, session.completed, session.stopped,
          driver.handled);
}

// Creates the QApplication the widgets need and runs the test slot.
QTEST_MAIN(RandomRun)
#include "tst_random_run.moc"
