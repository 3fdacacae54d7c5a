/*
 * Checks that fallible::Result holds either a value or a failure text, that a void result holds
 * only the text, that reading the absent half throws BadAccess, and that a move-only value can be
 * taken out by moving the result.
 */
#include "fallible/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

fallible::Result<int> halfOf(int number) {
    if (number % 2 != 0) {
        // The Failure converts to the Result, so halfOf(7) carries "odd: 7".
        return fallible::Failure{"odd: " + std::to_string(number)};
    }
    return number / 2;
}

fallible::Result<void> refuseNegative(int number) {
    if (number < 0) {
        return fallible::Failure{"negative"};
    }
    return fallible::success();
}

TEST(Result, CarriesTheValueOrTheReasonItFailed) {
    const auto half = halfOf(8);
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(half.value(), 4);

    const auto odd = halfOf(7);
    // A result holding a failure tests false in a condition.
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error(), "odd: 7");
}

TEST(Result, VoidResultCarriesOnlyTheReason) {
    EXPECT_TRUE(refuseNegative(3).ok());
    const auto refused = refuseNegative(-1);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "negative");
}

TEST(Result, ReadingTheWrongHalfIsAProgrammingError) {
    EXPECT_THROW((void)halfOf(7).value(), fallible::BadAccess);
    EXPECT_THROW((void)halfOf(8).error(), fallible::BadAccess);
    EXPECT_THROW((void)refuseNegative(1).error(), fallible::BadAccess);
}

TEST(Result, MovesAValueThatCannotBeCopied) {
    fallible::Result<std::unique_ptr<int>> owned(std::make_unique<int>(5));
    // Calling value() on the moved result lets the unique_ptr, which cannot be copied, be taken
    // out.
    const std::unique_ptr<int> taken = std::move(owned).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

} // namespace
