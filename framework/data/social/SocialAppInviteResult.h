#pragma once

#include "framework/data/social/BaseSocialResult.h"

namespace TarnFramework::Social::Callbacks {

// The answer to an invitation, which carries nothing of its own.
class SocialAppInviteResult final : public BaseSocialResult {
public:
    using BaseSocialResult::BaseSocialResult;
};

}  // namespace TarnFramework::Social::Callbacks
