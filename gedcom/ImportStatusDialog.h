#pragma once
// The result of a GEDCOM import ("IMPORT_STATUS"): how many persons and families were read,
// how many lines could not be used, who sent the file and how many characters the records
// could not hold and got replaced, with the lines whose values were cut to their fields and
// the unusable lines listed as they stand in the file, read in its character set. A
// modeless window that stays until "&OK" and then frees itself.

#include "dialogkit/DialogBase.h"

namespace talvikko {

class App;
struct ImportResult;

class ImportStatusDialog : public DialogWindowBase {
  Q_OBJECT
 public:
  ImportStatusDialog(QWidget* parent, App& app);

  // Fills the fields and the list; the submitter's field keeps "???" when the file names none.
  void ShowResult(const ImportResult& result);

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  App& app_;
};

}  // namespace talvikko
