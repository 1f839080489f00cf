// SPDX-License-Identifier: GPL-3.0-or-later
// How many CPUs the process may keep busy: not those the machine has, but those its
// affinity mask names, and no more than its cgroup's CPU quota pays for.
#pragma once

#include <string>
#include <string_view>

// The CPUs the calling thread may run on (sched_getaffinity), fewer when the CPU quota of
// its cgroup or of one above it (cgroup v2, cpu.max) allows less, the quota rounded up; at
// least 1.
unsigned UsableCpus();

// The CPUs a cgroup v2 "cpu.max" text ("QUOTA PERIOD", or "max PERIOD" for no limit; the
// period 100000 when it is left out) allows: QUOTA / PERIOD rounded up, at least 1; 0 when
// it sets no limit or is not such a text.
unsigned CpuMaxLimit(std::string_view text);

// The tightest cpu.max limit on `cgroupFolder` and every folder above it up to and
// including `hierarchyRoot` (a folder of a cgroup v2 hierarchy and its mount point); 0 when
// none sets one.
unsigned CgroupCpuLimit(const std::string& cgroupFolder, const std::string& hierarchyRoot);
