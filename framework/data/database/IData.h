#pragma once

namespace TarnFramework::GameDatabase {

// What the record store keeps: one record per class. A record class names itself for the
// store with `static constexpr std::string_view ClassName`, its short name, from which the
// file's name is made.
class IData {
public:
    virtual ~IData() = default;
};

}  // namespace TarnFramework::GameDatabase
