/*
 * Reads a whole text file from one folder, once its name is known to hold no separator or dot that
 * could lead elsewhere.
 */
#include "core/services/FolderResourceLoader.h"

#include <fstream>
#include <sstream>

namespace {
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char ch : name) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                  ch == '-';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

std::optional<std::string> FolderResourceLoader::LoadText(const std::string& name) const {
    if (!IsPlainName(name)) return std::nullopt;
    std::ifstream in(folder + "/" + name + ".txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets only the fail bit of out, so the result is an empty text, not nullopt.
    out << in.rdbuf();
    return out.str();
}
