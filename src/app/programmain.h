#pragma once

namespace marivo::ui {

// The whole program `marivo`: the application, the seven windows, the event loop; returns the
// exit status. `started`, where given, runs once the main window exists and before the event
// loop, for tools that watch the program start (the start-up benchmark ends it after the
// first paint).
int ProgramMain(int argc, char** argv, void (*started)() = nullptr);

} // namespace marivo::ui
