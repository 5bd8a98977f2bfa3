#pragma once
// What screen readers learn of the program's own controls, as they learn it of Qt's: the
// image check box and radio button are a check box and a radio button with their checked
// state and a press action, a colour box says its colour, painted texts read as texts and a
// radio group as a group. One factory gives every such control its interface.

class QWidget;

namespace talvikko {

// Installs the factory (once; later calls do nothing). The controls do it when they are made.
void InstallAccessibleControls();

// Tells screen readers that the checked state of an image button changed.
void NotifyCheckedChanged(QWidget* control);

}  // namespace talvikko
