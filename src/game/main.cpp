// zemra: the game. See GameApp for the start-up and Engine::AppOptions for
// the command line.
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "game/GameApp.h"
#include "platform/engine/Application.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Blocks of 256 KiB and more (frames, text and level pictures, OpenGL's
    // copies of textures) are mapped and given back when freed. glibc's
    // default raises that bound as such blocks are freed, and then keeps
    // them in a heap that grows with the holes between them: with OpenGL,
    // resident memory grew by some 900 KiB over 500 scene changes while
    // the memory in use stayed the same.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    Engine::Application::SetEndsProcess(true);
    const int code = GameApp::Main(argc, argv);
    // What the run keeps is stored and closed by now (the store, the folder
    // lock) and the log is written; what is left is memory, the display
    // connection and the libraries' exit handlers (Mesa's OpenGL alone
    // takes some 10 ms), all of which the system ends at once.
    std::fflush(nullptr);
    std::_Exit(code);
}
