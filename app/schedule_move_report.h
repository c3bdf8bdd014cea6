// The schedule file of a program whose folder is not the user's: it lives in the user's data
// folder, which takes in the file beside the program once (MoveInUserDataFile). The user is told
// whenever the file beside the program is copied, or stays unused, or the data folder cannot be
// had, so no schedule is ever left behind without a word.
#pragma once

#include <string>

// Moves beside_program into data_file's place and tells the user what became of it. Returns the
// schedule file to use: data_file, or beside_program when the data folder cannot take it. Without
// the data folder nothing can be saved, as the user has been told: the first failed save says
// nothing more.
std::string move_in_schedule_file(const std::string& beside_program, const std::string& data_file);
