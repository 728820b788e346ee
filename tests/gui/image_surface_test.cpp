#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "gui_test_util.h"
#include "hosts/qt/qt_image_surface.h"
#include "hosts/qt/qt_text.h"

namespace tebo {
namespace {

constexpr COLORREF kBack = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

COLORREF At(const QImage& image, int x, int y) {
    return FromQRgb(image.pixel(x, y));
}

int CountColor(const QImage& image, COLORREF color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += At(image, x, y) == color;
    return n;
}

class ImageSurfaceTest : public ::testing::Test {
  protected:
    // First of all: the application, with the settings kept away from the user's.
    QApplication& m_qt = test::GuiApp();
    void SetUp() override {
        m_image = QImage(200, 100, QImage::Format_RGB32);
        m_image.fill(Qt::black);
    }
    QImage m_image;
};

TEST_F(ImageSurfaceTest, DiscsLandInTheirColoursOnTheBackground) {
    CQtImageSurface s(m_image, {0, 0, 200, 100});
    s.FillRect({0, 0, 200, 100}, kBack);
    s.FillEllipse({10, 10, 30, 30}, kBlue);    // 20 x 20
    s.FillEllipse({50, 50, 52, 52}, kYellow);  // the smallest disc: 2 x 2, all four pixels
    s.FillEllipse({100, 20, 104, 24}, kBlue);  // 4 x 4: the corners stay out

    // Colours are 0x00BBGGRR: red is the lowest byte.
    EXPECT_EQ(qRgb(0, 0, 255), m_image.pixel(20, 20));
    EXPECT_EQ(kBlue, At(m_image, 19, 19));
    EXPECT_EQ(kBack, At(m_image, 10, 10));  // the corner of the bounding box
    EXPECT_EQ(kBlue, At(m_image, 10, 19));  // the middle of the left side
    EXPECT_EQ(kBlue, At(m_image, 29, 20));  // the middle of the right side, inside the box
    EXPECT_EQ(kBack, At(m_image, 30, 20));  // the right edge of the box is outside
    EXPECT_EQ(kBack, At(m_image, 5, 5));
    for (int y = 50; y < 52; ++y)
        for (int x = 50; x < 52; ++x) EXPECT_EQ(kYellow, At(m_image, x, y));
    EXPECT_EQ(4, CountColor(m_image, kYellow));
    EXPECT_EQ(kBack, At(m_image, 100, 20));
    EXPECT_EQ(kBlue, At(m_image, 101, 20));
    EXPECT_EQ(kBlue, At(m_image, 100, 21));
    EXPECT_EQ(kBack, At(m_image, 99, 21));
    EXPECT_EQ(kBack, At(m_image, 104, 21));
    EXPECT_EQ(kBack, At(m_image, 0, 0));
    EXPECT_EQ(kBack, At(m_image, 199, 99));
}

TEST_F(ImageSurfaceTest, ADiscHasTheSamePixelsWhateverIsClippedOrHowLargeItIs) {
    // Every size is symmetric, and a clipped disc is the unclipped one cut out.
    for (int d : {2, 3, 5, 8, 17, 64, 99}) {
        QImage whole(100, 100, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            CQtImageSurface s(whole, {0, 0, 100, 100});
            s.FillEllipse({0, 0, d, d}, kBlue);
        }
        QImage clipped(100, 100, QImage::Format_RGB32);
        clipped.fill(Qt::white);
        {
            CQtImageSurface s(clipped, {d / 3, d / 4, d, d});
            s.FillEllipse({0, 0, d, d}, kBlue);
        }
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                SCOPED_TRACE(testing::Message() << "d=" << d << " x=" << x << " y=" << y);
                EXPECT_EQ(whole.pixel(x, y), whole.pixel(d - 1 - x, y));
                EXPECT_EQ(whole.pixel(x, y), whole.pixel(x, d - 1 - y));
                const bool inClip = x >= d / 3 && y >= d / 4;
                EXPECT_EQ(inClip ? whole.pixel(x, y) : qRgb(255, 255, 255), clipped.pixel(x, y));
            }
        // Each row of the disc has pixels; nothing falls outside its box.
        for (int y = 0; y < d; ++y) EXPECT_EQ(kBlue, At(whole, d / 2, y));
        EXPECT_EQ(qRgb(255, 255, 255), whole.pixel(d, d / 2));
    }
    // A disc far larger than the image, centred on it, covers it all; one beside it nothing.
    CQtImageSurface s(m_image, {0, 0, 200, 100});
    s.FillEllipse({-100000, -100000, 100200, 100100}, kYellow);
    EXPECT_EQ(200 * 100, CountColor(m_image, kYellow));
    s.FillEllipse({-2000000000, 0, -1999999000, 1000}, kBlue);
    EXPECT_EQ(0, CountColor(m_image, kBlue));
}

// A batch of discs gives the pixels and the drawn rectangle of its discs drawn one by one,
// at whole and fractional ratios, inside, across and outside the clip, small and large.
TEST_F(ImageSurfaceTest, DiscsDrawnAsABatchAreTheDiscsDrawnOneByOne) {
    const std::vector<CPoint> corners = {{10, 10}, {11, 10}, {-2, 40}, {95, 5},   {150, 150},
                                         {60, 1},  {60, 1},  {30, 90}, {-50, -50}};
    const CRect clip{0, 0, 100, 60};
    for (double ratio : {1.0, 2.0, 1.5})
        for (int d : {2, 3, 6, 40, 300}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " size " << d);
            const auto image = [ratio] {
                QImage i(static_cast<int>(120 * ratio), static_cast<int>(100 * ratio),
                         QImage::Format_RGB32);
                i.setDevicePixelRatio(ratio);
                i.fill(Qt::white);
                return i;
            };
            QImage single = image(), batch = image();
            CQtImageSurface one(single, clip);
            for (const CPoint& c : corners) one.FillEllipse({c.x, c.y, c.x + d, c.y + d}, kBlue);
            CQtImageSurface all(batch, clip);
            all.FillDiscs({d, d}, corners.data(), corners.size(), kBlue);
            EXPECT_EQ(single, batch);
            EXPECT_EQ(one.DrawnRect(), all.DrawnRect());
        }
    // Nothing in the clip: nothing drawn, nothing told.
    CQtImageSurface s(m_image, {0, 0, 50, 50});
    const CPoint away[] = {{60, 60}, {-10, -10}};
    s.FillDiscs({4, 4}, away, 2, kBlue);
    EXPECT_EQ(0, CountColor(m_image, kBlue));
    EXPECT_TRUE(s.DrawnRect().isEmpty());
}

