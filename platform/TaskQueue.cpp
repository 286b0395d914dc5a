#include "platform/TaskQueue.h"

void TaskQueue::RunWaiting() {
    // A task may run a nested message loop that takes tasks from the front too.
    for (std::size_t waiting = tasks_.size(); waiting > 0 && !tasks_.empty(); --waiting) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
}
