// SPDX-License-Identifier: GPL-3.0-or-later
// A long step on a thread of its own, its window alive meanwhile.
#include "widgets/ResponsiveWait.h"

#include <atomic>
#include <exception>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <system_error>
#include <thread>

namespace {

std::atomic<int> g_running{0};

} // namespace

void RunWhileResponsive(const std::function<void()>& work) {
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    if (!QCoreApplication::instance() || !dispatcher) {
        work();
        return;
    }
    struct Running {
        Running() { g_running.fetch_add(1); }
        ~Running() { g_running.fetch_sub(1); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;

    std::atomic<bool> done{false};
    std::exception_ptr error;
    std::thread worker;
    try {
        worker = std::thread([&] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            done.store(true, std::memory_order_release);
            dispatcher->wakeUp(); // thread-safe; a wake before the wait is kept
        });
    } catch (const std::system_error&) {
        work(); // no thread to spare: the work runs here, the window waiting for it
        return;
    }
    // The thread is joined on every way out, also when an event handler throws.
    struct Join {
        std::thread& thread;
        ~Join() {
            if (thread.joinable())
                thread.join();
        }
    } join{worker};
    while (!done.load(std::memory_order_acquire)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    worker.join();
    if (error)
        std::rethrow_exception(error);
}

int ResponsiveWaitsRunning() {
    return g_running.load();
}
