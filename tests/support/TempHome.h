#pragma once
// A home of its own for one test: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into a fresh
// temporary folder while it lives and are put back afterwards, so no test reads or writes the
// user's own files or menus.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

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
  QString Path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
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
  QTemporaryDir dir_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace talvikko::testing
