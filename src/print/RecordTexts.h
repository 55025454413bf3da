// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/QueenBeeModel.h"
#include "print/PrintBlocks.h"

#include <functional>
#include <string>
#include <vector>

// The words the journal's codes stand for, in the user's language. lookup reads a language text.
using TextLookup = std::function<std::u16string(int textId)>;
TextLookup PlainTextLookup();

// A colony type by its name in the language's list; a type the list does not know, by its number.
std::u16string FamilyTypeName(int type, const TextLookup& lookup);
// A breed by its name in the language's list; one the list does not know, by its number.
std::u16string BreedName(int breed, const TextLookup& lookup);
// "Alive" or "Dead".
std::u16string LivingStatus(const QueenBeeInfo& queenBee);
// The colony a queen bee heads, by name; empty when none.
std::u16string ColonyOf(const QueenBeeInfo& queenBee);

// A queen bee's facts as printed fields: name, emergence date, breed, mating status, alive or dead
// and her colony.
std::vector<PrintField> QueenBeeFields(const QueenBeeInfo& queenBee);

// The record's presence in the stores: ids come from the command line or from windows that may be
// older than a delete.
bool FamilyExists(int id_family);
bool PointExists(int id_point);
bool QueenBeeExists(int id_queen_bee);
