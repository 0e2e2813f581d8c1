#include "forms/gallery.h"

#include <gmock/gmock.h>

#include <QRegion>

#include "harness/virtual_host.h"
#include "platform/qt.h"

namespace trig {
namespace {

TEST(Gallery, EachLabelOfTheAngleHasItsRectangleToItself) {
  const Rect covers[] = {Rect::Spanning({5, 95}, {115, 170}), Rect::Spanning({125, 95}, {235, 170}),
                         Rect::Spanning({160, 40}, {239, 80})};
  const Canvas& picture = picGallery(kStandardPositionImage);
  ASSERT_EQ(picture.Area(), (Rect{0, 0, 240, 180}));
  QRegion covered;
  for (const Rect cover : covers) covered += ToQt(cover);

  QRegion labels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Color ink = picture.Pixel({x, y});
      if (ink == kWhite) continue;
      const bool isLabel = ink.red > ink.blue;  // the figure is black and cyan
      ASSERT_EQ(isLabel, covered.contains(QPoint(x, y))) << "at " << x << ", " << y;
      if (isLabel) labels += QRect(x, y, 1, 1);
    }
  }
  for (const Rect cover : covers) EXPECT_TRUE(labels.intersects(ToQt(cover)));
}

TEST(Gallery, StopsOnANumberOutOfRange) {
  for (const int unused : {0, 35}) EXPECT_EQ(picGallery(unused).Width(), 0);
  for (const int wrong : {-1, 36}) EXPECT_THROW(picGallery(wrong), ProgramStopped);
  for (const int hint : {1, 3}) EXPECT_GT(picRulesGallery(hint).Width(), 0);
  for (const int wrong : {0, 4}) EXPECT_THROW(picRulesGallery(wrong), ProgramStopped);
}

}  // namespace
}  // namespace trig
