#include "platform/profile/profile_store.h"

#include "platform/profile/ini_cache.h"
#include "platform/profile/ini_file_update.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace profile {

namespace {

    struct PendingFile {
        IniDocument preview; // the file as it was when the batch first wrote it, plus the edits
        std::vector<IniEdit> edits;
    };

    struct ProfileStore {
        std::mutex mutex;
        IniCache cache;
        int batch_depth = 0;
        std::map<std::string, PendingFile> pending;
        std::optional<WriteFailure> batch_failure; // a write the open batch could not take

        // Applies the edits to the file and keeps the result for the reads that follow.
        int apply(const std::string& path, const std::vector<IniEdit>& edits)
        {
            IniUpdate update = update_ini_file(path, edits);
            if (update.error == 0 && update.identity)
                cache.store(path, *update.identity, std::move(update.document));
            return update.error;
        }
    };

    ProfileStore& store()
    {
        static ProfileStore instance;
        return instance;
    }

} // namespace

std::optional<std::string> read_profile_value(
    const std::string& path, std::string_view section, std::string_view key)
{
    ProfileStore& s = store();
    std::lock_guard lock(s.mutex);
    auto pending = s.pending.find(path);
    const IniDocument* document
        = pending != s.pending.end() ? &pending->second.preview : s.cache.document(path);
    if (!document)
        return std::nullopt;
    std::optional<std::string_view> value = document->value(section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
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
    auto [entry, added] = s.pending.try_emplace(path);
    PendingFile& file = entry->second;
    if (added) {
        if (const IniDocument* current = s.cache.document(path))
            file.preview = *current;
    }
    file.preview.apply(edit);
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
    std::optional<WriteFailure> failure = std::exchange(s.batch_failure, std::nullopt);
    for (auto& [path, file] : s.pending) {
        int error = s.apply(path, file.edits);
        if (error != 0 && !failure)
            failure = WriteFailure { path, error };
    }
    s.pending.clear();
    return failure;
}

} // namespace profile
