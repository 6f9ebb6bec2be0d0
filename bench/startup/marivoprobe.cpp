// The program as it starts, ending once its first paint has finished.
#include "startupprobe.h"

#include "app/programmain.h"

int main(int argc, char** argv) {
    return marivo::ui::ProgramMain(argc, argv, marivo::bench::ExitOnFirstPaint);
}
