/*
 * Passes the command line to RunProgram and returns its result.
 */
#include "Startup.h"

int main(int argc, char** argv)
{
    return pelm::RunProgram(argc, argv);
}
