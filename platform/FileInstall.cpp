/*
 * Copies the source in 64 KiB chunks into a temporary file, then flushes, syncs and renames it, in
 * that order. A step that fails returns at once with the error's text. The temporary's destructor
 * then deletes the partial copy, and the old destination stays as it was.
 */
#include "platform/FileInstall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace talvikko {
namespace {

InstallResult Failed(const QString& reason) { return {false, reason}; }

// Call this right after the failing system call, before anything else can change errno.
QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

InstallResult InstallFile(const QString& fileName, const QString& sourceFolder, const QString& destinationFolder) {
  QFile source(QDir(sourceFolder).filePath(fileName));
  if (!source.open(QIODevice::ReadOnly)) return Failed(source.errorString());
  const QString destination = QDir(destinationFolder).filePath(fileName);
  // The temporary lies in the destination folder because a rename cannot cross file systems.
  QTemporaryFile copy(QDir(destinationFolder).filePath(QStringLiteral(".%1.XXXXXX").arg(fileName)));
  if (!copy.open()) return Failed(copy.errorString());
  constexpr qint64 kChunk = 1 << 16;
  while (!source.atEnd()) {
    const QByteArray bytes = source.read(kChunk);
    if (bytes.isEmpty() && source.error() != QFileDevice::NoError) return Failed(source.errorString());
    if (copy.write(bytes) != bytes.size()) return Failed(copy.errorString());
  }
  if (!copy.setPermissions(source.permissions())) return Failed(copy.errorString());
  // Moves Qt's own buffer to the descriptor; fsync covers only what the kernel has received.
  if (!copy.flush()) return Failed(copy.errorString());
  // On disk before the rename, so that not even a crash leaves a half file under the name.
  if (::fsync(copy.handle()) != 0) return Failed(SystemError());
  // std::rename replaces an existing destination in one step, where QFile::rename would refuse.
  if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(destination).constData()) != 0)
    return Failed(SystemError());
  copy.setAutoRemove(false);  // it has become the installed file
  return {true, QString()};
}

}  // namespace talvikko
