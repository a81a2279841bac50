#pragma once

#include <stdexcept>

namespace TarnFramework::GameDatabase::Exception {

// A record that could not be turned into a file's bytes.
class WriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TarnFramework::GameDatabase::Exception
