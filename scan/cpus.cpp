// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/cpus.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Works out how many CPUs this process may use: the count in its affinity mask, lowered by the
// tightest quota found on its cgroup or the folders above it. The cgroup's folder comes from two
// files under /proc, and the cpu.max files on the way up are turned into whole CPUs. In the quota
// code zero means no limit; a file that cannot be opened reads as empty text and so ends as no
// limit too.
std::string ReadSmallFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Succeeds only when the digits fill the whole text: "12x", an empty text and a number too large
// for 64 bits all fail.
bool ParseNumber(std::string_view text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The CPUs of the affinity mask, the mask grown until the kernel's fits in it.
unsigned AffinityCpus() {
    for (int cpus = 1024; cpus <= 1024 * 1024; cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr) {
            break;
        }
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int result = sched_getaffinity(0, size, set);
        const int count = CPU_COUNT_S(size, set);
        CPU_FREE(set);
        if (result == 0) {
            return static_cast<unsigned>(std::max(1, count));
        }
        // EINVAL means the mask was too small for the kernel, so the next round doubles it;
        // another error would not be cured by a larger mask.
        if (errno != EINVAL) {
            break;
        }
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

// The folder of this process's cgroup in the v2 hierarchy, and that hierarchy's mount
// point; both empty when there is none.
std::pair<std::string, std::string> OwnCgroupFolder() {
    std::string path;
    {
        std::istringstream lines(ReadSmallFile("/proc/self/cgroup"));
        for (std::string line; std::getline(lines, line);) {
            // The v2 entry has hierarchy number 0 and no controller names, so the path starts
            // after these three characters.
            if (line.starts_with("0::")) {
                path = line.substr(3);
            }
        }
    }
    if (path.empty()) {
        return {};
    }
    std::istringstream lines(ReadSmallFile("/proc/self/mountinfo"));
    for (std::string line; std::getline(lines, line);) {
        // "id parent major:minor root mountpoint options ... - fstype source superoptions"
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos || !line.substr(dash + 3).starts_with("cgroup2 ")) {
            continue;
        }
        std::istringstream fields(line.substr(0, dash));
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        if (mountPoint.find('\\') != std::string::npos) {
            continue; // an escaped name: not the usual place, not worth unescaping
        }
        // The mount may show only a subtree. With path /a/b, root /a and mount point /m, the
        // folder is /m/b; a path outside the root cannot be reached through this mount.
        std::string inside = path;
        if (root != "/") {
            if (!inside.starts_with(root + '/') && inside != root) {
                continue;
            }
            inside = inside.substr(root.size());
        }
        return {mountPoint + inside, mountPoint};
    }
    return {};
}

} // namespace

// Rounds a quota up to whole CPUs: "150000 100000" gives 2, "50000 100000" gives 1. "max", a zero
// or unreadable text gives 0. A missing period counts as 100000.
unsigned CpuMaxLimit(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    const std::size_t space = text.find(' ');
    const std::string_view quotaText = text.substr(0, space);
    std::uint64_t period = 100000;
    if (space != std::string_view::npos && !ParseNumber(text.substr(space + 1), period)) {
        return 0;
    }
    std::uint64_t quota = 0;
    if (quotaText == "max" || !ParseNumber(quotaText, quota) || quota == 0 || period == 0) {
        return 0;
    }
    const std::uint64_t cpus = quota / period + (quota % period != 0 ? 1 : 0);
    return static_cast<unsigned>(std::clamp<std::uint64_t>(cpus, 1, 1U << 20));
}

// A parent's quota also binds its children, so the smallest non-zero limit on the way up wins.
unsigned CgroupCpuLimit(const std::string& cgroupFolder, const std::string& hierarchyRoot) {
    unsigned limit = 0;
    std::string folder = cgroupFolder;
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::string root = hierarchyRoot;
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    while (true) {
        const unsigned here = CpuMaxLimit(ReadSmallFile(folder + "/cpu.max"));
        if (here != 0 && (limit == 0 || here < limit)) {
            limit = here;
        }
        // Stops once the root's own file has been read, or at once after the first file when the
        // folder lies outside the root.
        if (folder.size() <= root.size() || !folder.starts_with(root)) {
            break;
        }
        const std::size_t slash = folder.rfind('/');
        if (slash == std::string::npos || slash < root.size()) {
            break;
        }
        folder.resize(std::max<std::size_t>(slash, 1));
    }
    return limit;
}

unsigned UsableCpus() {
    unsigned cpus = AffinityCpus();
    const auto [folder, root] = OwnCgroupFolder();
    if (!folder.empty()) {
        const unsigned quota = CgroupCpuLimit(folder, root);
        if (quota != 0) {
            cpus = std::min(cpus, quota);
        }
    }
    return std::max(1U, cpus);
}
