#pragma once

#include <string>

#include "framework/data/social/ISocialResult.h"

namespace TarnFramework::Social::Callbacks {

// An answer with nothing beyond success and message; the base of the other answers.
class BaseSocialResult : public ISocialResult {
public:
    BaseSocialResult(bool isSuccess, std::string message)
        : _isSuccess(isSuccess), _message(std::move(message)) {}

    bool IsSuccess() const override { return _isSuccess; }
    const std::string& Message() const override { return _message; }
    bool IsCancelled() const override { return _isCancelled; }
    void SetCancelled(bool cancelled) override { _isCancelled = cancelled; }

private:
    bool _isSuccess;
    std::string _message;
    bool _isCancelled = false;
};

}  // namespace TarnFramework::Social::Callbacks
