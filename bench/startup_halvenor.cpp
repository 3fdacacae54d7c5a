// Halvenor's own start-up, ended right after the main window's first paint.
#include "app/startup.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    return startup::runProgram(argc, argv, &bench::quitAfterFirstPaint);
}
