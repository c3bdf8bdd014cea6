/*
 * Drives WinMain into three start-up failures and checks that each shows a single exclamation box
 * without an owner and returns its own exit code. A row causes its failure in one of three ways: a
 * step carried out before WinMain, a previous instance that is not 0, or a resource set with a
 * template taken out. The answer to the box is queued before WinMain is called, because the box
 * comes up during that call.
 */
#include "app/exit_codes.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using test_support::PrintTo;

LRESULT other_window_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// Another class already holds the name KORVALEN, so registering it fails.
void register_the_name_first()
{
    WNDCLASS taken {};
    taken.lpfnWndProc = other_window_proc;
    taken.lpszClassName = "KORVALEN";
    ASSERT_TRUE(RegisterClass(&taken));
}

// The resources without the list panel's template.
const ModuleResourceSet* resources_without_list_panel()
{
    // Static because the table row and the bed hold only a pointer to it; it is built on the first
    // call and lives until the program ends.
    static const ModuleResourceSet resources = [] {
        ModuleResourceSet copy = ModuleResources();
        std::erase_if(copy.dialogs, [](const DialogTemplate& t) { return t.name == "MAINDLG"; });
        return copy;
    }();
    return &resources;
}

struct FailureCase {
    const char* name;
    std::function<void()> arrange;
    // 0 for a first copy. Any other value makes WinMain act as a later one, which does not
    // register the window class itself.
    HINSTANCE previous_instance;
    const ModuleResourceSet* resources;
    const char* message;
    std::int16_t exit_code;
};

class StartUpFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(StartUpFailure, ShowsItsMessageAndEndsWithItsCode)
{
    const FailureCase& row = GetParam();
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", row.resources);
    const program_test::ProgramDir program(bed);
    // Two rows have nothing to arrange, and calling an empty std::function would throw.
    if (row.arrange)
        row.arrange();
    bed.answer_box(IDOK);

    EXPECT_EQ(WinMain(1, row.previous_instance, nullptr, SW_SHOWNORMAL), row.exit_code);

    // Stops here if no box came up, since the first one is read next.
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes()[0];
    EXPECT_EQ(box.text, row.message);
    EXPECT_EQ(box.owner, 0);
    EXPECT_EQ(box.style, MB_ICONEXCLAMATION);
}

INSTANTIATE_TEST_SUITE_P(Failures, StartUpFailure,
    testing::Values(FailureCase { "ClassNotRegistered", register_the_name_first, 0, nullptr,
                        "Error registering class", kExitClassNotRegistered },
        // A later copy relies on the class of the first; without it there is no main window.
        FailureCase { "NoClassForALaterCopy", nullptr, 2, nullptr, "Error creating main window",
            kExitNoMainWindow },
        FailureCase { "NoListPanelTemplate", nullptr, 0, resources_without_list_panel(),
            "Error creating main dialog", kExitNoListPanel }),
    test_support::RowName());

} // namespace
