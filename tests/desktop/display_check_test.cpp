// The real program started where no graphical desktop answers: it says which display it tried
// and ends with exit code 1, never with Qt's abort and core dump.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace desktop;

namespace {

using test_support::PrintTo;

struct NoDesktop {
    const char* name;
    std::vector<std::string> variables; // set in an environment without any display
    const char* reason;
};

class DisplayCheck : public ::testing::TestWithParam<NoDesktop> { };

TEST_P(DisplayCheck, SaysWhyAndEndsWithOne)
{
    const NoDesktop& row = GetParam();
    ProgramCopy copy;
    std::vector<std::string> words { "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
        "WAYLAND_SOCKET", "-u", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR=" + copy.directory().string() };
    words.insert(words.end(), row.variables.begin(), row.variables.end());
    words.insert(words.end(),
        { "sh", "-c", "exec \"$0\" 1 2>&1", (copy.directory() / "korvalen").string() });
    const CommandResult result = run_command(words);
    EXPECT_EQ(result.exit_code, 1) << result.output;
    EXPECT_EQ(result.output,
        "korvalen: cannot open the display: Korvalen needs a graphical desktop ("
            + std::string(row.reason) + ")\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, DisplayCheck,
    ::testing::Values(
        NoDesktop { "NoDisplayAtAll", {}, "neither WAYLAND_DISPLAY nor DISPLAY is set" },
        NoDesktop { "AWaylandDisplayThatDoesNotAnswer", { "WAYLAND_DISPLAY=wayland-gone" },
            "the Wayland display wayland-gone does not answer and DISPLAY is not set" },
        NoDesktop { "NeitherDisplayAnswers", { "WAYLAND_DISPLAY=wayland-gone", "DISPLAY=:9999" },
            "neither the Wayland display wayland-gone nor the X display :9999 answers" }),
    test_support::RowName());

} // namespace
