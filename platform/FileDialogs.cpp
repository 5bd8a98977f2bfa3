/*
 * Asks for a file name through the modal seam and repeats the dialog until a name can be returned
 * or the user cancels. Opening and saving share one loop, which handles a typed pattern first,
 * then completes the extension, and for saving asks last about replacing. Names are QStrings
 * towards the dialog and file-system bytes for the checks and the result.
 */
#include "platform/FileDialogs.h"

#include <QWidget>
#include <filesystem>

#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

std::string_view FileNamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// ".GEN" of "*.GEN"; none for a pattern without a plain extension.
std::string ExtensionOf(std::string_view pattern) {
  const std::size_t dot = pattern.rfind('.');
  // "*.*" gives no extension, because what follows its last dot is itself a wildcard.
  if (dot == std::string_view::npos || IsFilePattern(pattern.substr(dot))) return {};
  return std::string(pattern.substr(dot));
}

bool HasExtension(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  // The search skips the first character, so a hidden file's leading dot is no extension: ".tree"
  // has none, "my.tree" has one.
  return name.find('.', 1) != std::string_view::npos;
}

// Anything under that name counts, a dangling link too: writing there would still lose it.
bool Exists(const std::string& path) {
  std::error_code error;
  // A lookup that fails for a reason other than absence also counts as existing, so saving asks
  // rather than assumes.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

enum class Purpose { kOpen, kSave };

std::optional<std::string> AskFileName(QWidget* owner, std::string_view pattern, std::string_view proposed,
                                       Purpose purpose) {
  // Taken once from the caller's pattern: under "*.GEN", typing "*.txt" changes the filter, yet a
  // later "mytree" still becomes "mytree.GEN".
  const std::string extension = ExtensionOf(pattern);
  QString filter = FromAnsi(pattern);
  QString start = FromFileName(proposed);
  for (;;) {
    const std::optional<QString> chosen = purpose == Purpose::kOpen ? Seam().OpenFileName(owner, filter, start)
                                                                    : Seam().SaveFileName(owner, filter, start);
    if (!chosen) return std::nullopt;
    std::string path = ToFileName(*chosen);
    if (IsFilePattern(path)) {
      // The typed pattern becomes the list's filter; the dialog shows again in that folder.
      filter = FromFileName(FileNamePart(path));
      start = *chosen;
      continue;
    }
    if (!extension.empty() && !HasExtension(path)) {
      // Opening takes the name as typed when such a file exists.
      if (purpose == Purpose::kSave || !Exists(path)) path += extension;
    }
    // The question comes after the extension is added, so it concerns the file really written; a
    // refusal reopens the dialog on that completed name.
    if (purpose == Purpose::kOpen || MayReplace(owner, path)) return path;
    start = FromFileName(path);
  }
}

}  // namespace

bool IsFilePattern(std::string_view path) {
  return FileNamePart(path).find_first_of("*?") != std::string_view::npos;
}

bool MayReplace(QWidget* owner, const std::string& path) {
  if (!Exists(path)) return true;
  const QString question = FromFileName(path) + QLatin1Char('\n') + FromAnsi(LoadText(text_id::kReplaceFile));
  return Seam().MessageBox(owner, question, FromAnsi(LoadText2(text_id::kReplaceFileCaption)),
                           MessageIcon::Question, MessageButtons::YesNo) == kIdYes;
}

std::optional<std::string> AskOpenFileName(QWidget* owner, std::string_view pattern, std::string_view proposed) {
  return AskFileName(owner, pattern, proposed, Purpose::kOpen);
}

std::optional<std::string> AskSaveFileName(QWidget* owner, std::string_view pattern, std::string_view proposed) {
  return AskFileName(owner, pattern, proposed, Purpose::kSave);
}

}  // namespace talvikko
