#include "forms/lesson_buttons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include "base/fatal.h"
#include "forms/pictures.h"
#include "platform/qt.h"

namespace trig {
namespace {

constexpr int kCaptionLayout = Qt::AlignCenter | Qt::TextWordWrap;
constexpr Color kFocusRing{0xFF, 0xB3, 0x0A};

struct Look {
  Color face;
  Color edge;
  Color ink;
  int edgeWidth = 1;
  int cornerRadius = 6;
};

constexpr Look kPlainLook{.face = kWhite, .edge = kPictureInk, .ink = kPictureInk};
constexpr Look kProminentLook{.face = {0x1F, 0x4F, 0xC8}, .edge = kPictureInk, .ink = kWhite};
constexpr Look kLitLook{.face = kLightYellow, .edge = kBlue, .ink = kBlue, .edgeWidth = 2};
constexpr Look kPaleLook{
    .face = {0xE4, 0xE7, 0xF5}, .edge = {0xA4, 0xAC, 0xCE}, .ink = {0x55, 0x5F, 0x8C}};

// The largest rectangle of whole display pixels inside this one. Its edges are sharp at any scale.
QRectF OnDisplayPixels(const QPainter& painter, const QRectF& rect) {
  constexpr double kSlack = 0.01;
  const QRectF device = painter.deviceTransform().mapRect(rect);
  const QRectF whole(QPointF(std::ceil(device.left() - kSlack), std::ceil(device.top() - kSlack)),
                     QPointF(Int(device.right() + kSlack), Int(device.bottom() + kSlack)));
  return painter.deviceTransform().inverted().mapRect(whole);
}

// A rounded plate with a caption.
class PlateButton : public QAbstractButton {
 public:
  PlateButton(const QString& caption, double fontSize, QWidget* parent)
      : QAbstractButton(parent), fontSize_(fontSize) {
    setText(caption);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  virtual Look CurrentLook() const = 0;
  virtual void PaintFace(QPainter& painter) const {
    PaintCaption(painter, rect().adjusted(5, 1, -5, -1));
  }

  // In smaller letters where it would not fit.
  void PaintCaption(QPainter& painter, const QRect& room) const {
    constexpr double kOnePixel = 0.75;
    constexpr double kSmallest = 6;
    for (double size = fontSize_; size >= kSmallest; size -= kOnePixel) {
      painter.setFont(ToQt(Font{.face = Typeface::Arial, .size = size, .bold = true}));
      if (room.contains(painter.boundingRect(room, kCaptionLayout, text()))) break;
    }
    painter.drawText(room, kCaptionLayout, text());
  }

  void paintEvent(QPaintEvent*) override {
    const Look look = CurrentLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.5);
    PaintPlate(painter, look);
    painter.setPen(ToQt(look.ink));
    PaintFace(painter);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter) return QAbstractButton::keyPressEvent(event);
    click();
  }

  // Qt would pass the focus to a neighbour, and a key meant for this button would press that one.
  void hideEvent(QHideEvent* event) override {
    if (!event->spontaneous() && window()->focusWidget() == this) window()->setFocus();
  }

  void nextCheckState() override {}

 private:
  void PaintPlate(QPainter& painter, const Look& look) const {
    const QRectF plate = OnDisplayPixels(painter, rect());
    const double scale = devicePixelRatioF();
    const auto fill = [&](int depth, QColor color) {
      const double inset = Int(depth * scale) / scale;
      const double radius = std::max(0.0, look.cornerRadius - inset);
      painter.setBrush(color);
      painter.drawRoundedRect(plate.adjusted(inset, inset, -inset, -inset), radius, radius);
    };
    painter.setPen(Qt::NoPen);
    fill(0, ToQt(look.edge));
    if (hasFocus()) fill(1, ToQt(kFocusRing));
    const int shade = isDown() ? 122 : underMouse() && isEnabled() ? 108 : 100;
    fill(hasFocus() ? 4 : look.edgeWidth, ToQt(look.face).darker(shade));
  }

  double fontSize_;
};

class CommandButton : public PlateButton {
 public:
  CommandButton(const QString& caption, bool prominent, QWidget* parent)
      : PlateButton(caption, prominent ? 10.5 : 9.75, parent), prominent_(prominent) {}

 protected:
  Look CurrentLook() const override { return prominent_ ? kProminentLook : kPlainLook; }

  void showEvent(QShowEvent* event) override {
    if (prominent_ && !event->spontaneous()) setFocus();
  }

 private:
  bool prominent_;
};

class SectionButton : public PlateButton {
 public:
  SectionButton(const QString& caption, Picture picture, QWidget* parent)
      : PlateButton(caption, 9.75, parent), picture_(picture) {
    setCheckable(true);
  }

 protected:
  Look CurrentLook() const override { return isChecked() ? kLitLook : kPaleLook; }

  void PaintFace(QPainter& painter) const override {
    constexpr int kTop = 8;
    const QRect square((width() - kPictureSide) / 2, kTop, kPictureSide, kPictureSide);
    DrawPicture(painter, picture_, square.topLeft());
    if (!isChecked() && !underMouse()) {
      QColor veil = ToQt(kPaleLook.face);
      veil.setAlphaF(0.55F);
      painter.fillRect(square.adjusted(-1, 0, 1, 0), veil);
    }
    PaintCaption(painter, rect().adjusted(5, kTop + kPictureSide, -5, -4));
  }

 private:
  Picture picture_;
};

class ScreenSquare : public PlateButton {
 public:
  ScreenSquare(int number, QWidget* parent) : PlateButton(QString::number(number), 15.75, parent) {
    setCheckable(true);
  }

 protected:
  Look CurrentLook() const override {
    return {.face = isChecked() ? kRed : kWhite,
            .edge = kRed,
            .ink = isChecked() ? kWhite : kRed,
            .cornerRadius = 3};
  }
};

}  // namespace

QAbstractButton* NewNavigateButton(const QString& caption, bool prominent, QWidget* parent) {
  return new CommandButton(caption, prominent, parent);
}

QAbstractButton* NewSectionButton(int section, QWidget* parent) {
  constexpr std::pair<const char*, Picture> kSections[] = {{"LESSON\nCONCEPT", Picture::Book},
                                                           {"SEE\nEXAMPLES", Picture::Blackboard},
                                                           {"PRACTICE\nPROBLEMS", Picture::Pencil},
                                                           {"LESSON\nTEST", Picture::MarkedPaper}};
  Require(section >= 1 && section <= std::ssize(kSections), "no such section");
  const auto& [caption, picture] = kSections[section - 1];
  return new SectionButton(caption, picture, parent);
}

QAbstractButton* NewScreenSquare(int number, QWidget* parent) {
  return new ScreenSquare(number, parent);
}

}  // namespace trig
