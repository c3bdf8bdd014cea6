/*
 * Serves the process's INI reads and writes from one shared store, whose mutex each public
 * function holds for its whole run, file work included. Outside a write batch an edit goes
 * straight to the file; inside one it waits under its path until the outermost end. A read uses
 * the preview of a file with waiting edits, otherwise the cached document. The batch depths are
 * plain counters shared by all threads, so every begin needs its own end.
 */
#include "platform/profile/profile_store.h"

#include "platform/profile/ini_cache.h"
#include "platform/profile/ini_file_update.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace profile {

namespace {

    struct PendingFile {
        std::vector<IniEdit> edits;
        // The file as the batch first read it, plus the edits: made by the first read.
        std::optional<IniDocument> preview;
    };

    struct ProfileStore {
        std::mutex mutex;
        IniCache cache;
        int batch_depth = 0;
        // The transparent comparison lets a read look up its string_view without building a
        // string.
        std::map<std::string, PendingFile, std::less<>> pending;
        std::optional<WriteFailure> batch_failure; // a write the open batch could not take
        int read_batch_depth = 0;
        std::vector<std::string> checked; // the files the open read batch has checked

        // Applies the edits to the file and keeps the result for the reads and writes that
        // follow.
        int apply(const std::string& path, const std::vector<IniEdit>& edits)
        {
            IniUpdate update = update_ini_file(path, edits, cache.take(path));
            if (update.file)
                cache.store(path, std::move(*update.file));
            return update.error;
        }

        const IniDocument* current(std::string_view path)
        {
            if (read_batch_depth == 0)
                return cache.document(path);
            if (std::find(checked.begin(), checked.end(), path) != checked.end())
                return cache.document(path, false);
            // Recorded before the lookup, so a file that turns out to be missing also counts as
            // checked.
            checked.emplace_back(path);
            return cache.document(path);
        }

        const IniDocument* preview(PendingFile& file, std::string_view path)
        {
            if (!file.preview) {
                const IniDocument* now = current(path);
                // Built from serialized text, so that edits to the preview leave the cached
                // document alone. A missing file starts as an empty document, which lets its
                // waiting edits be read back.
                file.preview = now ? IniDocument(now->serialize()) : IniDocument();
                for (const IniEdit& edit : file.edits)
                    file.preview->apply(edit);
            }
            return &*file.preview;
        }
    };

    ProfileStore& store()
    {
        static ProfileStore instance;
        return instance;
    }

} // namespace

bool read_profile_value(
    std::string_view path, std::string_view section, std::string_view key, std::string& value)
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    auto pending = s.pending.find(path);
    const IniDocument* document
        = pending != s.pending.end() ? s.preview(pending->second, path) : s.current(path);
    if (!document)
        return false;
    std::optional<std::string_view> found = document->value(section, key);
    if (!found)
        return false;
    // Copied while the lock is held, since a later write may change the document behind the view.
    value.assign(*found);
    return true;
}

int write_profile(const std::string& path, IniEdit edit)
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    if (!reads_back_as_written(edit)) {
        if (s.batch_depth > 0 && !s.batch_failure)
            s.batch_failure = WriteFailure { path, EINVAL };
        return EINVAL;
    }
    if (s.batch_depth == 0)
        return s.apply(path, { std::move(edit) });
    PendingFile& file = s.pending[path];
    // An existing preview must follow each new edit; one not yet made will replay the whole list.
    // This comes before the move, which empties the edit.
    if (file.preview)
        file.preview->apply(edit);
    file.edits.push_back(std::move(edit));
    return 0;
}

void begin_write_batch()
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    ++s.batch_depth;
}

std::optional<WriteFailure> end_write_batch()
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    if (--s.batch_depth > 0)
        return std::nullopt;
    // Taking the failure out resets it for the next batch. A refused edit therefore outranks file
    // errors, and among those the first path in map order wins; the remaining files are still
    // written.
    std::optional<WriteFailure> failure = std::exchange(s.batch_failure, std::nullopt);
    for (auto& [path, file] : s.pending) {
        int error = s.apply(path, file.edits);
        if (error != 0 && !failure)
            failure = WriteFailure { path, error };
    }
    s.pending.clear();
    return failure;
}

void begin_read_batch()
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    ++s.read_batch_depth;
}

void end_read_batch()
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    if (--s.read_batch_depth == 0)
        s.checked.clear();
}

} // namespace profile
