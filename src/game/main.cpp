// zemra: the game. See GameApp for the start-up and Engine::AppOptions for
// the command line.
#include "game/GameApp.h"

int main(int argc, char** argv) { return GameApp::Main(argc, argv); }
