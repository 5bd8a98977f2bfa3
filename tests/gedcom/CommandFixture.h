#pragma once
// What the tests of the GEDCOM commands share: an application of their own with the scripted
// modal seam, a temporary folder for the files, a window that owns what the commands open, and
// the family builder for a small database.

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "model/Database.h"
#include "model/Profile.h"
#include "shell/Application.h"
#include "tests/gedcom/GedcomFixtures.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempFolder.h"

namespace talvikko::testing {

namespace fs = std::filesystem;

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() { app.state().profilePath = dir.path() / kProfileFileName; }

  std::string PathText(std::string_view name) const { return dir.Path(name); }
  QString Path(std::string_view name) const { return QString::fromStdString(PathText(name)); }

  Database& db() { return app.db(); }

  const test::TempFolder dir;
  ScriptedSeam seam;
  App app;
  test::FamilyBuilder family{app.db()};
  QWidget owner;
};

}  // namespace talvikko::testing
