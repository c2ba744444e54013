// Stands in for the user at every message box of a test.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/boxes.h"

namespace zk::test {

class BoxRecorder {
public:
    // The answers are given in turn; after them, each box gets its safe answer.
    BoxRecorder(std::initializer_list<Button> answers = {}) : answers_(answers) {}

    void WillAnswer(Button answer) { answers_.push_back(answer); }

    const std::vector<BoxRequest>& Boxes() const { return boxes_; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const BoxRequest& box : boxes_) texts.push_back(box.text);
        return texts;
    }

private:
    Button Record(const BoxRequest& box) {
        boxes_.push_back(box);
        if (answers_.empty()) return SafeAnswer(box.buttons);
        const Button answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::deque<Button> answers_;
    std::vector<BoxRequest> boxes_;
    ScopedBoxPresenter presenter_{[this](const BoxRequest& box) { return Record(box); }};
};

}  // namespace zk::test
