#include "gedcom/ImportStatusDialog.h"

#include <QStringList>
#include <string>
#include <string_view>

#include "dialogkit/PaintedText.h"
#include "gedcom/Ansel.h"
#include "gedcom/GedcomImport.h"
#include "platform/Codepage.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/GedcomIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

using namespace ctl::import_status;
constexpr int kFieldCapacity = 40;

// A line as the file has it, read as the letters it holds in the file's character set:
// nothing composed or replaced, a byte that is no character there shown as U+FFFD, so that
// no line loses what it holds on the way to the screen.
QString LineOnScreen(CharacterSet set, std::string_view line) {
  switch (set) {
    case CharacterSet::kUtf8: return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    case CharacterSet::kAnsel: {
      const std::u32string text = AnselToUnicode(line);
      return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    }
    case CharacterSet::kOem: {
      std::u32string text;
      text.reserve(line.size());
      for (const char c : line) text += OemToUnicode(static_cast<unsigned char>(c));
      return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    }
    case CharacterSet::kAnsi: break;
  }
  return FromAnsi(line);
}

}  // namespace

ImportStatusDialog::ImportStatusDialog(QWidget* parent, App& app) : DialogWindowBase(parent, "IMPORT_STATUS"), app_(app) {
  for (int id : {kPersons, kFamilies, kUnknownTags, kSentBy, kReplaced}) AttachAs<PaintedEdit>(id, kFieldCapacity);
  // Tens of thousands of lines are laid out a batch at a time once the window is up, so it
  // shows at once.
  auto* list = ItemAs<ListBoxControl>(kUnknownLines);
  list->setLayoutMode(QListView::Batched);
  // A line wider than the list is read by scrolling across, not cut short with an ellipsis;
  // each line is as wide as its own text, so the widest sets how far the list scrolls.
  list->setUniformItemSizes(false);
  list->setTextElideMode(Qt::ElideNone);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ImportStatusDialog::ShowResult(const ImportResult& result) {
  SetItemText(kPersons, std::to_string(result.personCount));
  SetItemText(kFamilies, std::to_string(result.familyCount));
  SetItemText(kUnknownTags, std::to_string(result.unknownCount()));
  if (result.sentBy) SetItemText(kSentBy, *result.sentBy);
  SetItemText(kReplaced, std::to_string(result.replacedCharacters));
  // The lines are shown exactly as the file has them, so that the user sees what was not
  // taken in, read as the letters they are in the file's character set (a UTF-8 letter is
  // the one letter it is, not the ANSI letters of its bytes). Lines whose values were cut
  // come first, each saying to how many characters, so that they are not lost among the
  // others. They go in at once, the list has no sorted style.
  const CharacterSet set = result.lineCharacterSet;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.cutLines.size() + result.unknownLines.size()));
  for (const CutLine& line : result.cutLines)
    lines << LineOnScreen(set, line.line) +
                 FromAnsi(LoadText(text_id::kCutTo) + std::to_string(line.limit) + LoadText(text_id::kCutCharacters));
  for (const std::string& line : result.unknownLines) lines << LineOnScreen(set, line);
  ItemAs<ListBoxControl>(kUnknownLines)->addItems(lines);
}

void ImportStatusDialog::OnCommand(int id, int, uint32_t) {
  switch (id) {
    case kOkButton:
    case kIdOk:
    case kIdCancel:
      EndDialog(kIdOk);
      deleteLater();
      break;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kImportResult); break;
    default: break;
  }
}

}  // namespace talvikko
