/*
 * Runs GetOpenFileName against the headless test bed and checks what the caller's record, the
 * extended error and the bed's list of shown dialogs hold afterwards. The call returns only when
 * the dialog has ended, so the answers and steps are queued on the bed before it. The last test
 * needs no dialog: it gives names straight to judge_open_name, which decides whether a name is
 * chosen, opened as a folder or refused with a warning.
 */
#include "platform/core/common_dialogs/open_file_name.h"
#include "tests/platform/core/layer_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace layer_test;
using Verdict = core::NameDecision::Verdict;

namespace {

// The zero byte the compiler adds to the literal is the second one in a row, which ends the list.
constexpr char kWaveFilter[] = "Wave Files (*.wav)\0*.wav\0";
constexpr DWORD kBrowseFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;

// The record as a caller browsing for a wave file fills it.
struct Browse {
    // Room for 150 characters and the zero byte. The tests copy initial names in with strcpy, so
    // the temporary folder's path has to leave space for the file name.
    char file[151] = "";
    OPENFILENAME ofn {};

    // The record points into this same object's buffer, so a copied Browse would still have its
    // result written to the original; the tests build each one in place.
    explicit Browse(HWND owner)
    {
        ofn.lStructSize = sizeof(OPENFILENAME);
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = kWaveFilter;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrTitle = "Browse";
        ofn.Flags = kBrowseFlags;
        ofn.lpstrDefExt = "wav";
    }
};

// The members are built in order, the bed before the window, and destroyed in reverse, so the
// window never outlives the bed it was made on.
class OpenFileDialog : public testing::Test {
protected:
    OpenFileDialog()
    {
        write_bytes(m_dir.file("chime.wav"), "RIFF");
        write_bytes(m_dir.file("bell.WAV"), "RIFF");
        std::filesystem::create_directory(m_dir.file("sounds"));
    }

    std::string file(const std::string& name) const { return m_dir.file(name); }

    TempDir m_dir;
    headless::TestBed m_bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow m_main;
};

TEST_F(OpenFileDialog, ChoiceIsCopiedWithItsOffsetsAndTheDialogIsAskedWhatTheCallerGave)
{
    Browse browse(m_main);
    // The initial name is a full path, which the request below shows split into a folder and
    // "bell.WAV".
    std::strcpy(browse.file, file("bell.WAV").c_str());
    m_bed.answer_open_dialog(file("chime.wav"), 5000);

    ASSERT_EQ(GetOpenFileName(&browse.ofn), 1);

    EXPECT_EQ(CommDlgExtendedError(), 0u);
    const std::string chosen = file("chime.wav");
    EXPECT_EQ(browse.file, chosen);
    // Both offsets count from the start of the whole path. For /tmp/x/chime.wav the name would be
    // at 7 and the extension, past the dot, at 13.
    EXPECT_EQ(browse.ofn.nFileOffset, chosen.size() - std::strlen("chime.wav"));
    EXPECT_STREQ(browse.file + browse.ofn.nFileExtension, "wav");
    // An assertion that stops the test here, because the next line indexes the first element.
    ASSERT_EQ(m_bed.open_dialogs().size(), 1u);
    const core::OpenFileRequest& asked = m_bed.open_dialogs()[0].request;
    EXPECT_EQ(asked.owner, m_main);
    EXPECT_EQ(asked.title, "Browse");
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0], (core::FileFilter { "Wave Files (*.wav)", { "*.wav" } }));
    // The record counts its filters from 1 and the request from 0, so the caller's 1 arrives as 0.
    EXPECT_EQ(asked.filter_index, 0u);
    EXPECT_EQ(asked.directory, m_dir.path());
    EXPECT_EQ(asked.file_name, "bell.WAV");
    EXPECT_EQ(asked.default_extension, "wav");
    EXPECT_EQ(asked.flags, kBrowseFlags);
    EXPECT_FALSE(m_bed.open_dialogs()[0].open);
}

