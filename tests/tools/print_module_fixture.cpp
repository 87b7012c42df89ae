// Sheet printer modules that the tool must refuse: one built for another
// interface version (ZEMRA_FIXTURE_VERSION), one of the right version that
// lacks the writing entry point (ZEMRA_FIXTURE_NO_WRITE).
#include "tools/PrintModule.h"

extern "C" {

__attribute__((visibility("default"))) int ZemraPrintInterface() { return ZEMRA_FIXTURE_VERSION; }

#ifndef ZEMRA_FIXTURE_NO_WRITE
__attribute__((visibility("default"))) int ZemraPrintWrite(const ZemraPrint::Document*, char*, std::size_t) {
    return 0;
}
#endif

__attribute__((visibility("default"))) void ZemraPrintReleaseFontCaches() {}
}
