// Pixels the painter puts into the graph's bitmap.
#include "graph/painter.h"
#include "graph/picture.h"
#include "models.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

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

// What Qt draws with the designed pens, step by step as designed (a white area in a one-pixel
// black frame, the olive mark, the total with a two-pixel pen, the parts and the background with
// one-pixel pens, each line leaving out its last point): the painter may draw with any
// primitives as long as every pixel is the same.
QImage drawnWithTheDesignedPens(const graph::Picture& picture) {
    QImage image(graph::CanvasWidth, graph::CanvasHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const auto pen = [&painter](QRgb colour, int width) {
        painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    };
    const auto polyline = [&painter](const std::array<int, graph::CanvasWidth>& rows) {
        QPolygon line(graph::CanvasWidth);
        for (int i = 0; i < graph::CanvasWidth; ++i) {
            line.setPoint(i, i, rows[static_cast<std::size_t>(i)]);
        }
        painter.drawPolyline(line);
    };
    painter.fillRect(image.rect(), Qt::white);
    pen(Black, 1);
    painter.drawRect(0, 0, graph::CanvasWidth - 1, graph::CanvasHeight - 1);
    if (picture.extinctionColumn) {
        pen(Olive, 1);
        painter.drawLine(*picture.extinctionColumn, 0, *picture.extinctionColumn,
                         graph::CanvasHeight);
    }
    pen(Red, 2);
    if (picture.constantRate) {
        painter.drawLine(0, graph::TopRow, picture.constant.topLastColumn + 1, graph::TopRow);
        if (picture.constant.bottomFirstColumn) {
            painter.drawLine(*picture.constant.bottomFirstColumn, picture.backgroundRow,
                             graph::CanvasWidth, picture.backgroundRow);
        }
    } else {
        polyline(picture.decay.totalRows);
        pen(Purple, 1);
        polyline(picture.decay.nuclide1Rows);
        pen(Navy, 1);
        polyline(picture.decay.nuclide2Rows);
    }
    pen(Green, 1);
    painter.drawLine(0, picture.backgroundRow, graph::CanvasWidth - 1, picture.backgroundRow);
    return image;
}

QImage paintedPicture(const graph::Picture& picture) {
    QImage image(graph::CanvasWidth, graph::CanvasHeight, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    graph::paintPicture(image, picture);
    return image;
}

// The first pixel where two pictures differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "none";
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

struct PictureCase {
    std::string name;
    calc::ExposureModel model;
    DecayMethod method;
    int period;
};

class SameAsTheDesignedPens : public testing::TestWithParam<PictureCase> {};

TEST_P(SameAsTheDesignedPens, EveryPixel) {
    const PictureCase& c = GetParam();
    graph::ColumnTables tables;
    const graph::Picture picture =
        graph::composePicture(c.model, c.method, graph::columnsPerYear(c.period), tables);
    const QImage painted = paintedPicture(picture);
    const QImage expected = drawnWithTheDesignedPens(picture);
    EXPECT_EQ(painted, expected) << "first difference at " << firstDifference(painted, expected);
}

calc::ExposureModel withHalfLife(calc::ExposureModel m, double days) {
    m.HalfLife1Days = days;
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Painter, SameAsTheDesignedPens,
    testing::Values(
        PictureCase{"DefaultOneYear", defaultModel(), DecayMethod::GivenHalfLife, 0},
        PictureCase{"DefaultThirtyYears", defaultModel(), DecayMethod::GivenHalfLife, 1},
        PictureCase{"DefaultThousandYears", defaultModel(), DecayMethod::GivenHalfLife, 2},
        PictureCase{"StayEnd100Days", withStayEnd(defaultModel(), 100), DecayMethod::GivenHalfLife,
                    0},
        PictureCase{"SlowDecayWithStayEnd", withStayEnd(withHalfLife(defaultModel(), 80), 100),
                    DecayMethod::GivenHalfLife, 0},
        PictureCase{"SteepHalfLifeOfAnHour", withHalfLife(defaultModel(), 1.0 / 24),
                    DecayMethod::GivenHalfLife, 0},
        PictureCase{"ExtinctionPastAYear", withExtinction(defaultModel(), 365.5),
                    DecayMethod::GivenHalfLife, 1},
        PictureCase{"ConstantRate", noDecayModel(-1), DecayMethod::NoDecay, 0},
        PictureCase{"ConstantRateWithStayEnd", noDecayModel(100), DecayMethod::NoDecay, 0},
        PictureCase{"ConstantRateStayEndPastTheEdge", noDecayModel(400), DecayMethod::NoDecay, 0},
        PictureCase{"Mix", mixModel(0.7, 0.3), DecayMethod::NuclideMix, 0},
        PictureCase{"MixWithStayEnd", withStayEnd(mixModel(0.7, 0.3), 100), DecayMethod::NuclideMix,
                    0}),
    [](const auto& info) { return info.param.name; });

// Models from the whole range a calculation can leave, drawn with every method and period.
TEST(Painter, RandomModelsGiveTheDesignedPensPixels) {
    std::mt19937 random(20240601);
    const auto logUniform = [&random](double low, double high) {
        return std::pow(10.0, std::uniform_real_distribution<double>(low, high)(random));
    };
    const auto chance = [&random] { return std::bernoulli_distribution(0.5)(random); };
    for (int run = 0; run < 300; ++run) {
        calc::ExposureModel m;
        m.FirstExcessRate = logUniform(-6, 0);
        m.ThresholdRate = logUniform(-7, -1);
        m.HalfLife1Days = logUniform(-2, 5);
        m.HalfLife2Days = chance() ? logUniform(-1, 6) : 0;
        m.Fraction1 = std::uniform_real_distribution<double>(0, 1)(random);
        m.Fraction2 = 1 - m.Fraction1;
        m.ExtinctionDays = chance() ? logUniform(-1, 4) : -1;
        m.StayEndDays = chance() ? logUniform(0, 4) : -1;
        m.ExposureEndDays = m.StayEndDays > 0 ? m.StayEndDays : m.ExtinctionDays;
        const auto method =
            static_cast<DecayMethod>(std::uniform_int_distribution<int>(0, 4)(random));
        const int period = std::uniform_int_distribution<int>(0, 2)(random);
        graph::ColumnTables tables;
        const graph::Picture picture =
            graph::composePicture(m, method, graph::columnsPerYear(period), tables);
        const QImage painted = paintedPicture(picture);
        const QImage expected = drawnWithTheDesignedPens(picture);
        ASSERT_EQ(painted, expected)
            << "run " << run << ", first difference at " << firstDifference(painted, expected);
    }
}

QImage paintedAt(qreal devicePixelRatio, const graph::Picture& picture) {
    QImage image(static_cast<int>(std::ceil(graph::CanvasWidth * devicePixelRatio)),
                 static_cast<int>(std::ceil(graph::CanvasHeight * devicePixelRatio)),
                 QImage::Format_RGB32);
    image.fill(Qt::cyan);
    image.setDevicePixelRatio(devicePixelRatio);
    graph::paintPicture(image, picture);
    return image;
}

graph::Picture pictureOf(const calc::ExposureModel& m, DecayMethod method) {
    graph::ColumnTables tables;
    return graph::composePicture(m, method, graph::columnsPerYear(0), tables);
}

// The 2 x 2 block of device pixels that shows logical pixel (x, y).
QList<QRgb> blockAt(const QImage& image, int x, int y) {
    return {image.pixel(2 * x, 2 * y), image.pixel(2 * x + 1, 2 * y), image.pixel(2 * x, 2 * y + 1),
            image.pixel(2 * x + 1, 2 * y + 1)};
}

// Frame, straight lines and background line cover their pixels whole: every block shows the
// colour the pixel has at one device pixel per pixel.
TEST(Painter, AtTwiceTheDensityStraightLinesStandOnTheirPixels) {
    for (const double stayEnd : {-1.0, 100.0}) {
        const graph::Picture picture = pictureOf(noDecayModel(stayEnd), DecayMethod::NoDecay);
        const QImage single = paintedPicture(picture);
        const QImage twice = paintedAt(2, picture);
        ASSERT_EQ(twice.size(), QSize(734, 490));
        for (int y = 0; y < graph::CanvasHeight; ++y) {
            for (int x = 0; x < graph::CanvasWidth; ++x) {
                const QList<QRgb> block = blockAt(twice, x, y);
                ASSERT_EQ(block.count(single.pixel(x, y)), 4)
                    << "stay end " << stayEnd << " at (" << x << ", " << y << ")";
            }
        }
    }
}

// The picture's total line alone, every other line moved off the canvas.
graph::Picture totalLineOnly(graph::Picture picture) {
    constexpr int OffCanvas = 10 * graph::CanvasHeight;
    picture.decay.nuclide1Rows.fill(OffCanvas);
    picture.decay.nuclide2Rows.fill(OffCanvas);
    picture.backgroundRow = OffCanvas;
    picture.extinctionColumn.reset();
    return picture;
}

bool hasRedWithinAPixel(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == Red) {
                return true;
            }
        }
    }
    return false;
}