TEST_F(ImageSurfaceTest, FramesAreOnePixelInsideAndTheClipHolds) {
    CQtImageSurface s(m_image, {0, 0, 100, 100});  // the right half is outside the clip
    s.FillRect({0, 0, 200, 100}, kBack);
    s.FrameRect({10, 10, 20, 15}, kYellow);
    EXPECT_EQ(kYellow, At(m_image, 10, 10));
    EXPECT_EQ(kYellow, At(m_image, 19, 14));
    EXPECT_EQ(kYellow, At(m_image, 15, 14));
    EXPECT_EQ(kBack, At(m_image, 15, 12));  // inside stays
    EXPECT_EQ(kBack, At(m_image, 20, 12));  // right and bottom edges are outside the rect
    EXPECT_EQ(kBack, At(m_image, 15, 15));
    EXPECT_EQ(2 * 10 + 2 * 3, CountColor(m_image, kYellow));
    s.FrameRect({30, 30, 30, 40}, kBlue);  // empty: nothing
    EXPECT_EQ(0, CountColor(m_image, kBlue));
    EXPECT_EQ(qRgb(0, 0, 0), m_image.pixel(150, 50));  // beyond the clip: untouched
    EXPECT_EQ(QRect(0, 0, 100, 100), s.DrawnRect());
}

