// Profile functions: INI files. The private ones take a file path; the others work on the
// layer's own WIN.INI in the user's configuration directory. A null section or key reads as a
// missing one. A read into a buffer is cut between two UTF-8 characters (text that is not UTF-8
// by bytes). A value that the reader would change (blanks at either end, or the same quote at
// both) is written in one more pair of double quotes, so every value reads back as written. A
// write whose section, key or value cannot be kept on one line as written (a line break, a ']'
// in the section, an '=' in the key, a key starting with '[' or ';') is refused with FALSE and
// leaves the file as it was.
#pragma once

#include "platform/api/types.h"

#include <string>

int GetPrivateProfileString(
    LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// Makes the profile reads done while it lives see each file as it was at its first read: the file
// is checked once, so a burst of reads costs one look at the file and sees one version of it.
class ProfileReadBatch {
public:
    ProfileReadBatch();
    ~ProfileReadBatch();
    ProfileReadBatch(const ProfileReadBatch&) = delete;
    ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;
};

// Collects the profile writes made while it lives and applies them, per file, under one lock in
// one rewrite when it ends or commits. Reads made meanwhile see the collected writes. A write it
// collects returns TRUE; whether the file took it is what commit() tells. A batch made while
// another lives hands its writes on to that one, which applies and reports them.
class ProfileWriteBatch {
public:
    ProfileWriteBatch();
    ~ProfileWriteBatch(); // commits what has not been committed
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

    // Applies the collected writes now and ends the batch; later writes go straight to their
    // files. False when a file could not be written: failed_file() names it and error_number()
    // gives the reason as an errno value, EWOULDBLOCK when another process held the file's lock
    // for longer than a write waits (about two seconds), ENOLCK when the lock file was not safe
    // to use. Calling it again returns the same result.
    bool commit();
    const std::string& failed_file() const { return m_failed_file; }
    int error_number() const { return m_error_number; }

private:
    bool m_open = true;
    std::string m_failed_file;
    int m_error_number = 0;
};
