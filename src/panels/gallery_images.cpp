#include "panels/gallery_images.h"

namespace trig {

PictureBox& picGalleryImagePrepare(int index, int imageNumber, Cell at, Border border,
                                   std::optional<Cover> cover) {
  PictureBox& image = picGalleryImage(index);
  LoadPicture(image, picGallery(imageNumber), border);
  if (cover) {
    const Rect area = image.canvas().Area();
    image.FilledBox({0, cover->fromPercent / 100 * area.height}, {area.width, area.height},
                    cover->color);
  }
  PlacePanel(image, at);
  return image;
}

void picGalleryImageShow(int index) { picGalleryImage(index).SetVisible(true); }
void picGalleryImageHide(int index) { picGalleryImage(index).SetVisible(false); }

}  // namespace trig
