#pragma once

namespace Zelvane::App::Core::Data {

// Marks a record field that the record's own ToJson leaves out (a cache, a derived value):
//
//     [[no_unique_address]] DontSaveAttribute _dontSave; std::int64_t _lastShown = 0;
//
// It does nothing itself; it tells a reader of the record why the field is not in its file.
struct DontSaveAttribute {};

}  // namespace Zelvane::App::Core::Data
