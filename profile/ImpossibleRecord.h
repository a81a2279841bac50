#pragma once

#include <stdexcept>
#include <string>

// Raised for a save record that decodes but holds a value this game never writes (a negative
// balance or counter, a day it cannot read): such a record is damage, kept aside like a file
// that does not decode.
class ImpossibleRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
