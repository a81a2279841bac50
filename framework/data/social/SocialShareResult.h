#pragma once

#include <string>

#include "framework/data/social/BaseSocialResult.h"

namespace TarnFramework::Social::Callbacks {

// The answer to a post: the service's identifier of it.
class SocialShareResult final : public BaseSocialResult {
public:
    SocialShareResult(bool isSuccess, std::string message, std::string postId)
        : BaseSocialResult(isSuccess, std::move(message)), _postId(std::move(postId)) {}

    const std::string& PostId() const { return _postId; }

private:
    std::string _postId;
};

}  // namespace TarnFramework::Social::Callbacks
