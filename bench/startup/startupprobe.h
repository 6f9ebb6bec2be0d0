#pragma once

// Built into the start-up benchmark's copies of the programs only: ends the process once the
// first paint has finished and prints how long that took since the launcher started it.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace marivo::bench {

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs when the whole paint pass (every widget of the window) is done.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
                const char* t0 = std::getenv("MARIVO_PROBE_T0");
                std::printf("%lld\n", ns - (t0 ? std::atoll(t0) : ns));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

inline void ExitOnFirstPaint() {
    qApp->installEventFilter(new FirstPaintProbe);
}

} // namespace marivo::bench
