#pragma once
// How a list box with tab stops draws its lines: the part of a line after each tab character
// starts at the next tab stop, so the columns of all lines stand under each other.

#include <QStyledItemDelegate>
#include <vector>

namespace talvikko {

class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // Stops in pixels from the start of a line's text, ascending.
  TabStopDelegate(QObject* parent, std::vector<int> stops) : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // Where the text after a tab starts when the text before it ends at x.
  int NextStop(int x) const;

  std::vector<int> stops_;
};

}  // namespace talvikko
