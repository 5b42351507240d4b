#include "platform/heap_pages.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/auxv.h>
#include <unistd.h>

namespace {

constexpr const char *tunablesVariable = "GLIBC_TUNABLES";
constexpr const char *hugePagesTunable = "glibc.malloc.hugetlb";

} // namespace

void relaunchWithLargeHeapPages(char **argv)
{
    // The C library reads its tunables only as a process starts, and ignores them in a privileged
    // one (where this check would otherwise start the program over and over).
    if (getauxval(AT_SECURE))
        return;
    const char *found = std::getenv(tunablesVariable);
    const std::optional<std::string> current = found ? std::optional<std::string>(found) : std::nullopt;
    // Ours from the first start, or the user's own choice: either way it holds.
    if (current && current->find(hugePagesTunable) != std::string::npos)
        return;
    const std::string setting = std::string(hugePagesTunable) + "=1";
    const std::string tunables = current && !current->empty() ? *current + ':' + setting : setting;
    if (setenv(tunablesVariable, tunables.c_str(), 1) != 0)
        return;
    // By its own path rather than /proc/self/exe, which would leave "exe" as the process's name.
    std::string self(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length > 0) {
        self.resize(size_t(length));
        execv(self.c_str(), argv);
    }
    // Not started again (no /proc): run on as before, and pass nothing new on to child processes.
    if (current)
        setenv(tunablesVariable, current->c_str(), 1);
    else
        unsetenv(tunablesVariable);
}

#else

void relaunchWithLargeHeapPages(char **) { }

#endif