// Along the steep start of the default curve the line is drawn at the higher resolution: some
// blocks are only partly coloured, which a 1x picture scaled up never gives. The line stays
// where it is at 1x, within a pixel of the pixels it colours there.
TEST(Painter, AtTwiceTheDensityTheCurveIsDrawnAtFullResolution) {
    const graph::Picture picture =
        totalLineOnly(pictureOf(defaultModel(), DecayMethod::GivenHalfLife));
    const QImage single = paintedPicture(picture);
    const QImage twice = paintedAt(2, picture);
    int partlyRed = 0;
    for (int x = 1; x < graph::CanvasWidth - 1; ++x) {
        for (int y = 1; y < graph::CanvasHeight - 1; ++y) {
            const qsizetype red = blockAt(twice, x, y).count(Red);
            if (red == 0) {
                continue;
            }
            partlyRed += x < 30 && red < 4 ? 1 : 0;
            EXPECT_TRUE(hasRedWithinAPixel(single, x, y)) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_GE(partlyRed, 10);
}

// At one and a half device pixels per pixel every device pixel is painted, none left over.
TEST(Painter, AtAFractionalDensityEveryDevicePixelIsPainted) {
    const QImage image = paintedAt(1.5, pictureOf(mixModel(0.7, 0.3), DecayMethod::NuclideMix));
    ASSERT_EQ(image.size(), QSize(551, 368));
    for (int y = 0; y < image.height() - 1; ++y) {
        for (int x = 0; x < image.width() - 1; ++x) {
            ASSERT_NE(image.pixel(x, y), qRgb(0, 255, 255)) << x << ", " << y;
        }
    }
}

} // namespace
