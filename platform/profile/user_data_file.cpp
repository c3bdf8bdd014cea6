// MoveInUserDataFile: the schedule file beside a program whose folder is not the user's, copied
// once into the user's data folder.
#include "platform/api/user_data_folder.h"

#include "platform/core/kernel/user_folders.h"
#include "platform/profile/ini_file_io.h"
#include "platform/profile/path_parts.h"
#include "platform/profile/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The copy's first line. A control character in the path, which could end the comment line,
// is written as '?'.
std::string copy_note(const std::string& source)
{
    std::string note = "; Korvalen copied this file from " + source + "\r\n";
    // The bounds leave out the leading "; " and the closing CR LF, whose two control characters
    // must stay to end the line.
    for (std::size_t at = 2; at + 2 < note.size(); ++at) {
        if (static_cast<unsigned char>(note[at]) < 0x20 || note[at] == 0x7F)
            note[at] = '?';
    }
    return note;
}

std::string_view without_byte_order_mark(std::string_view bytes)
{
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

// An earlier copy is known by its first line: after any byte order mark, the file must begin with
// exactly the note that copy_note builds for this source. Rewording the note, or a source at
// another path, therefore turns CopiedBefore into LeftBeside.
DataFileMoveResult existing_data_file(const std::string& source, const profile::FileRead& data)
{
    if (data.error != 0)
        return { DataFileMove::NothingToMove, 0 };
    const bool copy_of_source
        = without_byte_order_mark(data.bytes.view()).starts_with(copy_note(source));
    return { copy_of_source ? DataFileMove::CopiedBefore : DataFileMove::LeftBeside, 0 };
}

// Returns 0 or an errno. write may take only part of the bytes, so the view shrinks by what was
// written until it is empty.
int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The copy is written and synced under a temporary name, then linked to its name, which fails
// where a file stands already: a copy that another start made first is never replaced.
int write_copy(const std::string& target, std::string_view bytes, const std::string& note)
{
    const profile::TemporaryFile temporary = profile::create_temporary_file(target, 0666);
    if (temporary.fd < 0)
        return temporary.error;
    const profile::Descriptor fd(temporary.fd);
    // A byte order mark counts only at the very start of a file, so it goes out ahead of the note
    // and is dropped from the bytes that follow.
    const bool marked = bytes.starts_with(kByteOrderMark);
    int error = marked ? write_all(fd.get(), kByteOrderMark) : 0;
    if (error == 0)
        error = write_all(fd.get(), note);
    if (error == 0)
        error = write_all(fd.get(), without_byte_order_mark(bytes));
    // Synced before the link, so that the final name does not appear for contents that may not
    // have reached the disk.
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (error == 0 && ::link(temporary.path.c_str(), target.c_str()) != 0)
        error = errno;
    ::unlink(temporary.path.c_str());
    // The contents live on under the name that link gave them. Syncing the folder makes that name
    // last through a crash; its result is not reported, as the copy already stands.
    if (error == 0) {
        const profile::Descriptor directory(
            ::open(profile::directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.get() >= 0)
            ::fsync(directory.get());
    }
    return error;
}

// The order of the checks decides the answer. The folder is made even when there is nothing to
// copy, and an existing data file comes before an unreadable source, whose error is reported only
// where no data file stands.
DataFileMoveResult moved(
    const std::string& source, const std::string& target, const profile::FileRead& beside)
{
    if (!kernel::make_private_directory(profile::directory_of(target)))
        return { DataFileMove::FolderNotMade, errno };
    if (!beside.exists && beside.error == 0)
        return { DataFileMove::NothingToMove, 0 };
    const profile::FileRead data = profile::read_file(target);
    if (data.exists)
        return existing_data_file(source, data);
    if (beside.error != 0)
        return { DataFileMove::NotCopied, beside.error };
    const int error = write_copy(target, beside.bytes.view(), copy_note(source));
    // The target appeared after the read above, so it is read now and judged like one that was
    // there from the start.
    if (error == EEXIST)
        return existing_data_file(source, profile::read_file(target));
    if (error != 0)
        return { DataFileMove::NotCopied, error };
    return { DataFileMove::Copied, 0 };
}

} // namespace

DataFileMoveResult MoveInUserDataFile(LPCSTR lpszBesideFile, LPCSTR lpszDataFile)
{
    const std::string source = lpszBesideFile;
    const std::string target = lpszDataFile;
    const profile::FileRead beside = profile::read_file(source);
    DataFileMoveResult result = moved(source, target, beside);
    // A file that gave a read error counts as being there too.
    result.beside_exists = beside.exists || beside.error != 0;
    return result;
}
