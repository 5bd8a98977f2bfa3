#include "platform/DesktopMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "platform/DesktopEntry.h"

namespace talvikko {
namespace {

// A base directory from the environment; unset, empty or relative gives the default.
QString BaseDirectory(const char* variable, const QString& underHome) {
  const QString value = QFile::decodeName(qgetenv(variable));
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
  return QDir::home().filePath(underHome);
}

// A name as part of a file name: letters in lower case (Program Manager names ignore case)
// and digits as they are, every other byte as "_" and two hexadecimal digits, so two names
// never share a file and "-" stays free to join the parts.
QString NamePart(const QString& name) {
  QString part;
  for (const char c : name.toUtf8()) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
      part += QLatin1Char(lower);
    } else {
      part += QStringLiteral("_%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
  }
  return part;
}

QString FolderId(const QString& folder) { return QStringLiteral("progman-") + NamePart(folder); }

bool WriteWhole(const QString& path, const QByteArray& content) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(content) != content.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// A "key=value" line, or none when the value cannot be written.
std::optional<QByteArray> Line(const char* key, const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  return QByteArray(key) + '=' + QByteArray::fromStdString(*value) + '\n';
}

std::optional<QByteArray> TextLine(const char* key, const QString& text) {
  return Line(key, DesktopEntryValue(text.toStdString()));
}

}  // namespace

DesktopMenu DesktopMenu::OfUser() {
  return DesktopMenu(BaseDirectory("XDG_DATA_HOME", QStringLiteral(".local/share")),
                     BaseDirectory("XDG_CONFIG_HOME", QStringLiteral(".config")));
}

DesktopMenu::DesktopMenu(QString dataHome, QString configHome)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {}

bool DesktopMenu::Writable() const {
  // The folder, or the nearest of its parents that exists, must be a folder one may write in.
  QFileInfo info(dataHome_);
  while (!info.exists()) {
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) return false;
    info = QFileInfo(parent);
  }
  return info.isDir() && info.isWritable();
}

QString DesktopMenu::DirectoryFile(const QString& folder) const {
  return QDir(dataHome_).filePath(QStringLiteral("desktop-directories/%1.directory").arg(FolderId(folder)));
}

QString DesktopMenu::MenuFile(const QString& folder) const {
  return QDir(configHome_).filePath(QStringLiteral("menus/applications-merged/%1.menu").arg(FolderId(folder)));
}

QString DesktopMenu::EntryFile(const QString& folder, const QString& title) const {
  return QDir(dataHome_).filePath(QStringLiteral("applications/%1-%2.desktop").arg(FolderId(folder), NamePart(title)));
}

bool DesktopMenu::MakeFolder(const QString& folder) const {
  const auto name = TextLine("Name", folder);
  if (folder.isEmpty() || !name) return false;
  const QByteArray entry = "[Desktop Entry]\nType=Directory\n" + *name;
  return WriteWhole(DirectoryFile(folder), entry) && WriteMenuFile(folder);
}

bool DesktopMenu::AddItem(const QString& folder, const DesktopMenuItem& item) const {
  if (!QFileInfo::exists(DirectoryFile(folder))) return false;
  QByteArray entry = "[Desktop Entry]\nType=Application\n";
  for (const auto& line : {TextLine("Name", item.title), Line("Exec", DesktopExecValue(item.program.toStdString())),
                           TextLine("Path", item.workingFolder)}) {
    if (!line) return false;
    entry += *line;
  }
  if (!item.icon.isEmpty()) {
    const auto icon = TextLine("Icon", item.icon);
    if (!icon) return false;
    entry += *icon;
  }
  entry += "Terminal=false\n";
  return WriteWhole(EntryFile(folder, item.title), entry) && WriteMenuFile(folder);
}

// The menu file lists every entry of the folder that exists, so it never names one that is gone.
bool DesktopMenu::WriteMenuFile(const QString& folder) const {
  const QString id = FolderId(folder);
  const QStringList entries = QDir(QDir(dataHome_).filePath(QStringLiteral("applications")))
                                  .entryList({id + QStringLiteral("-*.desktop")}, QDir::Files, QDir::Name);
  QByteArray menu =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" + id.toUtf8() + "</Name>\n"
      "    <Directory>" + id.toUtf8() + ".directory</Directory>\n"
      "    <Include>\n";
  for (const QString& e : entries) menu += "      <Filename>" + e.toUtf8() + "</Filename>\n";
  menu +=
      "    </Include>\n"
      "  </Menu>\n"
      "</Menu>\n";
  return WriteWhole(MenuFile(folder), menu);
}

}  // namespace talvikko
