// What the build says about itself in the About box and on the command line.
#pragma once

// The source path of this module, a blank, the build date as MM/DD/YY, a blank and the build
// time as HH:MM:SS.
extern const char szBuildId[];

// The compiler's date of compilation, "Mmm dd yyyy".
extern const char szCompileDate[];

// The program's version, such as "1.0.0"; "1.0.0+dirty" when built from sources with changes
// that are not committed.
extern const char szVersion[];
