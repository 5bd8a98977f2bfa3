// The source dialog: the source text and the data quality mark of one event, with the text
// edit menu acting on the field that has the focus.

#include "dialogkit/DialogBase.h"
#include "dialogkit/NoteField.h"
#include "entry/ClipboardCommands.h"
#include "entry/DiscardQuestion.h"
#include "entry/MarriageDialogs.h"
#include "model/Changes.h"
#include "model/EventRecord.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

constexpr int kSourceText = ctl::source_data::kText;
constexpr int kQuality = ctl::source_data::kQuality;
constexpr int kOk = ctl::source_data::kOkButton;
constexpr int kSourceCapacity = 16000;
constexpr int kQualityCapacity = EventRecord::kQualitySize;

class SourceDialog : public DialogBase {
 public:
  SourceDialog(QWidget* parent, App& app, EventRecord& event)
      : DialogBase(parent, "SOURCE_DATA"), app_(app), event_(event) {
    source_ = AttachAs<NoteField>(kSourceText, kSourceCapacity);
    source_->setAccessibleName(QStringLiteral("Source"));
    quality_ = ItemAs<EditControl>(kQuality);
    quality_->SetCapacity(kQualityCapacity);
  }

 protected:
  void SetupWindow() override {
    source_->SetText(event_.source.text());
    quality_->SetText(event_.quality());
  }

  void OnCommand(int id, int, uint32_t) override {
    if (id == kOk || id == kIdOk) {
      Store();
      EndDialog(kOk);
    } else if (id == kIdCancel) {
      // Escape and the close box store nothing; what was typed goes only after a Yes.
      if ((!source_->IsModified() && !quality_->IsModified()) ||
          MayDiscardEdits(this, text_id::kDiscardSourceChanges, text_id::kDiscardSourceCaption))
        EndDialog(kIdCancel);
    } else {
      RunEditCommand(focusWidget(), id);
    }
  }

 private:
  void Store() {
    Database& db = app_.db();
    const ChangeBatch batch(db.observers);
    if (source_->IsModified()) SetEventSource(db, event_, source_->Text());
    if (quality_->IsModified()) SetEventQuality(db, event_, quality_->Text());
  }

  App& app_;
  EventRecord& event_;
  NoteField* source_ = nullptr;
  EditControl* quality_ = nullptr;
};

}  // namespace

void RunSourceDialog(QWidget* parent, App& app, EventRecord& event) {
  SourceDialog dialog(parent, app, event);
  dialog.Execute();
}

}  // namespace talvikko
