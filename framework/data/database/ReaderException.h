#pragma once

#include <stdexcept>

namespace TarnFramework::GameDatabase::Exception {

// A record file that holds no record of the class asked for.
class ReaderException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TarnFramework::GameDatabase::Exception
