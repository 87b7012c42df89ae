#pragma once

#include <string>

#include "core/services/ResourceLoader.h"

// Resources from a folder: the resource "name" is the file name.txt there.
// Names holding anything but letters, digits, '_' and '-' are refused.
class FolderResourceLoader : public ResourceLoader {
public:
    explicit FolderResourceLoader(std::string folder) : folder(std::move(folder)) {}
    std::optional<std::string> LoadText(const std::string& name) const override;
    const std::string& Folder() const { return folder; }

private:
    std::string folder;
};
