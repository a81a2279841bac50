#pragma once

#include <filesystem>

#include "engine/storage/DataFolder.h"

namespace Engine {

// A data folder on disk. The folder (and its parents, and a name's sub-folders) are created by
// the first write into them.
class FileDataFolder final : public DataFolder {
public:
    explicit FileDataFolder(std::filesystem::path root);

    std::string Path() const override;
    ReadStatus Read(std::string_view name, std::vector<std::uint8_t>& out, std::string& error) const override;
    // Writes "<name>.tmp", fsyncs it, hard-links (in the browser: copies) the old file as
    // "<name>.bak", renames the new file over the old one and fsyncs the folder: at every moment
    // the name holds either the old or the new complete content.
    bool Write(std::string_view name, std::span<const std::uint8_t> data, std::string& error) override;
    bool HoldsNonFile(std::string_view name) const override;
    std::string SetAside(std::string_view name, std::string& error) override;
    // Regular files only: a link is not a file the folder wrote.
    std::vector<std::string> List(std::string_view folder, std::string& error) const override;
    bool Remove(std::string_view name, std::string& error) override;

    // Why no save could be written here now (the folder, or the nearest of its parents that
    // exists, is not a folder or takes no writes); empty when saves can go ahead. Changes nothing.
    std::string SaveProblem() const;
    // The backups and temporaries ("<name>.bak", "<name>.tmp") that are not regular files: a
    // start sets them aside.
    std::vector<std::string> NonFileSideEntries() const;

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path FilePath(std::string_view name) const;

    std::filesystem::path _root;
};

}  // namespace Engine
