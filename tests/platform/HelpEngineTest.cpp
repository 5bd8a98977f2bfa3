/*
 * Checks the help engine from finding a help file to showing and closing its window. A file name
 * is resolved first, with a built-in page as the fallback, and WinHelp then opens the window on a
 * context or closes it with Quit. Each test uses its own engine, and the last one reads the
 * built-in page directly to see that it has an anchor for each listed context.
 */
#include "platform/HelpEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "resources/ids/HelpIds.h"

namespace talvikko {
namespace {

// The fallback goes by name: a help file with no built-in page of its own gives an empty path, not
// some other page.
TEST(HelpEngine, TheBuiltInHelpFileStandsInWhenNoneIsInstalled) {
  EXPECT_EQ(HelpEngine::LocateHelpFile("TALVIKEN.HLP"), ":/help/TALVIKEN.html");
  EXPECT_EQ(HelpEngine::LocateHelpFile("NOSUCH.HLP"), "");
}

TEST(HelpEngine, AMissingHelpFileIsReportedInTheHelpWindowAndQuitClosesIt) {
  HelpEngine help;
  help.WinHelp(nullptr, "NOSUCH.HLP", HelpCommand::Context, help_id::kTreeWindow);
  // The pointer is used again after Quit, so the window must only be hidden by that command, not
  // destroyed.
  auto* window = qobject_cast<QTextBrowser*>(help.HelpWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->toPlainText(), "The help file cannot be found");
  EXPECT_EQ(help.lastContext(), help_id::kTreeWindow);

  help.WinHelp(nullptr, "NOSUCH.HLP", HelpCommand::Quit, 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(help.lastCommand(), HelpCommand::Quit);
  // A command counts even when its help file was not found, so the failed Context and the Quit
  // make two.
  EXPECT_EQ(help.commandCount(), 2);
}

TEST(HelpEngine, TheHelpWindowOpensInsideTheScreensAvailableArea) {
  HelpEngine help;
  help.WinHelp(nullptr, "TALVIKEN.HLP", HelpCommand::Context, help_id::kPersonData);
  const QWidget* window = help.HelpWindow();
  ASSERT_NE(window, nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().x() << "," << window->frameGeometry().y();
  // Guards against a window that passes the containment check merely by being tiny.
  EXPECT_GT(window->width(), area.width() / 3);
  // In the middle of the area, where no panel or screen edge cuts it off.
  EXPECT_LE((window->frameGeometry().center() - area.center()).manhattanLength(), 10);
  help.WinHelp(nullptr, "TALVIKEN.HLP", HelpCommand::Quit, 0);
}

TEST(HelpEngine, EveryContextTheProgramOpensHasItsTopic) {
  // A context number without an anchor would leave the reader without the topic asked for, so a
  // new help id opened by the program belongs in the list below together with its anchor in the
  // page.
  QFile file(HelpEngine::LocateHelpFile("TALVIKEN.HLP"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(file.readAll());
  for (const int context : {help_id::kIntroduction, help_id::kPersonData, help_id::kFamilyRelations,
                            help_id::kImportResult, help_id::kTreeSetup, help_id::kTreeWindow, help_id::kTreePrintWindow,
                            help_id::kStatistics, help_id::kPrintoutSelection, help_id::kPrintoutWindow,
                            help_id::kGeneralSetup, help_id::kDateConversion})
    EXPECT_TRUE(help.contains(QStringLiteral("<a name=\"context-%1\">").arg(context))) << context;
}

}  // namespace
}  // namespace talvikko
