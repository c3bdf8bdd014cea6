#include "app/path_names.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using test_support::PrintTo;

// A directory of exactly `length` characters, its trailing '/' included.
std::string directory_of_length(std::size_t length)
{
    return "/" + std::string(length - 2, 'd') + "/";
}

struct PathCase {
    const char* name;
    std::string module_path;
    bool fits;
    std::string schedule_file;
    std::string help_file;
};

class ComposePathNames : public testing::TestWithParam<PathCase> { };

TEST_P(ComposePathNames, PutsBothFilesInTheExecutablesDirectory)
{
    const PathCase& row = GetParam();
    const PathNames names = compose_path_names(row.module_path, "KORVALEN");
    EXPECT_EQ(names.fits, row.fits);
    EXPECT_EQ(names.schedule_file, row.schedule_file);
    if (row.fits) {
        EXPECT_EQ(names.help_file, row.help_file);
    }
}

const std::string dir137 = directory_of_length(137);
const std::string dir138 = directory_of_length(138);
const std::string dir139 = directory_of_length(139);
const std::string cut_path = "/opt/" + std::string(144, 'k');

INSTANTIATE_TEST_SUITE_P(ModulePaths, ComposePathNames,
    testing::Values(PathCase { "Ordinary", "/opt/korvalen/bin/korvalen", true,
                        "/opt/korvalen/bin/KORVALEN.INI", "/opt/korvalen/bin/korvalen.hlp" },
        PathCase { "RootDirectory", "/korvalen", true, "/KORVALEN.INI", "/korvalen.hlp" },
        PathCase { "ExecutableNamedOtherwise", "/opt/tools/other", true, "/opt/tools/KORVALEN.INI",
            "/opt/tools/korvalen.hlp" },
        PathCase { "Directory137KeepsHelpName", dir137 + "korvalen", true, dir137 + "KORVALEN.INI",
            dir137 + "korvalen.hlp" },
        PathCase { "Directory138HelpIsDirectoryAlone", dir138 + "korvalen", true,
            dir138 + "KORVALEN.INI", dir138 },
        PathCase { "Directory139Refused", dir139 + "k", false, dir139 + "KORVALEN.INI", "" },
        // 149 characters fill GetModuleFileName's buffer: the directory may have been cut.
        PathCase { "ModulePathFillingItsBufferRefused", cut_path, false, cut_path + "...", "" }),
    test_support::RowName());

TEST(MakePathNames, RefusesATooLongScheduleFilePathWithAMessage)
{
    headless::TestBed bed;
    std::strcpy(szAppName, "KORVALEN");
    std::strcpy(szIniFile, "stale");
    bed.answer_box(IDOK);

    EXPECT_EQ(make_path_names(dir139 + "korvalen"), FALSE);

    EXPECT_STREQ(szIniFile, "");
    EXPECT_STREQ(szHelpFileName, "");
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes()[0];
    EXPECT_EQ(box.owner, 0);
    EXPECT_EQ(box.style, MB_ICONEXCLAMATION);
    EXPECT_NE(box.text.find(dir139 + "KORVALEN.INI"), std::string::npos) << box.text;
}

TEST(MakePathNames, FillsBothPathsWhenTheyFit)
{
    headless::TestBed bed;
    std::strcpy(szAppName, "KORVALEN");

    EXPECT_EQ(make_path_names(dir138 + "korvalen"), TRUE);

    EXPECT_EQ(szIniFile, dir138 + "KORVALEN.INI");
    EXPECT_EQ(szHelpFileName, dir138);
    EXPECT_TRUE(bed.message_boxes().empty());
}

} // namespace
