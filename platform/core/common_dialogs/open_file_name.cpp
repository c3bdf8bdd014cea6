/*
 * Turns a name into one of three verdicts: a folder to open, a warning to show, or the full path
 * chosen. The name is first made absolute and normalised, then tested as a folder, then completed
 * with an extension. The checks for a missing folder or file come last, so they and their messages
 * use the completed path. File system errors count as "not there" and do not throw.
 */
#include "platform/core/common_dialogs/open_file_name.h"

#include "platform/api/commdlg.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace core {

namespace fs = std::filesystem;

namespace {

    bool file_exists(const fs::path& path)
    {
        std::error_code error;
        return fs::exists(path, error);
    }

    bool is_folder(const fs::path& path)
    {
        std::error_code error;
        return fs::is_directory(path, error);
    }

    NameDecision warn(std::string text)
    {
        return { NameDecision::Verdict::Warn, {}, std::move(text) };
    }

    NameDecision folder_missing(const fs::path& folder)
    {
        return warn(
            folder.string() + "\nThis folder does not exist.\nCheck the path and try again.");
    }

    bool same_ignoring_case(const std::string& a, const std::string& b)
    {
        // The lengths must match too, as both ends are given. The casts matter because
        // std::tolower is undefined for negative char values.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x))
                == std::tolower(static_cast<unsigned char>(y));
        });
    }

    // The name with the default extension added, in the letter case of a file that exists, as
    // the filter lists chime.WAV for "*.wav".
    fs::path with_extension(const fs::path& path, const std::string& extension)
    {
        fs::path exact = path;
        exact += "." + extension;
        // The folder is searched only when the exact name is missing and there is a folder to
        // search.
        if (file_exists(exact) || !is_folder(path.parent_path()))
            return exact;
        std::error_code error;
        // An error in opening or reading the folder ends the search, and the name as typed is
        // returned.
        for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
             entry.increment(error)) {
            const fs::path name = entry->path().filename();
            // Only the extension ignores case: "chime" with "wav" finds chime.WAV but not
            // Chime.WAV.
            if (name.stem() == path.filename()
                && same_ignoring_case(name.extension().string(), "." + extension))
                return entry->path();
        }
        return exact;
    }

} // namespace

NameDecision judge_open_name(
    const std::string& given, const std::string& default_extension, DWORD flags)
{
    std::error_code error;
    fs::path path = fs::absolute(given, error).lexically_normal();
    if (is_folder(path))
        return { NameDecision::Verdict::OpenFolder, path.string(), {} };
    // A path that ends in a separator, such as "/music/none/", has no file name left, so it can
    // only mean a folder, and that folder was not found above.
    if (!path.has_filename())
        return folder_missing(path);
    // A name without an extension gets the default one, unless a file of exactly that name
    // exists: programs and many other files here have no extension.
    if (!default_extension.empty() && !path.has_extension() && !file_exists(path))
        path = with_extension(path, default_extension);

    const bool file_must_exist = flags & OFN_FILEMUSTEXIST;
    const bool path_must_exist = file_must_exist || (flags & OFN_PATHMUSTEXIST);
    // Tested before the file, so that a wrong folder is reported as such.
    if (path_must_exist && !is_folder(path.parent_path()))
        return folder_missing(path.parent_path());
    if (file_must_exist && !file_exists(path))
        return warn(
            path.string() + "\nThis file does not exist.\nCheck the file name and try again.");
    return { NameDecision::Verdict::Chosen, path.string(), {} };
}

} // namespace core
