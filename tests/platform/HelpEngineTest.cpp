#include "platform/HelpEngine.h"

#include <QTextBrowser>
#include <gtest/gtest.h>

namespace talvikko {
namespace {

TEST(HelpEngine, TheBuiltInHelpFileStandsInWhenNoneIsInstalled) {
  EXPECT_EQ(HelpEngine::LocateHelpFile("TALVIKEN.HLP"), ":/help/TALVIKEN.html");
  EXPECT_EQ(HelpEngine::LocateHelpFile("NOSUCH.HLP"), "");
}

TEST(HelpEngine, AMissingHelpFileIsReportedInTheHelpWindowAndQuitClosesIt) {
  HelpEngine help;
  help.WinHelp(nullptr, "NOSUCH.HLP", HelpCommand::Context, 14);
  auto* window = qobject_cast<QTextBrowser*>(help.HelpWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->toPlainText(), "The help file cannot be found");
  EXPECT_EQ(help.lastContext(), 14);

  help.WinHelp(nullptr, "NOSUCH.HLP", HelpCommand::Quit, 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(help.lastCommand(), HelpCommand::Quit);
  EXPECT_EQ(help.commandCount(), 2);
}

}  // namespace
}  // namespace talvikko
