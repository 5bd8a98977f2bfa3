#pragma once
// Dialog templates: each dialog resource of the programs as data — its name, caption,
// size in dialog units, font and controls with id, kind, text, style and position.
// The platform layer makes real dialogs from them; each subsystem adds its own templates.

#include <cstdint>
#include <string_view>
#include <vector>

namespace talvikko {

enum class ControlKind {
  Static,       // text, frame or rectangle (style low byte: see kSs*)
  Edit,         // single- or multi-line edit (kEs*)
  Button,       // push button
  DefButton,    // default push button
  CheckBox,
  RadioButton,
  GroupBox,
  ListBox,      // kLbs*
  ComboBox,     // kCbs*
  Icon,         // an icon resource named by the text
};

// Window styles the dialogs depend on (the values of the original window system).
inline constexpr uint32_t kWsTabStop = 0x00010000;
inline constexpr uint32_t kWsGroup = 0x00020000;
inline constexpr uint32_t kWsVScroll = 0x00200000;
inline constexpr uint32_t kWsBorder = 0x00800000;
inline constexpr uint32_t kWsDisabled = 0x08000000;
inline constexpr uint32_t kWsHidden = 0x80000000;  // not in the original; controls are visible unless it is set

inline constexpr uint32_t kSsLeft = 0, kSsCenter = 1, kSsRight = 2, kSsBlackFrame = 7, kSsGrayRect = 8;
inline constexpr uint32_t kEsLeft = 0, kEsCenter = 1, kEsRight = 2, kEsMultiline = 4,
                          kEsAutoVScroll = 0x40, kEsReadOnly = 0x800, kEsWantReturn = 0x1000;
inline constexpr uint32_t kLbsNotify = 1, kLbsSort = 2, kLbsOwnerDrawFixed = 0x10, kLbsHasStrings = 0x40,
                          kLbsUseTabStops = 0x80;
inline constexpr uint32_t kCbsDropDown = 2, kCbsDropDownList = 3, kCbsSort = 0x100;

struct ControlTemplate {
  ControlKind kind;
  int id;                 // signed 16-bit control id; framing statics carry -1
  std::string_view text;  // Windows ANSI bytes; for Icon the icon resource name
  uint32_t style;
  int x, y, cx, cy;       // dialog units
};

struct DialogTemplate {
  std::string_view name;     // resource name, upper case
  std::string_view caption;  // Windows ANSI bytes
  int cx, cy;                // size in dialog units
  std::vector<ControlTemplate> controls;
  bool childPage = false;    // a page shown inside another dialog: no caption or frame
  std::string_view menu;     // menu resource of the dialog, or empty
  int fontPoints = 8;        // the dialog font: Helv 8 of the original, drawn in Liberation Sans
};

// The dialog template of that name (compared without regard to case), or nullptr.
const DialogTemplate* FindDialog(std::string_view name);

}  // namespace talvikko
