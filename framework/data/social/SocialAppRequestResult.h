#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/data/social/BaseSocialResult.h"

namespace TarnFramework::Social::Callbacks {

// The answer to a request sent to friends. On success the dictionary gives "requestid" and
// "friendids" (a list of text); on failure "errorcode" (a 32-bit number) and "errormessage".
class SocialAppRequestResult final : public BaseSocialResult {
public:
    // `dictionary` is a JSON object, or null when the service sent none.
    SocialAppRequestResult(bool isSuccess, std::string message, const nlohmann::json& dictionary);

    const std::string& RequestId() const { return _requestId; }
    const std::vector<std::string>& RequestedIds() const { return _requestedIds; }
    std::int32_t MessageCode() const { return _messageCode; }
    const std::string& MessageError() const { return _messageError; }

private:
    std::string _requestId;
    std::vector<std::string> _requestedIds;
    std::int32_t _messageCode = 0;
    std::string _messageError;
};

}  // namespace TarnFramework::Social::Callbacks
