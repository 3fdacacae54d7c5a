#include "app/startup.h"

int main(int argc, char* argv[]) {
    return startup::runProgram(argc, argv);
}
