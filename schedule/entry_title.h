// An entry's title holds at most kTitleMax characters, however many bytes they take, and is
// cut only between two characters.
#pragma once

// Cuts title in place to at most kTitleMax characters.
void cut_title(char* title);

// Reads the Title key of the section named in szString as a load keeps it: cut to kTitleMax
// characters, default_title when the key is missing. title holds kTitleSize bytes.
void read_title(const char* default_title, char* title);
