#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Store {

// Opens the application's page in the phone platform's store. On the desktop the link goes
// to the system's opener (the desktop decides what handles the store's scheme) and is logged;
// without a window (headless runs, tests) it is only logged.
class StoreLinkOpener {
public:
    // Receives a link that is ready to open; true when it was handed over.
    using Opener = std::function<bool(const std::string& link)>;

    // "market://details?id=<applicationId>"; empty when the identifier is not a package name
    // (letters, digits, '_' and '.', starting with a letter), so that nothing from outside
    // ever reaches the opener unchecked.
    static std::string DetailsLink(std::string_view applicationId);

    // Opens the store page of `applicationId`; false (logged) when the identifier is not a
    // package name or the opener refused the link.
    static bool OpenStorePage(std::string_view applicationId);

    // Replaces the opener (tests record the links); an empty one restores the system's.
    static void SetOpener(Opener opener);
};

}  // namespace Platform::Store
