/*
 * Runs dunst with a configuration and two scripts written here, and works with it through files
 * and dunstctl. For a notification dunst starts the recorder, which leaves a file that received()
 * later parses. Picking by label goes the other way: the label is put in a file, and the picker
 * script looks for it among the menu lines. The session bus must be chosen before construction and
 * stay the current one, because dunst and dunstctl meet through it.
 */
#include "tests/desktop/support/notification_server.h"

#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace desktop {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

    // Each notification lands in a file of its own, complete at once.
    constexpr const char* kRecorder = "#!/bin/sh\n"
                                      "out=\"$(dirname \"$0\")/received/$DUNST_ID\"\n"
                                      "env | grep '^DUNST_' > \"$out.part\" && mv \"$out.part\" "
                                      "\"$out\"\n";

    // The action menu (dunst's "dmenu"): dunst writes one line per action, "#Label (summary)
    // [id,action]", and invokes the line written back.
    constexpr const char* kActionPicker
        = "#!/bin/sh\n"
          "grep -m1 -F \"#$(cat \"$(dirname \"$0\")/wanted-action\") (\"\n";

    // Only the first '=' separates name and value, so "DUNST_BODY=a=b" gives "a=b". A missing name
    // and an empty value both come back as "".
    std::string value_of(const std::string& lines, const std::string& name)
    {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(name + "="))
                return line.substr(name.size() + 1);
        }
        return "";
    }

    // A failed dunstctl gives -1, distinct from a real count of 0; the constructor polls for
    // exactly 0 and so keeps waiting until the server answers.
    int count(const char* which)
    {
        const CommandResult result = run_command({ "dunstctl", "count", which });
        return result.exit_code == 0 ? std::stoi(result.output) : -1;
    }

} // namespace

NotificationServer::NotificationServer(const std::string& folder)
    : m_received_folder(folder + "/received")
{
    fs::create_directory(m_received_folder);
    // The scripts find their files through their own location ($0), so both must lie in the folder
    // that holds "received" and "wanted-action".
    const std::string recorder = folder + "/record.sh";
    write_bytes(recorder, kRecorder);
    fs::permissions(recorder, fs::perms::owner_all);
    const std::string picker = folder + "/pick-action.sh";
    write_bytes(picker, kActionPicker);
    fs::permissions(picker, fs::perms::owner_all);
    m_wanted_action = folder + "/wanted-action";
    const std::string config = folder + "/dunstrc";
    write_bytes(config,
        "[global]\n    font = Monospace 8\n    dmenu = " + picker
            + "\n[record]\n    script = " + recorder + "\n");
    // ChildProcess does not search PATH for its program, so env is given by its full path and
    // finds dunst.
    m_dunst = std::make_unique<ChildProcess>(
        std::vector<std::string> { "/usr/bin/env", "dunst", "-config", config }, folder,
        folder + "/dunst.log");
    if (!wait_until([] { return count("displayed") == 0; }, 10s))
        throw std::runtime_error(
            "the notification server did not come up: " + read_bytes(folder + "/dunst.log"));
}

std::vector<ReceivedNotification> NotificationServer::received() const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_received_folder)) {
        // A ".part" file is one the recorder is still writing; it counts once it has been renamed.
        if (entry.path().extension() != ".part")
            files.push_back(entry.path());
    }
    // File names are notification ids and are compared as numbers: as text, "10" would come before
    // "9".
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoul(a.filename().string()) < std::stoul(b.filename().string());
    });
    std::vector<ReceivedNotification> notifications;
    for (const fs::path& file : files) {
        const std::string lines = read_bytes(file.string());
        notifications.push_back(
            { value_of(lines, "DUNST_APP_NAME"), value_of(lines, "DUNST_SUMMARY"),
                value_of(lines, "DUNST_BODY"), value_of(lines, "DUNST_URGENCY") });
    }
    return notifications;
}

int NotificationServer::open_notifications() const { return count("displayed") + count("waiting"); }

void NotificationServer::pick_top() const { run_command({ "dunstctl", "action", "0" }); }

void NotificationServer::pick_action(const std::string& label) const
{
    // The label has to be in the file before the menu opens, since the picker reads it as soon as
    // dunst runs it.
    write_bytes(m_wanted_action, label);
    run_command({ "dunstctl", "context" });
}

std::string missing_tool(const std::vector<std::string>& tools)
{
    for (const std::string& tool : tools) {
        if (!on_path(tool))
            return tool;
    }
    return "";
}

} // namespace desktop
