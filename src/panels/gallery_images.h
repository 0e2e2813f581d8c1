#pragma once

#include <optional>

#include "forms/gallery.h"
#include "forms/surfaces.h"
#include "panels/overlay.h"

// Copies of the gallery's pictures over the lesson window, numbered from 0 to 5. Image 0 alone
// stays when a new screen begins.
namespace trig {

// Hides the lower part of a picture.
struct Cover {
  double fromPercent = 0;  // of the height
  Color color = kWhite;
};

// The image stands one column to the right of at.col. Returns picGalleryImage(index).
PictureBox& picGalleryImagePrepare(int index, int imageNumber, Cell at, Border border,
                                   std::optional<Cover> cover = {});
void picGalleryImageShow(int index);
void picGalleryImageHide(int index);

}  // namespace trig
