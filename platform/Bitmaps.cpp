/*
 * Finds a PNG among the compiled-in resources by folder and name and wraps it as a pixmap, icon or
 * cursor. An empty path from ResourcePath makes each loader return its own fallback.
 */
#include "platform/Bitmaps.h"

#include <QFile>
#include <QString>

namespace talvikko {
namespace {

// Resource names are compared without regard to case; the files carry the program's spelling.
QString ResourcePath(const char* folder, std::string_view name) {
  const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  // The name as given is tried first, then all lower, then all upper case: "Pat1" also finds
  // pat1.png or PAT1.png, but no other mixed spelling.
  for (const QString& candidate : {wanted, wanted.toLower(), wanted.toUpper()}) {
    const QString path = QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), candidate);
    if (QFile::exists(path)) return path;
  }
  return {};
}

}  // namespace

QPixmap LoadBitmap(std::string_view name) {
  const QString path = ResourcePath("bitmaps", name);
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon LoadIcon(std::string_view name) {
  const QString path = ResourcePath("icons", name);
  return path.isEmpty() ? QIcon() : QIcon(path);
}

QCursor LoadCursor(std::string_view name) {
  const QString path = ResourcePath("cursors", name);
  if (path.isEmpty()) return QCursor(Qt::ArrowCursor);
  return QCursor(QPixmap(path), 0, 0);
}

}  // namespace talvikko
