#pragma once
// The help engine: the program's help file is HTML, shown in one help window. It takes the
// index, context and quit commands of the original help engine.

#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;
class QTextBrowser;

namespace talvikko {

enum class HelpCommand { Context = 1, Quit = 2, Index = 3 };

class HelpEngine {
 public:
  HelpEngine();
  ~HelpEngine();

  // helpFile is the program's help file name ("TALVIKEN.HLP"); it is looked for as HTML next to
  // the program, in the installed share folder, and else the copy built into the program is used.
  void WinHelp(QWidget* owner, std::string_view helpFile, HelpCommand command, int data);

  // What the last command asked for: the context number, or none for the index.
  std::optional<int> lastContext() const { return lastContext_; }
  HelpCommand lastCommand() const { return lastCommand_; }
  int commandCount() const { return commandCount_; }
  // The help window once a command has shown it (it stays after quit, closed), else nullptr.
  QWidget* HelpWindow() const;

  // Where the help file for a name is found.
  static QString LocateHelpFile(std::string_view helpFile);

 private:
  static constexpr QSize kWindowSize{640, 560};
  static constexpr QSize kFrameRoom{16, 48};  // the frame and caption a window manager adds
  static void PlaceOnScreen(QWidget& window);

  std::unique_ptr<QTextBrowser> browser_;  // a top-level window of its own
  std::optional<int> lastContext_;
  HelpCommand lastCommand_ = HelpCommand::Quit;
  int commandCount_ = 0;
};

}  // namespace talvikko
