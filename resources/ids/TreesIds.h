#pragma once
// Control ids of the trees' dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// "TREE_SETUP", the setup of a tree.
namespace tree_setup {
inline constexpr int kProband = 101;
inline constexpr int kScreen = 120;
inline constexpr int kPrinter = 121;
inline constexpr int kDestination = 130;
inline constexpr int kOkButton = 140;
inline constexpr int kExit = 141;
inline constexpr int kGenerations = 170;
// Check box kFlagBoxes + n shows tree data flag n, from 2 (birth date) to 16 (spouses).
inline constexpr int kFlagBoxes = 150;
inline constexpr int kBirthDate = 152, kBirthPlace = 153, kChristeningDate = 154, kChristeningPlace = 155,
                     kDeathDate = 156, kDeathPlace = 157, kBurialDate = 158, kBurialPlace = 159;
inline constexpr int kMaidenName = 160, kOccupation = 161, kReference = 162;
inline constexpr int kFreeField1 = 163, kFreeField2 = 164, kFreeField3 = 165;
inline constexpr int kSpouse = 166;
}  // namespace tree_setup

}  // namespace talvikko::ctl
