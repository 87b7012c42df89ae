// zemra-puzzle: command-line access to the puzzle model. The commands
// register themselves (CommandRegistry.h), which also parses the line.
#include "CommandRegistry.h"

int main(int argc, char** argv) {
    return ZemraTool::CommandRegistry::Instance().Main(argc, argv, "zemra-puzzle");
}
