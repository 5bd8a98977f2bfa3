#include "shell/SeamPrompts.h"

#include <QFile>

#include "dialogkit/DialogBase.h"
#include "shell/UseMarriageDialog.h"
#include "platform/ModalSeam.h"
#include "shell/Application.h"
#include "shell/Messages.h"

namespace talvikko {
namespace {

// File names on Linux are bytes, usually UTF-8; they are kept as the file system gives them.
std::optional<std::string> PathOf(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return QFile::encodeName(*chosen).toStdString();
}

}  // namespace

void SeamPrompts::Beep() { Seam().Beep(); }

void SeamPrompts::ShowMessage(int k, bool beep) { talvikko::ShowMessage(k, beep, app_.mainWindow()); }

bool SeamPrompts::UseMarriage(const Family& family) { return RunUseMarriage(app_.mainWindow(), app_, family) == 0; }

std::optional<std::string> SeamPrompts::ChooseFileToOpen(std::string_view pattern) {
  return PathOf(Seam().OpenFileName(app_.mainWindow(), QString::fromLatin1(pattern.data(), pattern.size()), {}));
}

std::optional<std::string> SeamPrompts::ChooseFileToSave(std::string_view pattern, std::string_view initial) {
  return PathOf(Seam().SaveFileName(app_.mainWindow(), QString::fromLatin1(pattern.data(), pattern.size()),
                                    QFile::decodeName(QByteArray(initial.data(), static_cast<qsizetype>(initial.size())))));
}

bool SeamPrompts::AskSaveChanges() {
  DialogBase question(app_.mainWindow(), "SAVEQUESTION");
  return question.Execute() == 1;
}

}  // namespace talvikko