TEST_F(OpenFileDialog, CancelGivesZeroWithNoErrorWhileTimersTickAndTheOwnerIsDisabled)
{
    Browse browse(m_main);
    std::strcpy(browse.file, "previous choice");
    SetTimer(m_main, 1, 30000, nullptr);
    // Starts as true so that the test fails if the step below never runs.
    bool owner_enabled_inside = true;
    // These steps run while GetOpenFileName is waiting, which is the only time the owner can be
    // seen disabled. An empty answer is a cancel.
    m_bed.wait(1000)
        .then([&] { owner_enabled_inside = IsWindowEnabled(m_main); })
        .answer_open_dialog("", 90000);

    EXPECT_EQ(GetOpenFileName(&browse.ofn), 0);

    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(browse.file, "previous choice");
    EXPECT_FALSE(owner_enabled_inside);
    EXPECT_TRUE(IsWindowEnabled(m_main));
    // The 30000 ms timer fires at 30000, 60000 and 90000 while the dialog is open; the next tick
    // would come after the answer.
    EXPECT_EQ(count(WM_TIMER), 3);
    EXPECT_FALSE(m_bed.open_dialogs().at(0).open);
}

// The buffer keeps as much of the path as fits, for the caller to name the file.
TEST_F(OpenFileDialog, APathThatDoesNotFitTheBufferFailsWithBufferTooSmall)
{
    Browse browse(m_main);
    const std::string chosen = file("chime.wav");
    browse.ofn.nMaxFile = static_cast<DWORD>(chosen.size()); // no room for the zero byte
    m_bed.answer_open_dialog(chosen);

    EXPECT_EQ(GetOpenFileName(&browse.ofn), 0);

    // The number is FNERR_BUFFERTOOSMALL, 0x3003.
    EXPECT_EQ(CommDlgExtendedError(), 12291u);
    // With nMaxFile equal to the length of the path, one byte goes to the closing zero and the
    // last character is lost.
    EXPECT_EQ(browse.file, chosen.substr(0, chosen.size() - 1));
}

TEST_F(OpenFileDialog, ErrorsBeforeTheDialogShowsLeaveTheOwnerEnabled)
{
    struct Case {
        const char* name;
        DWORD struct_size;
        DWORD dialog_error;
        DWORD expected;
    };
    // The first row is refused for its record size alone, so it queues nothing on the bed. The
    // second passes that check and fails when the dialog is to be made; CDERR_DIALOGFAILURE is
    // 65535.
    const Case cases[] = {
        { "OldRecordSize", 72, 0, CDERR_STRUCTSIZE },
        { "DialogCannotBeMade", sizeof(OPENFILENAME), CDERR_DIALOGFAILURE, 65535 },
    };
    for (const Case& c : cases) {
        Browse browse(m_main);
        browse.ofn.lStructSize = c.struct_size;
        if (c.dialog_error)
            m_bed.fail_open_dialog(c.dialog_error);
        EXPECT_EQ(GetOpenFileName(&browse.ofn), 0) << c.name;
        EXPECT_EQ(CommDlgExtendedError(), c.expected) << c.name;
        EXPECT_TRUE(IsWindowEnabled(m_main)) << c.name;
    }
    // Neither failure counts as a shown dialog.
    EXPECT_TRUE(m_bed.open_dialogs().empty());
}

TEST_F(OpenFileDialog, ARefusedNameWarnsAndTheDialogStaysOpenForTheNextAnswer)
{
    Browse browse(m_main);
    // One call takes all three answers. The missing file adds a warning, the folder is entered,
    // and "chime" gets the default extension, names an existing file and ends the dialog.
    m_bed.answer_open_dialog(file("missing.wav"))
        .answer_open_dialog(file("sounds"))
        .answer_open_dialog(file("chime"));

    ASSERT_EQ(GetOpenFileName(&browse.ofn), 1);

    EXPECT_EQ(browse.file, file("chime.wav"));
    // One record gathers what happened between opening and closing, so the warning and the folder
    // are both found in it.
    const headless::ShownOpenDialog& shown = m_bed.open_dialogs().at(0);
    ASSERT_EQ(shown.warnings.size(), 1u);
    EXPECT_NE(shown.warnings[0].find(file("missing.wav")), std::string::npos);
    EXPECT_EQ(shown.folders_opened, std::vector<std::string> { file("sounds") });
}

