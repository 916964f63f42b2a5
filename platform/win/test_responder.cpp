#include "platform/win/test_responder.h"

TestBoxResponder::TestBoxResponder() : previous_(SetMessageBoxResponder(this)) {}

TestBoxResponder::~TestBoxResponder() {
    SetMessageBoxResponder(previous_);
}

void TestBoxResponder::Script(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers);
}

int TestBoxResponder::Answer(const MessageBoxRequest& box) {
    boxes_.push_back(box);
    if (answers_.empty())
        return DefaultButton(box.type);
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}
