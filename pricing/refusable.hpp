// What a price procedure answers: the price of what it offers, or the result code of a refusal.
#pragma once

#include <optional>
#include <utility>

#include "frame/result_codes.hpp"

namespace quendo {

/// A request that has no answer but its code, such as CODE_COMBINATION_NOT_AVAILABLE for what is not built.
struct Refusal {
    ResultCode code;
};

/// Either an answer or the code that refuses one. A refusal carries nothing else: the host gets its code alone.
template <class Answer>
class Refusable {
public:
    Refusable(Answer answer) : answer_(std::move(answer)) {}
    Refusable(Refusal refusal) : refusal_(refusal.code) {}

    bool isRefused() const { return !answer_.has_value(); }
    ResultCode refusalCode() const { return refusal_; }  // CODE_OK for an answer

    const Answer& operator*() const { return *answer_; }
    Answer& operator*() { return *answer_; }
    const Answer* operator->() const { return &*answer_; }
    Answer* operator->() { return &*answer_; }

private:
    std::optional<Answer> answer_;
    ResultCode refusal_ = CODE_OK;
};

}  // namespace quendo
