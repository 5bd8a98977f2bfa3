#pragma once
// Bitmap, icon and cursor resources by their resource names, compiled in with Qt's resources.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace talvikko {

// The bitmap of that name ("custcbit1", "logobit1", "PAT1" ... "PAT24"); a null pixmap when
// there is none.
QPixmap LoadBitmap(std::string_view name);
// The icon of that name ("aatalvikko", "treewindow", "listwindow", "statwindow", ...).
QIcon LoadIcon(std::string_view name);
// The cursor of that name ("moveman"), with its hot spot at the top-left corner; the arrow
// when there is none.
QCursor LoadCursor(std::string_view name);

}  // namespace talvikko
