/*
 * Hands the command line to ProgramMain and returns its exit code.
 */
#include "programmain.h"

int main(int argc, char** argv) {
    return marivo::ui::ProgramMain(argc, argv);
}
