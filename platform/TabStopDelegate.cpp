/*
 * Draws a list line in two passes: the style paints the row without its text, then paint draws the
 * parts between tabs over it, moving x along with NextStop before each further part.
 */
#include "platform/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace talvikko {

// Stops are searched in ascending order for the first one strictly past x: with stops 50 and 120,
// x = 50 gives 120, and x = 130 gives 134.
int TabStopDelegate::NextStop(int x) const {
  for (const int stop : stops_)
    if (stop > x) return stop;
  // Beyond the last stop a tab stands for a blank.
  return x + 4;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  const QStringList parts = o.text.split(QLatin1Char('\t'));
  // Without this the style would draw the raw line under the parts.
  o.text.clear();
  const QWidget* widget = o.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);

  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &o, widget).adjusted(2, 0, -2, 0);
  const QPalette::ColorGroup group = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  painter->save();
  painter->setFont(o.font);
  painter->setPen(o.palette.color(group, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  int x = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) x = NextStop(x);
    const QRect cell(area.left() + x, area.top(), std::max(0, area.width() - x), area.height());
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    x += o.fontMetrics.horizontalAdvance(parts[i]);
  }
  painter->restore();
}

}  // namespace talvikko
