#pragma once
// A home of its own for one test: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into a fresh
// temporary folder while it lives and are put back afterwards, so no test reads or writes the
// user's own files or menus.

#include <QByteArray>
#include <QDir>
#include <optional>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

namespace talvikko::testing {

class TempHome {
 public:
  TempHome() {
    Set("HOME", Path(QStringLiteral("home")));
    Set("XDG_DATA_HOME", Path(QStringLiteral("data")));
    Set("XDG_CONFIG_HOME", Path(QStringLiteral("config")));
    QDir().mkpath(Path(QStringLiteral("home")));
  }
  ~TempHome() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        qputenv(it->first, *it->second);
      } else {
        qunsetenv(it->first);
      }
    }
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  // A path inside the temporary folder.
  QString Path(const QString& relative) const { return QString::fromStdString(folder_.Path(relative.toStdString())); }
  // Files inside the temporary folder, written and read whole.
  void Write(const QString& path, const QByteArray& bytes) const { folder_.Write(path.toStdString(), bytes.toStdString()); }
  void WriteProgram(const QString& path, const QByteArray& bytes) const {
    folder_.WriteProgram(path.toStdString(), bytes.toStdString());
  }
  QByteArray Read(const QString& path) const { return QByteArray::fromStdString(folder_.ReadText(path.toStdString())); }
  QString Home() const { return Path(QStringLiteral("home")); }
  QString DataHome() const { return Path(QStringLiteral("data")); }
  QString ConfigHome() const { return Path(QStringLiteral("config")); }

  // Sets a variable for the test's lifetime; an empty optional unsets it.
  void Set(const char* name, const std::optional<QString>& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    if (value) {
      qputenv(name, QFile::encodeName(*value));
    } else {
      qunsetenv(name);
    }
  }

 private:
  test::TempFolder folder_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace talvikko::testing
