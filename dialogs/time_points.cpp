#include "dialogs/time_points.h"

#include <algorithm>
#include <limits>

namespace dialogs {
namespace {

// Negation in 64 bits: the most negative 32-bit day count has no positive counterpart.
std::int32_t negatedOrZero(std::int32_t days) {
    const std::int64_t negated = -static_cast<std::int64_t>(days);
    return negated > std::numeric_limits<std::int32_t>::max() ? 0
                                                              : static_cast<std::int32_t>(negated);
}

} // namespace

std::int32_t DayOffsetFrom(std::int64_t days) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        days, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

QDate AccidentBaseline() {
    return QDate(2011, 3, 11);
}

QString BeforeWording() {
    return QStringLiteral("日前の放射線");
}
QString AfterWording() {
    return QStringLiteral("日後の放射線");
}

RowText RowTextFor(std::int32_t offset) {
    if (offset > 0)
        return {QString::number(offset), AfterWording()};
    return {QString::number(-static_cast<std::int64_t>(offset)), BeforeWording()};
}

std::int32_t DialogOffsetFromRow(std::int32_t typedDays, const QString& wording) {
    return wording == BeforeWording() ? negatedOrZero(typedDays) : typedDays;
}

std::int32_t OffsetFromTypedDays(std::int32_t typedDays, std::int32_t currentOffset) {
    return currentOffset > 0 ? typedDays : negatedOrZero(typedDays);
}

} // namespace dialogs
