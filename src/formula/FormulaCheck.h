#pragma once
// What makes a formula text one the user cannot have meant, and where.
#include <string>
#include <vector>

// "" for a formula whose functions are all known, whose names are all among
// names, whose operators all have their operands and whose parentheses pair
// up. Otherwise the first fault and the character (from 1) where it lies:
// "Unknown function foo at character 1", "Missing ) at character 5", and so
// on; "The formula is empty." for a text of blanks.
std::string FormulaProblem(const std::string& text, const std::vector<std::string>& names);
