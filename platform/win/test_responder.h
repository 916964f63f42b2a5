// A message-box responder for tests: it records every box and answers with
// the results it was given, in order; when they run out, a box takes its
// default button. It is installed while it lives.
#pragma once

#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/win/message_box.h"

class TestBoxResponder : public MessageBoxResponder {
public:
    TestBoxResponder();
    ~TestBoxResponder() override;
    TestBoxResponder(const TestBoxResponder&) = delete;
    TestBoxResponder& operator=(const TestBoxResponder&) = delete;

    // Queues the results of the next boxes.
    void Script(std::initializer_list<int> answers);
    const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }

    int Answer(const MessageBoxRequest& box) override;

private:
    MessageBoxResponder* previous_;
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> boxes_;
};
