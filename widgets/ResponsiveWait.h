// SPDX-License-Identifier: GPL-3.0-or-later
// A long step that keeps its window alive: the work runs on a thread of its own while this
// thread goes on painting and answering the desktop, but takes no user input.
#pragma once

#include <functional>

// Runs `work` on a thread of its own and returns when it has ended, passing on its
// exception. Meanwhile this thread handles every event but the user's input (painting,
// the desktop's pings, the accessibility bus, queued calls); the input waits in its queue
// until the work is done, as it would while this thread did the work itself. Quitting the
// application meanwhile does not end the wait: the work always ends first. Without an
// event loop on this thread, or without a thread to spare, the work runs here.
//
// `work` must not touch what this thread's event handlers touch; what it wrote is safe to
// read here once this returns.
void RunWhileResponsive(const std::function<void()>& work);

// For tests only: the number of RunWhileResponsive calls in progress on any thread.
int ResponsiveWaitsRunning();
