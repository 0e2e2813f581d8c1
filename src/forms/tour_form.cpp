#include "forms/tour_form.h"

#include <QBoxLayout>
#include <QLabel>

#include <map>

namespace trig {
namespace {

constexpr Rect kPicture{0, 0, 488, 300};
constexpr Color kFace{0xE7, 0xE7, 0xE7};
constexpr Color kAlmostWhite{0xFE, 0xFE, 0xFE};
constexpr Font kCaptionFont{.size = 7.5, .bold = true};

Rect PlaceOf(TourSight sight) {
  static const std::map<TourSight, Rect> kPlaces = {
      {TourSight::Board, {82, 12, 310, 238}},         {TourSight::Sections, {402, 42, 74, 200}},
      {TourSight::Continue, {197, 260, 80, 28}},      {TourSight::AnswerBoxes, {98, 126, 278, 108}},
      {TourSight::AnimationSpeed, {12, 184, 60, 66}}, {TourSight::ReturnToMenu, {394, 260, 82, 28}},
  };
  return kPlaces.at(sight);
}

// Equal boxes that fill the area from top to bottom, each with its caption in the middle.
void DrawBoxes(Canvas& picture, Rect area, Color color,
               std::initializer_list<std::string_view> captions) {
  constexpr int kGap = 4;
  const int pitch = (area.height + kGap) / static_cast<int>(captions.size());
  Rect box{area.x, area.y, area.width, pitch - kGap};
  for (const std::string_view caption : captions) {
    picture.DrawRect(box, {kCourseNavy}, color);
    picture.DrawText({box.x + (box.width - TextWidth(caption, kCaptionFont)) / 2,
                      box.y + (box.height - TextHeight(kCaptionFont)) / 2},
                     caption, kCaptionFont, kCourseNavy);
    box.y += pitch;
  }
}

void DrawBoard(Canvas& picture) {
  constexpr Font kBoardFont{.face = Typeface::CourierNew, .size = 12, .bold = true};
  const Rect board = PlaceOf(TourSight::Board);
  picture.FillRect(board, kBlue);
  picture.DrawText(board.TopLeft() + Point{16, 20}, "Try the following problem", kBoardFont,
                   kYellow);
  picture.DrawText(board.TopLeft() + Point{16, 64}, "sin 30\xB0 = ?", kBoardFont, kAlmostWhite);
}

}  // namespace

Canvas frmTourHoldPictures(TourSight sight) {
  using enum TourSight;
  Canvas picture(kPicture.width, kPicture.height);
  picture.DrawRoundRect(kPicture, 20, {kCourseNavy}, kGrey);
  DrawBoard(picture);
  DrawBoxes(picture, PlaceOf(AnswerBoxes), kLightCyan, {"A.  0", "B.  0.5", "C.  1", "D.  2"});
  DrawBoxes(picture, PlaceOf(Sections), kFace, {"CONCEPT", "EXAMPLES", "PRACTICE", "TEST"});
  DrawBoxes(picture, PlaceOf(AnimationSpeed), kFace, {"Slower", "Faster", "Turbo"});
  DrawBoxes(picture, PlaceOf(Continue), kFace, {"CONTINUE"});
  DrawBoxes(picture, PlaceOf(ReturnToMenu), kFace, {"Return to Menu"});
  const Rect place = PlaceOf(sight);
  picture.DrawRoundRect({place.x - 5, place.y - 5, place.width + 10, place.height + 10}, 10,
                        {Color{0xFF, 0x60, 0x00}, 4});
  return picture;
}

TourForm::TourForm()
    : CourseDialog("Program Tour", kCourseTitle, 0),
      lblHeading(NewHeadingLabel("")),
      lblText(NewParagraphLabel("")) {
  // Room for the picture at the first cell of the text grid, with the same margin all round.
  const Rect target{0, 0, kPicture.width + 32, kPicture.height + 10};
  picTarget.SetBackColor(kFace);
  picTarget.Move(target);
  picTarget.widget().setFixedSize(target.width, target.height);
  body->addWidget(&picTarget.widget());
  picTarget.SetVisible(true);
  body->addWidget(lblHeading);
  body->addWidget(lblText);
  lblText->setAlignment(Qt::AlignTop);
  lblText->setFixedHeight(3 * lblText->fontMetrics().lineSpacing());
  cmdBack = AddButton("&Back");
  cmdNext = AddButton("&Next");
  AddCloseButton();
}

}  // namespace trig
