// Destinations whose names a shell or a launcher would read as more than a name: each gives a
// menu entry that desktop-file-validate accepts and whose command line, read back as a desktop
// launcher splits and unquotes an Exec line, is exactly the installed program and nothing more.

#include <QElapsedTimer>
#include <QThread>
#include <optional>
#include <string>
#include <vector>

#include "tests/installer/InstallerFixture.h"

namespace talvikko::testing {
namespace {

// The Exec value as a launcher must read it: first the escapes of a string value, then the
// quoting of arguments, then field codes. None where the value breaks a rule, or asks for a
// field (a file, a URL) that would let the launcher add arguments of its own.
std::optional<std::vector<std::string>> ExecArguments(const std::string& value) {
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      unescaped += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's': unescaped += ' '; break;
      case 'n': unescaped += '\n'; break;
      case 't': unescaped += '\t'; break;
      case 'r': unescaped += '\r'; break;
      case '\\': unescaped += '\\'; break;
      default: return std::nullopt;
    }
  }
  const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::vector<std::string> args;
  std::string arg;
  bool inArg = false, quoted = false;
  for (std::size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\') {
        if (++i == unescaped.size() || std::string("\"`$\\").find(unescaped[i]) == std::string::npos) return std::nullopt;
        arg += unescaped[i];
      } else {
        arg += c;
      }
    } else if (c == ' ') {
      if (inArg) args.push_back(arg);
      arg.clear();
      inArg = false;
    } else if (c == '"') {
      quoted = inArg = true;
    } else if (reserved.find(c) != std::string::npos) {
      return std::nullopt;
    } else {
      arg += c;
      inArg = true;
    }
  }
  if (quoted) return std::nullopt;
  if (inArg) args.push_back(arg);
  for (std::string& a : args) {
    std::string expanded;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != '%') {
        expanded += a[i];
      } else if (i + 1 < a.size() && a[i + 1] == '%') {
        expanded += '%';
        ++i;
      } else {
        return std::nullopt;
      }
    }
    a = expanded;
  }
  return args;
}

std::string ExecValue(const QByteArray& entry) {
  for (const QByteArray& line : entry.split('\n')) {
    if (line.startsWith("Exec=")) return line.mid(5).toStdString();
  }
  return {};
}

// Starts the entry as GLib's launcher (the one of GNOME) does, and gives what the started
// program wrote about itself: its path and its number of arguments.
QString LaunchedAs(const TempHome& home, const QString& entry, const QString& marker) {
  QProcess gio;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TALVIKKO_LAUNCH_MARKER"), marker);
  env.remove(QStringLiteral("DISPLAY"));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  gio.setProcessEnvironment(env);
  gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
  constexpr int kPatience = 60000;  // milliseconds; only a program that never starts waits them out
  if (!gio.waitForFinished(kPatience) || gio.exitCode() != 0) {
    return QStringLiteral("gio launch failed: ") + gio.readAllStandardError();
  }
  // The launcher does not wait for the program it starts; the marker appears once the program
  // has written all of it.
  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo::exists(marker) && waited.elapsed() < kPatience) QThread::msleep(20);
  return QString::fromUtf8(home.Read(marker));
}

TEST_F(InstallerTest, OddDestinationsGiveEntriesThatStartExactlyTheInstalledProgram) {
  struct Case {
    const char* what;
    const char* folder;
  };
  const Case cases[] = {
      {"blank", "my programs"},
      {"double quote", "say \"hello\""},
      {"dollar", "cost$HOME"},
      {"backslash", "back\\slash"},
      {"percent", "100%f"},
      {"newline", "two\nlines"},
      {"backquote and semicolon", "a`id`;b"},
      {"leading blank", " first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString destination = home.Path(QString::fromUtf8(c.folder));
    seam.ExpectMessage(QStringLiteral("Talvikko is now installed"));
    ASSERT_TRUE(Install(destination, dist));
    const QString program = destination + QStringLiteral("/talvik");
    ASSERT_TRUE(QFileInfo(program).isExecutable());

    EXPECT_EQ(ValidationErrors(MenuEntry()), QString());
    const auto args = ExecArguments(ExecValue(home.Read(MenuEntry())));
    ASSERT_TRUE(args.has_value()) << ExecValue(home.Read(MenuEntry()));
    EXPECT_EQ(*args, std::vector<std::string>{program.toStdString()});

    // GLib looks for the program before it turns "%%" into "%", so it cannot start a program
    // whose path holds a "%"; the reading by the Desktop Entry rules above is what such an entry means.
    if (destination.contains(QLatin1Char('%'))) continue;
    // A marker of the case's own: a program still starting from an earlier case cannot write it.
    const QString marker = home.Path(QStringLiteral("launched-") + QString::number(&c - cases));
    EXPECT_EQ(LaunchedAs(home, MenuEntry(), marker), program + QStringLiteral("|0"));
  }
}

}  // namespace
}  // namespace talvikko::testing
