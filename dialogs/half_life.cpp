#include "dialogs/half_life.h"

namespace dialogs {

const QStringList& HalfLifeEntries() {
    static const QStringList entries{
        QStringLiteral("ベリリウム7 53.6日"),       QStringLiteral("塩素38 37.24分"),
        QStringLiteral("コバルト60 5.2713年"),      QStringLiteral("ヒ素74 17.77日"),
        QStringLiteral("砒素77 38.83時"),           QStringLiteral("イットリウム91 58.51日"),
        QStringLiteral("ニオブ95 34.991日"),        QStringLiteral("ジルコニウム95 64.032日"),
        QStringLiteral("テクネチウム99m 6.0058時"), QStringLiteral("モリブデン99 65.94時"),
        QStringLiteral("ルテニウム106 373.6日"),    QStringLiteral("銀108m 418年"),
        QStringLiteral("テルル129m 33.6日"),        QStringLiteral("テルル132 3.204日"),
        QStringLiteral("ヨウ素131 8.02070日"),      QStringLiteral("ヨウ素132 2.295時"),
        QStringLiteral("ヨウ素133 20.8時"),         QStringLiteral("ヨウ素134 52.5分"),
        QStringLiteral("セシウム134 2.0652年"),     QStringLiteral("セシウム135 2330000年"),
        QStringLiteral("セシウム136 13.16日"),      QStringLiteral("セシウム137 30.1671年"),
        QStringLiteral("バリウム140 12.75日"),      QStringLiteral("ランタン140 1.6781日"),
        QStringLiteral("セリウム141 32.5日"),       QStringLiteral("セリウム143 33.1時"),
        QStringLiteral("セリウム144 284.9日"),      QStringLiteral("ネオジム147 10.98日"),
        QStringLiteral("プルトニウム238 87.7年"),   QStringLiteral("プルトニウム239 24110年"),
        QStringLiteral("プルトニウム240 6561年"),
    };
    return entries;
}

double HalfLifeDaysOfEntry(const QString& entry) {
    const qsizetype space = entry.indexOf(QLatin1Char(' '));
    if (space < 0)
        return 0;
    const QString rest = entry.mid(space + 1, 999);
    bool ok = false;
    const double number = rest.chopped(rest.isEmpty() ? 0 : 1).toDouble(&ok);
    if (!ok)
        return 0;
    // The factors are applied one after the other, as written, so the hours shown for a
    // minutes entry come out to the last digit.
    if (rest.contains(QStringLiteral("年")))
        return number * calc::DaysPerYear;
    if (rest.contains(QStringLiteral("日")))
        return number;
    if (rest.contains(QStringLiteral("時")))
        return number * (1.0 / calc::HoursPerDay);
    if (rest.contains(QStringLiteral("分")))
        return number * (1.0 / calc::HoursPerDay) * (1.0 / 60);
    return 0;
}

FieldHalfLife FieldHalfLifeFor(double days) {
    if (days < 1)
        return {days * calc::HoursPerDay, calc::TimeUnit::Hours};
    if (days >= calc::DaysPerYear)
        return {days * (1.0 / calc::DaysPerYear), calc::TimeUnit::Years};
    return {days, calc::TimeUnit::Days};
}

} // namespace dialogs
