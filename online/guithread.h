#pragma once
// Transfers run on worker threads; messages, questions, profile values and the
// application's database paths belong to the user-interface thread. This runs
// a piece of work there and waits for it.

#include <functional>

namespace online {

// Runs `work` on the application's thread and returns when it is done; runs it
// at once when called there (or when there is no application object). The work
// waits for the application's event loop, or for ServeGuiThreadWork. When the
// application drops the request unserved (it is going away), the call returns
// without running `work`.
void OnGuiThread(const std::function<void()>& work);

// On the application's thread: runs the work that worker threads are waiting
// for, and nothing else. For a window that waits for its worker while it is
// being destroyed, where running the event loop would reach the half-destroyed
// window.
void ServeGuiThreadWork();

}  // namespace online