// At a device pixel ratio the surface draws in client pixels onto the finer pixels: exactly
// what drawing the shapes with their edges scaled gives at ratio 1, and nothing else.
TEST_F(ImageSurfaceTest, AtADevicePixelRatioShapesKeepTheirPlaceWithFinerPixels) {
    struct Shape {
        bool disc;
        CRect rect;
        COLORREF color;
    } const shapes[] = {
        {false, {0, 0, 200, 100}, kBack},     {true, {10, 10, 13, 13}, kBlue},
        {true, {40, 20, 41, 21}, kYellow},    {true, {60, 30, 90, 70}, kBlue},
        {true, {150, 60, 230, 140}, kYellow},  // beyond the clip
        {false, {100, 5, 120, 9}, kBlue},
    };
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QSize pixels(static_cast<int>(std::ceil(200 * ratio)),
                           static_cast<int>(std::ceil(100 * ratio)));
        QImage scaled(pixels, QImage::Format_RGB32);
        scaled.fill(Qt::black);
        scaled.setDevicePixelRatio(ratio);
        QImage plain(pixels, QImage::Format_RGB32);
        plain.fill(Qt::black);
        const auto up = [ratio](int v) { return static_cast<int>(std::llround(v * ratio)); };
        const CRect clip{0, 0, 180, 100};
        CQtImageSurface fine(scaled, clip);
        CQtImageSurface coarse(plain, {0, 0, up(clip.right), up(clip.bottom)});
        for (const Shape& shape : shapes) {
            const CRect big{up(shape.rect.left), up(shape.rect.top), up(shape.rect.right),
                            up(shape.rect.bottom)};
            if (shape.disc) {
                fine.FillEllipse(shape.rect, shape.color);
                coarse.FillEllipse(big, shape.color);
            } else {
                fine.FillRect(shape.rect, shape.color);
                coarse.FillRect(big, shape.color);
            }
        }
        scaled.setDevicePixelRatio(1.0);
        EXPECT_TRUE(scaled == plain) << ratio;
        EXPECT_EQ(qRgb(0, 0, 0), plain.pixel(up(190), up(50))) << ratio;  // beyond the clip
        EXPECT_EQ(fine.DrawnRect(), QRect(0, 0, 180, 100)) << ratio;
        // A disc three client pixels wide is round at ratio 2, not the plus sign of ratio 1.
        if (ratio == 2.0) {
            EXPECT_EQ(kBlue, At(plain, 20, 21));
            EXPECT_EQ(kBack, At(plain, 20, 20));
            EXPECT_EQ(kBlue, At(plain, 21, 21));
            int blue = 0;
            for (int y = 20; y < 26; ++y)
                for (int x = 20; x < 26; ++x) blue += At(plain, x, y) == kBlue;
            EXPECT_EQ(blue, 32);  // a 6 x 6 disc: the square without its four corners' 2 + 2
        }
    }
}

TEST_F(ImageSurfaceTest, WhatWasDrawnIsToldInClientPixelsAtAnyRatio) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        QImage image(static_cast<int>(200 * ratio), static_cast<int>(100 * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        CQtImageSurface s(image, {0, 0, 200, 100});
        EXPECT_TRUE(s.DrawnRect().isEmpty());
        s.FillEllipse({31, 17, 36, 22}, kBlue);
        s.FillRect({50, 60, 51, 61}, kYellow);
        const QRect drawn(QPoint(31, 17), QPoint(50, 60));
        if (ratio == std::floor(ratio)) {
            EXPECT_EQ(s.DrawnRect(), drawn) << ratio;
        } else {
            // an image pixel may straddle two client pixels: both count
            EXPECT_TRUE(s.DrawnRect().contains(drawn)) << ratio;
            EXPECT_TRUE(drawn.adjusted(-1, -1, 1, 1).contains(s.DrawnRect())) << ratio;
        }
    }
}

}  // namespace
}  // namespace tebo
