#pragma once
// The operations that link persons and families. Each keeps both sides of a link consistent:
// a family's husband, wife and children against the persons' marriage lists and parent
// families. Removing a person from a family dissolves a family left without purpose, and
// deleting a person leaves a placeholder, so numbers never shift.
//
// Limits never overflow: a seventh marriage and a 37th child are refused, a new family
// beyond the 16380 entries of the family list is not made.

#include "model/Database.h"
#include "model/UserPrompts.h"

namespace talvikko {

// The person becomes the family's husband (wife) and the family joins the person's
// marriages. Refused with a message and false: a person of the wrong sex, and a person who
// already has six other marriages. A husband (wife) already present is overwritten; his (her)
// own marriages are not changed.
bool SetHusband(Person& person, Family& family, UserPrompts& prompts);
bool SetWife(Person& person, Family& family, UserPrompts& prompts);

// False, changing nothing, for a person already among the children and for a family with
// 36 children. The child's parentFamily becomes this family, whatever it was.
bool AddChild(Person& person, Family& family);

// Moves the child at position (1-based) one step, direction kMoveUp or kMoveDown
// (ListMove.h). Marks the database changed also when nothing could move.
void MoveChild(Database& db, Family& family, int position, int direction);

// Moves the person's marriage at position (1-based) one step, direction kMoveUp or kMoveDown
// (ListMove.h). Marks the database changed also when nothing could move.
void MoveMarriage(Database& db, Person& person, int position, int direction);

// Takes the person out of the family as husband, wife or child. A family left without a
// spouse, or with one spouse and no child, is dissolved: its remaining members lose the
// link and its position in the family list holds a placeholder. Returns true when the
// family was dissolved; `family` has then been destroyed. A person not in the family changes
// nothing; otherwise the database is marked changed.
bool RemoveFromFamily(Database& db, int personNumber, Family& family);

// Joins two persons of opposite sex in a family: an existing family of one of them whose
// other place is empty, if the user takes it (the use-marriage question), or else a new
// family appended to the family list. False for two persons of the same sex (silently),
// for persons already married to each other, and when one of them has six marriages.
// A family of one person is offered only while the other has fewer than six marriages.
// Marks the database changed when the persons were joined or a family was made.
bool LinkSpouses(Database& db, Person& first, Person& second, UserPrompts& prompts);

// Takes the person out of the family of birth and of every own family, then puts a
// placeholder at the person's position when the person is in the list (inList), which
// destroys `person`; a person still being created in the person dialog is left to the
// dialog. Marks the database changed.
void DeletePerson(Database& db, Person& person, bool inList);

}  // namespace talvikko
