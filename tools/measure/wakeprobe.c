/* wakeprobe: how late this machine wakes a program that sleeps to a deadline 60 times a second.
 *
 * A game without vsync sleeps to each frame's deadline, so the gaps between its frames can be no
 * steadier than the machine's wake-ups: on a virtual machine whose idle processor is handed back to
 * the host, a wake-up can come milliseconds late. Each turn does a little work, as a frame does.
 *
 *   wakeprobe [SECONDS]       (default 5)
 *
 * Output: key=value lines on stdout.
 *   wake_p50_ms  median lateness of a wake-up
 *   wake_p99_ms  99th percentile of the lateness
 *   wake_max_ms  the latest wake-up
 */
#define _GNU_SOURCE
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? atof(argv[1]) : 5;
    const int turns = (int)(seconds * 60);
    if (turns < 1) {
        fprintf(stderr, "usage: wakeprobe [SECONDS]\n");
        return 2;
    }
    double* late = malloc(sizeof(double) * (size_t)turns);
    if (!late) return 1;
    double deadline = now();
    for (int i = 0; i < turns; ++i) {
        deadline += 1.0 / 60;
        struct timespec t;
        t.tv_sec = (time_t)deadline;
        t.tv_nsec = (long)((deadline - (double)t.tv_sec) * 1e9);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL) == EINTR) {
        }
        late[i] = (now() - deadline) * 1000;
        /* About half a millisecond of work, as a frame of the game takes. */
        volatile double sum = 0;
        for (int k = 0; k < 200000; ++k)
            sum += k;
    }
    qsort(late, (size_t)turns, sizeof(double), by_value);
    printf("wake_p50_ms=%.2f\nwake_p99_ms=%.2f\nwake_max_ms=%.2f\n", late[turns / 2], late[turns * 99 / 100],
           late[turns - 1]);
    free(late);
    return 0;
}
