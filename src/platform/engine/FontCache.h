#pragma once

#include <map>
#include <string>
#include <vector>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Opened fonts by name and pixel size. Names are file names without
// ".ttf" ("DejaVuSans", "DejaVuSans-Bold", ...), looked up in the folder
// named by the environment variable ZEMRA_FONT_DIR, then in the font
// folder found at build time and then in the usual system folders.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when the font cannot be opened (logged once per name).
    TTF_Font* Get(const std::string& name, int pixels);

    // The file of a font name, or empty when none is found: in
    // $ZEMRA_FONT_DIR, the build's font folder, then the system folders. A
    // missing condensed face ("DejaVuSansCondensed-Bold") falls back to the
    // family's plain face ("DejaVuSans-Bold").
    static std::string PathFor(const std::string& name);
    static std::string PathFor(const std::string& name, const std::vector<std::string>& folders);

private:
    static std::vector<std::string> Folders();

    // The bytes of a font file, read once for all its sizes (nullptr when
    // it cannot be read); FreeType reads each size's tables from them
    // rather than through hundreds of seeks and reads of the file.
    const std::vector<char>* FileBytes(const std::string& path);

    std::map<std::string, std::vector<char>> files;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, bool> reported;
};

} // namespace Engine
