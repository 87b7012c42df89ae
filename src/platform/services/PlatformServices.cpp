/*
 * Builds the platform's services and hands them to core's registry, then replaces the URI opener
 * for headless runs. The logger goes in first because the table's load errors are written through
 * it. A failed table load changes only the return value; the steps after it still run.
 */
#include "platform/services/PlatformServices.h"

#include <memory>
#include <vector>

#include "core/services/AssetPaths.h"
#include "core/services/FolderResourceLoader.h"
#include "core/services/Services.h"
#include "platform/services/SdlLog.h"
#include "platform/services/SystemLocale.h"
#include "platform/services/TsvLocalization.h"
#include "platform/services/Uri.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebFileExchange.h"
#endif

bool PlatformServices::Install(const Options& options) {
    const std::string assets = options.assetDir.empty() ? AssetPaths::Directory() : options.assetDir;
    Services::SetLogger(std::make_shared<SdlLog>());
    Services::SetCulture(std::make_shared<DeviceCulture>());
    Services::SetResources(std::make_shared<FolderResourceLoader>(assets + "/resources"));

    auto texts = std::make_shared<TsvLocalization>();
    std::vector<std::string> errors;
    bool ok = texts->LoadFile(assets + "/localization.tsv", errors);
    for (const std::string& e : errors) Services::Logger().Error(e);
    // Installed even after a failed load; Text then answers an unknown key with the key itself.
    Services::SetTexts(texts);

#ifdef __EMSCRIPTEN__
    // The page's downloads and file picker carry the player's files.
    FileExchange::Install(std::make_shared<WebFileExchange>());
#endif
    if (options.headless) {
        Uri::SetOpener([](const std::string& uri) {
            Services::Logger().Info("Headless run, not opening " + uri);
            // True counts as opened, though nothing is launched.
            return true;
        });
    }
    return ok;
}
