// A variable of the test's environment set or removed while the object lives; the programs the
// test starts meanwhile inherit it. The old value comes back at the end.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace desktop {

class ScopedVariable {
public:
    // No value removes the variable.
    ScopedVariable(std::string name, const std::optional<std::string>& value)
        : m_name(std::move(name))
    {
        if (const char* old = std::getenv(m_name.c_str()))
            m_old = old;
        put(value);
    }
    ~ScopedVariable() { put(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void put(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(m_name.c_str(), value->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace desktop
