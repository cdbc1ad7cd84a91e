#pragma once
// Transfers run on worker threads; messages, questions, profile values and the
// application's database paths belong to the user-interface thread. This runs
// a piece of work there and waits for it.

#include <functional>

namespace online {

// Runs `work` on the application's thread and returns when it is done; runs it
// at once when called there (or when there is no application object).
void OnGuiThread(const std::function<void()>& work);

}  // namespace online
