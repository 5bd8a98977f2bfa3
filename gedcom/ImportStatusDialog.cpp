#include "gedcom/ImportStatusDialog.h"

#include <string>
#include <vector>

#include "dialogkit/PaintedText.h"
#include "gedcom/GedcomImport.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"
#include "resources/ids/GedcomIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

using namespace ctl::import_status;
constexpr int kFieldCapacity = 40;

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
  // The lines are shown in the file's own bytes, whatever character set the file declared,
  // so that the user sees exactly what was not taken in. Lines whose values were cut come
  // first, each saying to how many characters, so that they are not lost among the others.
  std::vector<std::string> cut;
  for (const CutLine& line : result.cutLines)
    cut.push_back(line.line + LoadText(text_id::kCutTo) + std::to_string(line.limit) + LoadText(text_id::kCutCharacters));
  auto* list = ItemAs<ListBoxControl>(kUnknownLines);
  list->AddStrings(cut);
  list->AddStrings(result.unknownLines);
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
