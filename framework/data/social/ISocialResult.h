#pragma once

#include <string>

namespace TarnFramework::Social::Callbacks {

// What every answer of a social service says: whether it worked, and a line about it.
class ISocialResult {
public:
    virtual ~ISocialResult() = default;
    virtual bool IsSuccess() const = 0;
    virtual const std::string& Message() const = 0;
    virtual bool IsCancelled() const = 0;
    virtual void SetCancelled(bool cancelled) = 0;
};

}  // namespace TarnFramework::Social::Callbacks
