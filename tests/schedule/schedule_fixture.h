// Points the schedule file at a fresh temporary directory and gives each test set 1 and cleared
// entries; puts the globals back afterwards.
#pragma once

#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class ScheduleFile : public testing::Test {
protected:
    ScheduleFile()
        : m_path(m_dir.file("KORVALEN.INI"))
    {
        point_at(m_path);
        nSchedule = 1;
        for (SCHED_S& entry : TheSched)
            entry = SCHED_S {};
    }
    ~ScheduleFile() override
    {
        nSchedule = 1;
        szIniFile[0] = '\0';
    }

    static void point_at(const std::string& path)
    {
        ASSERT_LT(path.size(), sizeof szIniFile);
        std::strcpy(szIniFile, path.c_str());
    }
    const std::string& path() const { return m_path; }
    std::string file_bytes() const { return read_bytes(m_path); }
    void set_file(const std::string& bytes) const { write_bytes(m_path, bytes); }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_path;
};
