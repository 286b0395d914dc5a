#pragma once

#include <deque>
#include <functional>

// Tasks posted to a message loop of the backend's own. Each turn runs the tasks that were waiting
// when it began; a task posted meanwhile waits for the next turn, so that a task which posts
// itself again cannot keep a turn from ending.
class TaskQueue {
public:
    void Push(std::function<void()> task) { tasks_.push_back(std::move(task)); }
    bool Empty() const { return tasks_.empty(); }
    void RunWaiting();

private:
    std::deque<std::function<void()>> tasks_;
};
