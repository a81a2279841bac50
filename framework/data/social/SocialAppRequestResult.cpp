/*
 * Fills either the request's fields or the error's fields from the service's dictionary, depending
 * on success.
 */
#include "framework/data/social/SocialAppRequestResult.h"

#include <nlohmann/json.hpp>

#include "framework/data/social/SocialResultFields.h"

namespace TarnFramework::Social::Callbacks {

SocialAppRequestResult::SocialAppRequestResult(bool isSuccess, std::string message,
                                               const nlohmann::json& dictionary)
    : BaseSocialResult(isSuccess, std::move(message)) {
    // The other branch's fields keep their defaults, so a code of 0 may also mean that none was
    // sent or that it was unreadable.
    if (isSuccess) {
        SocialResultFields::Read(dictionary, "requestid", _requestId);
        SocialResultFields::Read(dictionary, "friendids", _requestedIds);
    } else {
        SocialResultFields::Read(dictionary, "errorcode", _messageCode);
        SocialResultFields::Read(dictionary, "errormessage", _messageError);
    }
}

}  // namespace TarnFramework::Social::Callbacks
