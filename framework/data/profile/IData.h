#pragma once

namespace Zelvane::App::Core::Data {

// Marks what the records of the profile store hold.
class IData {
public:
    virtual ~IData() = default;
};

}  // namespace Zelvane::App::Core::Data
