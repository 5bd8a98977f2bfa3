#include "shell/SeamPrompts.h"

#include <QFile>

#include "dialogkit/DialogBase.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "shell/UseMarriageDialog.h"

namespace talvikko {
namespace {

// File names on Linux are bytes, usually UTF-8; they are kept as the file system gives them.
std::optional<std::string> PathOf(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return QFile::encodeName(*chosen).toStdString();
}

}  // namespace

QWidget* SeamPrompts::Owner() const { return owner_ ? owner_.data() : app_.mainWindow(); }

void SeamPrompts::Beep() { Seam().Beep(); }

void SeamPrompts::ShowMessage(int k, bool beep) { talvikko::ShowMessage(k, beep, Owner()); }

bool SeamPrompts::UseMarriage(const Family& family) { return RunUseMarriage(Owner(), app_, family) == 0; }

std::optional<std::string> SeamPrompts::ChooseFileToOpen(std::string_view pattern) {
  return PathOf(Seam().OpenFileName(Owner(), FromAnsi(pattern), {}));
}

std::optional<std::string> SeamPrompts::ChooseFileToSave(std::string_view pattern, std::string_view initial) {
  return PathOf(Seam().SaveFileName(Owner(), FromAnsi(pattern),
                                    QFile::decodeName(QByteArray(initial.data(), static_cast<qsizetype>(initial.size())))));
}

bool SeamPrompts::AskSaveChanges() {
  DialogBase question(Owner(), "SAVEQUESTION");
  return question.Execute() == 1;
}

}  // namespace talvikko
