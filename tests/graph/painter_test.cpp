// Pixels the painter puts into the graph's bitmap.
#include "graph/painter.h"
#include "graph/picture.h"
#include "models.h"

#include <QImage>

#include <gtest/gtest.h>

using calc::DecayMethod;
using namespace graph_test;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Purple = qRgb(128, 0, 128);
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Green = qRgb(0, 128, 0);

QImage painted(const calc::ExposureModel& m, DecayMethod method, int period) {
    graph::ColumnTables tables;
    const graph::Picture picture =
        graph::composePicture(m, method, graph::columnsPerYear(period), tables);
    QImage image(graph::CanvasWidth, graph::CanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::cyan); // anything the painter leaves shows up
    graph::paintPicture(image, picture);
    return image;
}

bool columnHas(const QImage& image, int x, int fromRow, int toRow, QRgb colour) {
    for (int y = fromRow; y <= toRow; ++y) {
        if (image.pixel(x, y) == colour) {
            return true;
        }
    }
    return false;
}

TEST(Painter, FrameAroundAWhiteArea) {
    const QImage image = painted(defaultModel(), DecayMethod::GivenHalfLife, 0);
    EXPECT_EQ(image.pixel(0, 0), Black);
    EXPECT_EQ(image.pixel(366, 244), Black);
    EXPECT_EQ(image.pixel(366, 100), Black);
    EXPECT_EQ(image.pixel(200, 244), Black);
    EXPECT_EQ(image.pixel(300, 100), White);
}

TEST(Painter, DefaultModelOneYear) {
    const QImage image = painted(defaultModel(), DecayMethod::GivenHalfLife, 0);
    for (int x : {1, 8, 200, 365}) {
        EXPECT_EQ(image.pixel(x, 169), Green) << x;
    }
    EXPECT_EQ(image.pixel(114, 5), Olive);
    EXPECT_EQ(image.pixel(114, 240), Olive);
    EXPECT_EQ(image.pixel(8, 94), Red);
    EXPECT_TRUE(columnHas(image, 8, 166, 172, Purple));
    EXPECT_TRUE(columnHas(image, 0, 19, 20, Red)) << "the total starts at the top line";
    // After the extinction the total lies on the background and nuclide 1 on the zero line.
    EXPECT_EQ(image.pixel(200, 168), Red);
    EXPECT_FALSE(columnHas(image, 200, 1, 167, Red));
    EXPECT_FALSE(columnHas(image, 200, 1, 243, Purple));
    EXPECT_FALSE(columnHas(image, 200, 1, 243, Navy));
}

TEST(Painter, StayEnd100DaysDropsTheCurveAtColumn100) {
    const QImage image = painted(withStayEnd(defaultModel(), 100), DecayMethod::GivenHalfLife, 0);
    EXPECT_EQ(image.pixel(114, 5), Olive);
    EXPECT_FALSE(columnHas(image, 105, 1, 167, Red));
    EXPECT_EQ(image.pixel(105, 168), Red);
}

TEST(Painter, ExtinctionPastTheOneYearLimitHasNoMark) {
    const QImage oneYear =
        painted(withExtinction(defaultModel(), 365.5), DecayMethod::GivenHalfLife, 0);
    for (int x = 1; x < 366; ++x) {
        ASSERT_FALSE(columnHas(oneYear, x, 0, 244, Olive)) << x;
    }
    const QImage thirtyYears =
        painted(withExtinction(defaultModel(), 365.5), DecayMethod::GivenHalfLife, 1);
    EXPECT_EQ(thirtyYears.pixel(12, 5), Olive);
}

TEST(Painter, ConstantRateWithoutStayEnd) {
    const QImage image = painted(noDecayModel(-1), DecayMethod::NoDecay, 0);
    for (int x : {0, 100, 365}) {
        EXPECT_EQ(image.pixel(x, 20), Red) << x;
    }
    EXPECT_EQ(image.pixel(200, 169), Green);
    EXPECT_FALSE(columnHas(image, 200, 22, 167, Red));
}

TEST(Painter, ConstantRateWithStayEnd100DaysHasNoVerticalStroke) {
    const QImage image = painted(noDecayModel(100), DecayMethod::NoDecay, 0);
    EXPECT_EQ(image.pixel(0, 20), Red);
    EXPECT_EQ(image.pixel(99, 20), Red);
    EXPECT_EQ(image.pixel(150, 20), White);
    EXPECT_EQ(image.pixel(100, 168), Red);
    EXPECT_EQ(image.pixel(365, 168), Red);
    EXPECT_EQ(image.pixel(99, 168), White);
    EXPECT_EQ(image.pixel(100, 20), White);
    for (int x : {99, 100}) {
        EXPECT_FALSE(columnHas(image, x, 22, 166, Red)) << x;
    }
}

TEST(Painter, MixAtColumnZero) {
    const QImage image = painted(mixModel(0.7, 0.3), DecayMethod::NuclideMix, 0);
    EXPECT_EQ(image.pixel(0, 140), Purple);
    EXPECT_EQ(image.pixel(0, 200), Navy);
    EXPECT_TRUE(columnHas(image, 0, 19, 20, Red));
}

} // namespace
