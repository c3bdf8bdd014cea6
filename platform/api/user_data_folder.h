// The user's data folder, $XDG_DATA_HOME/korvalen (default ~/.local/share/korvalen): where the
// program keeps the files its user changes when the program's own folder is not the user's, as
// in a system install or a read-only copy.
#pragma once

#include "platform/api/types.h"

#include <string>

// TRUE when the folder is the user's own: the user owns it, its owner may write to it, it can be
// written (it is not on a read-only disk), and it holds no "system-install" mark, which a package
// that installs the program for every user puts beside it.
BOOL IsUsersFolder(LPCSTR lpszFolder);

// The user's data folder for Korvalen, with its trailing '/'. It may not exist yet.
std::string GetUserDataFolder();

enum class DataFileMove {
    // There is no file beside the program, or the data folder has its own already: the file in the
    // data folder is the one to use.
    NothingToMove,
    // The file beside the program was copied into the data folder now.
    Copied,
    // The data folder holds a copy of that very file, made before.
    CopiedBefore,
    // The data folder holds a file of its own, and the one beside the program is another.
    LeftBeside,
    // The data folder cannot be made: error_number says why.
    FolderNotMade,
    // The file beside the program could not be copied: error_number says why.
    NotCopied,
};

struct DataFileMoveResult {
    DataFileMove move = DataFileMove::NothingToMove;
    int error_number = 0;
    // Whether there is a file beside the program (one that exists, readable or not).
    bool beside_exists = false;
};

// Makes the user's data folder when it is missing (for the user alone) and, when lpszDataFile is
// not there yet, copies lpszBesideFile to it byte for byte, when that exists. The copy starts
// with a comment line that names the file it was copied from, which is how a later start knows
// it; it appears whole or not at all, and never replaces a file that another copy of the program
// made meanwhile.
DataFileMoveResult MoveInUserDataFile(LPCSTR lpszBesideFile, LPCSTR lpszDataFile);
