/*
 * Turns a left-button or Space release into Click(), which the derived class defines, and draws
 * the resulting state as one image of the shared control strip. Changes of state go through
 * StoreState, which notifies only when the value differs; SetState adds the repaint. Painting
 * starts from BoxSize(), so the text and the focus frame shift with the dialog font.
 */
#include "dialogkit/ImageButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "dialogkit/AccessibleControls.h"
#include "dialogkit/DialogLook.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"

namespace talvikko {
namespace {

constexpr int kImageSide = 13;

}  // namespace

ImageButton::ImageButton(QWidget* parent, const ControlTemplate& t, int firstImage, std::size_t maxText)
    : OwnControl(parent, t), firstImage_(firstImage), maxText_(maxText) {
  setAccessibleName(AccessibleLabel(t.text));
  // The dialog takes Tab away from a control without the tab-stop style.
  setFocusPolicy(Qt::TabFocus);
}

void ImageButton::SetState(int v) {
  StoreState(v);
  update();
}

void ImageButton::StoreState(int v) {
  if (v == state_) return;
  state_ = v;
  NotifyCheckedChanged(this);
}

void ImageButton::FlipState() {
  if (state_ != 2) SetState(state_ == 0 ? 1 : 0);
}

int ImageButton::BoxSize() const {
  const QFont* font = DialogFontOrNull();
  if (!font) return kImageSide;
  // Clearing the lowest bit makes the height even: 15 becomes 14, while 16 stays 16.
  return QFontMetrics(*font).size(Qt::TextSingleLine, QStringLiteral("ABC")).height() & ~1;
}

void ImageButton::focusInEvent(QFocusEvent*) {
  focused_ = true;
  update();
}

void ImageButton::focusOutEvent(QFocusEvent*) {
  focused_ = false;
  update();
}

// Accepting the press keeps it from the parent and makes Qt send the release here even when the
// pointer has left, hence the rect() test on release.
void ImageButton::mousePressEvent(QMouseEvent* e) { e->accept(); }
void ImageButton::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
  e->accept();
}

void ImageButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    e->accept();
  } else {
    e->ignore();
  }
}

void ImageButton::keyReleaseEvent(QKeyEvent* e) {
  // A held Space also yields auto-repeat releases; skipping them makes one key press one click.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    Click();
    e->accept();
  } else {
    e->ignore();
  }
}

void ImageButton::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect area = e->rect();
  const int box = BoxSize();
  p.fillRect(area, ToQColor(kLightGray));
  // Repainting only the image column leaves the text alone.
  if (area.x() + area.width() > box + 2) {
    const QFont font = TextFont();
    const QFontMetrics m(font);
    const std::string shown = Text().substr(0, maxText_);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(box + 4, (height() - m.height()) / 2 + m.ascent()), FromAnsi(shown));
  }
  if (focused_) {
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel beyond its rectangle's width and height, hence the -1: with
    // box 14 and width 100 it runs from x 16 to 99.
    p.drawRect(QRect(box + 2, 0, width() - box - 2, height()).adjusted(0, 0, -1, -1));
  }
  const QPixmap& strip = SharedLook().ControlStrip();
  // The clamp keeps the source inside the three images: with firstImage_ 8 they start at x 8, 21
  // and 34.
  const int image = firstImage_ + kImageSide * std::clamp(state_, 0, 2);
  p.drawPixmap(QRect(0, (height() - box) / 2, box, box), strip, QRect(image, 0, kImageSide, kImageSide));
}

}  // namespace talvikko