TEST_F(OpenFileDialog, StartsInTheInitialNamesFolderElseTheInitialFolderElseTheCurrentOne)
{
    struct Case {
        const char* name;
        std::string initial_name;
        const char* initial_dir;
        std::string expected_dir;
        std::string expected_name;
    };
    const std::string sounds = file("sounds");
    const std::string current = std::filesystem::current_path().string();
    // The folder in the initial name wins over lpstrInitialDir if it exists. If it does not, only
    // the folder is dropped: "x.wav" is still offered, now in sounds.
    const Case cases[] = {
        { "NameWithFolder", file("chime.wav"), sounds.c_str(), m_dir.path(), "chime.wav" },
        { "FolderMissing", "/no/such/dir/x.wav", sounds.c_str(), sounds, "x.wav" },
        { "BareName", "x.exe", nullptr, current, "x.exe" },
        { "Empty", "", nullptr, current, "" },
    };
    for (const Case& c : cases) {
        Browse browse(m_main);
        std::strcpy(browse.file, c.initial_name.c_str());
        browse.ofn.lpstrInitialDir = c.initial_dir;
        // Cancelled at once, since only the request matters here and the return value is not
        // looked at.
        m_bed.answer_open_dialog("");
        GetOpenFileName(&browse.ofn);
        // The bed keeps the dialogs of the earlier rows, so the newest one is this row's.
        const core::OpenFileRequest& asked = m_bed.open_dialogs().back().request;
        EXPECT_EQ(asked.directory, c.expected_dir) << c.name;
        EXPECT_EQ(asked.file_name, c.expected_name) << c.name;
    }
}

TEST(OpenFileName, JudgingTheNameTheUserGave)
{
    TempDir dir;
    write_bytes(dir.file("chime.wav"), "RIFF");
    write_bytes(dir.file("bell.WAV"), "RIFF");
    write_bytes(dir.file("backup"), "#!/bin/sh\n");
    write_bytes(dir.file("notes."), "");
    std::filesystem::create_directory(dir.file("sounds"));
    struct Case {
        const char* name;
        std::string typed;
        const char* default_extension;
        DWORD flags;
        Verdict verdict;
        std::string path; // Chosen, OpenFolder; Warn: the text names it
    };
    // A file that exists under the typed name is taken as it is, so "backup" does not become
    // "backup.exe". Otherwise the default extension is added, in the file's own case if one is
    // found: "bell" gives "bell.WAV". A missing folder is reported before a missing file, even
    // with OFN_FILEMUSTEXIST alone, and with no flags a path into a missing folder is accepted.
    const Case cases[] = {
        { "ExistingFile", dir.file("chime.wav"), "wav", kBrowseFlags, Verdict::Chosen,
            dir.file("chime.wav") },
        { "DefaultExtensionAdded", dir.file("chime"), "wav", kBrowseFlags, Verdict::Chosen,
            dir.file("chime.wav") },
        { "DefaultExtensionInTheCaseOfTheFile", dir.file("bell"), "wav", kBrowseFlags,
            Verdict::Chosen, dir.file("bell.WAV") },
        { "ExistingNameWithoutExtensionKept", dir.file("backup"), "exe", kBrowseFlags,
            Verdict::Chosen, dir.file("backup") },
        { "TrailingDotMeansNoExtension", dir.file("notes."), "txt", kBrowseFlags, Verdict::Chosen,
            dir.file("notes.") },
        { "MissingFileWarns", dir.file("gong"), "wav", kBrowseFlags, Verdict::Warn,
            dir.file("gong.wav") },
        { "MissingFolderWarns", dir.file("none/chime.wav"), "wav", OFN_FILEMUSTEXIST, Verdict::Warn,
            dir.file("none") },
        { "PathMustExistAloneAcceptsANewFile", dir.file("new.wav"), "wav", OFN_PATHMUSTEXIST,
            Verdict::Chosen, dir.file("new.wav") },
        { "PathMustExistRefusesAMissingFolder", dir.file("none/new.wav"), "wav", OFN_PATHMUSTEXIST,
            Verdict::Warn, dir.file("none") },
        { "NoChecksWithoutFlags", dir.file("none/new"), "wav", 0, Verdict::Chosen,
            dir.file("none/new.wav") },
        { "FolderOpens", dir.file("sounds/"), "wav", kBrowseFlags, Verdict::OpenFolder,
            dir.file("sounds/") },
        { "DotsResolved", dir.file("sounds/../chime.wav"), "wav", kBrowseFlags, Verdict::Chosen,
            dir.file("chime.wav") },
    };
    for (const Case& c : cases) {
        core::NameDecision decision = core::judge_open_name(c.typed, c.default_extension, c.flags);
        EXPECT_EQ(decision.verdict, c.verdict) << c.name;
        // The line break after the path pins its end. Without it, "none" would also be found in a
        // warning that named "none/chime.wav".
        if (c.verdict == Verdict::Warn)
            EXPECT_NE(decision.warning.find(c.path + "\n"), std::string::npos)
                << c.name << ": " << decision.warning;
        else
            EXPECT_EQ(decision.path, c.path) << c.name;
    }
}

} // namespace
