/* xwatch: black-box window measurements on an X display (meant for Xvfb).
 *
 * Starts a program, polls the root window every 20 ms until the picture is not blank and has stopped
 * changing, then (after a warm-up) counts the pictures the program puts on screen and reads its
 * resident memory and CPU time from /proc. A picture is counted when it reaches the X server: the
 * DAMAGE extension reports every drawing request on the screen, and the requests of one present
 * (one or many rectangles, sent back to back) count as one frame. The same method applies to any
 * program, so two programs are counted the same way, and no frame is missed between two samples.
 * With --fire the program is played from the keyboard through XTEST: every --fire-every seconds the
 * aim key (alternately left and right) is held briefly, then the fire key is pressed.
 *
 * Output: key=value lines on stdout.
 *   first_ms     time from the fork to the first poll that is not blank
 *   settled_ms   time from the fork to the first poll of the final, settled picture
 *   rss_kb       VmRSS at the start of the sampling window
 *   seen_frames  frames put on screen during the sampling window
 *   seen_fps     seen_frames per second
 *   seen_p99_ms  99th percentile of the gaps between frames
 *   cpu_ms       CPU (user+system, all threads) used during the sampling window
 *   cpu_per_s    cpu_ms per second of wall time
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <sys/select.h>
#include <errno.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_s(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void sleep_until(double t) {
    double d = t - now_s();
    if (d <= 0) return;
    struct timespec s = {(time_t)d, (long)((d - (double)(time_t)d) * 1e9)};
    nanosleep(&s, NULL);
}

typedef struct {
    Display* dpy;
    Window root;
    int w, h;
    XImage* img;
    XShmSegmentInfo shm;
} Grabber;

static int grabber_open(Grabber* g) {
    g->dpy = XOpenDisplay(NULL);
    if (!g->dpy) return 0;
    int scr = DefaultScreen(g->dpy);
    g->root = RootWindow(g->dpy, scr);
    g->w = DisplayWidth(g->dpy, scr);
    g->h = DisplayHeight(g->dpy, scr);
    if (!XShmQueryExtension(g->dpy)) return 0;
    g->img = XShmCreateImage(g->dpy, DefaultVisual(g->dpy, scr), DefaultDepth(g->dpy, scr), ZPixmap, NULL,
                             &g->shm, g->w, g->h);
    if (!g->img || g->img->bits_per_pixel != 32) return 0;
    g->shm.shmid = shmget(IPC_PRIVATE, (size_t)g->img->bytes_per_line * g->h, IPC_CREAT | 0600);
    if (g->shm.shmid < 0) return 0;
    g->shm.shmaddr = g->img->data = shmat(g->shm.shmid, NULL, 0);
    g->shm.readOnly = False;
    XShmAttach(g->dpy, &g->shm);
    XSync(g->dpy, False);
    shmctl(g->shm.shmid, IPC_RMID, NULL);
    return 1;
}

/* Copies the current root picture into dst (w*h 32-bit pixels). */
static void grab(Grabber* g, uint32_t* dst) {
    XShmGetImage(g->dpy, g->root, g->img, 0, 0, AllPlanes);
    for (int y = 0; y < g->h; ++y)
        memcpy(dst + (size_t)y * g->w, g->img->data + (size_t)y * g->img->bytes_per_line, (size_t)g->w * 4);
}

static size_t count_diff(const uint32_t* a, const uint32_t* b, size_t n) {
    size_t d = 0;
    for (size_t i = 0; i < n; ++i) d += ((a[i] ^ b[i]) & 0xffffff) != 0;
    return d;
}

/* A picture is blank until enough of the screen differs from the empty root and the changed part
 * holds more than a couple of flat colours (a freshly mapped window is one flat fill). */
static int is_drawn(const uint32_t* pic, const uint32_t* empty, size_t n, size_t* drawn) {
    uint32_t colours[64];
    int ncol = 0;
    size_t changed = 0;
    for (size_t i = 0; i < n; ++i) {
        if (((pic[i] ^ empty[i]) & 0xffffff) == 0) continue;
        ++changed;
        if (ncol < 64 && i % 7 == 0) {
            uint32_t c = pic[i] & 0xffffff;
            int seen = 0;
            for (int k = 0; k < ncol && !seen; ++k) seen = colours[k] == c;
            if (!seen) colours[ncol++] = c;
        }
    }
    *drawn = changed;
    return changed > n / 50 && ncol >= 32;
}

static void save_ppm(const char* path, const uint32_t* pic, int w, int h) {
    FILE* f = fopen(path, "wb");
    if (!f) return;
    fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        unsigned char rgb[3] = {(unsigned char)(pic[i] >> 16), (unsigned char)(pic[i] >> 8),
                                (unsigned char)pic[i]};
        fwrite(rgb, 1, 3, f);
    }
    fclose(f);
}

static long rss_kb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kb = strtol(line + 6, NULL, 10);
    fclose(f);
    return kb;
}

/* utime+stime of every thread of the process, in seconds. */
static double cpu_s(pid_t pid) {
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    char* p = strrchr(buf, ')');
    if (!p) return -1;
    unsigned long ut = 0, st = 0;
    /* after ") " come state(3) ... utime(14) stime(15) */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) != 2) return -1;
    return (double)(ut + st) / (double)sysconf(_SC_CLK_TCK);
}

static int cmp_double(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Plays the program from the keyboard through XTEST: each round holds an aim key for a moment (left
 * and right by turns), then presses the fire key. Without a fire key it does nothing. */
typedef struct {
    Display* dpy;
    KeyCode fire, aim[2];
    double every, next;
    int round, holding; /* holding: 0 nothing, 1 the aim key, 2 the fire key */
} Player;

static KeyCode keycode(Display* dpy, const char* name) {
    KeySym sym = XStringToKeysym(name);
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (!code) fprintf(stderr, "xwatch: no key named %s\n", name);
    return code;
}

/* Keys go to the focused window: the largest window on the screen, which is the program's. */
static void focus_program_window(Display* dpy) {
    Window root = DefaultRootWindow(dpy), parent, *children = NULL, best = None;
    unsigned int count = 0;
    long best_area = 0;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return;
    for (unsigned int k = 0; k < count; ++k) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, children[k], &a) || a.map_state != IsViewable || a.class != InputOutput)
            continue;
        long area = (long)a.width * a.height;
        if (area > best_area) best_area = area, best = children[k];
    }
    if (children) XFree(children);
    if (best != None) XSetInputFocus(dpy, best, RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);
}

static int player_open(Player* p, Display* dpy, const char* fire, const char* left, const char* right,
                       double every) {
    memset(p, 0, sizeof *p);
    p->dpy = dpy;
    p->next = 1e300;
    if (!fire) return 1;
    int event, error, major, minor;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        fprintf(stderr, "xwatch: --fire needs the XTEST extension\n");
        return 0;
    }
    p->fire = keycode(dpy, fire);
    p->aim[0] = keycode(dpy, left);
    p->aim[1] = keycode(dpy, right);
    if (!p->fire || !p->aim[0] || !p->aim[1]) return 0;
    p->every = every > 0.3 ? every : 0.3;
    focus_program_window(dpy);
    p->next = now_s();
    return 1;
}

static double player_next(const Player* p) { return p->next; }

/* Does what is due now. Keys are held for a few frames: a game that reads the keyboard's state once
 * a frame would miss a press and release sent together. */
static void player_step(Player* p) {
    if (!p->fire || now_s() < p->next) return;
    KeyCode aim = p->aim[p->round % 2];
    switch (p->holding) {
        case 0:
            XTestFakeKeyEvent(p->dpy, aim, True, CurrentTime);
            p->next += 0.12;
            break;
        case 1:
            XTestFakeKeyEvent(p->dpy, aim, False, CurrentTime);
            XTestFakeKeyEvent(p->dpy, p->fire, True, CurrentTime);
            p->next += 0.06;
            break;
        default:
            XTestFakeKeyEvent(p->dpy, p->fire, False, CurrentTime);
            ++p->round;
            p->next += p->every - 0.18;
            break;
    }
    p->holding = (p->holding + 1) % 3;
    XFlush(p->dpy);
}

static void player_run_until(Player* p, double t) {
    while (p->fire && p->next < t) {
        sleep_until(p->next);
        player_step(p);
    }
    sleep_until(t);
}

static void player_close(Player* p) {
    if (p->fire && p->holding == 1) XTestFakeKeyEvent(p->dpy, p->aim[p->round % 2], False, CurrentTime);
    if (p->fire && p->holding == 2) XTestFakeKeyEvent(p->dpy, p->fire, False, CurrentTime);
    XSync(p->dpy, False);
}

static void usage(void) {
    fprintf(stderr,
            "usage: xwatch [--settle MS] [--still PERCENT] [--timeout S] [--warm S] [--sample S] [--picture FILE.ppm]\n"
            "              [--last-picture FILE.ppm]\n"
            "              [--wait-exit S] [--after-start SHELL-COMMAND]\n"
            "              [--fire KEYSYM [--fire-every S] [--aim-left KEYSYM] [--aim-right KEYSYM]] -- PROGRAM ARGS...\n");
    exit(2);
}

int main(int argc, char** argv) {
    double settle = 0.3, timeout = 30, warm = 5, sample = 5, wait_exit = 0, still_pct = 5;
    const char* picture = NULL;
    const char* last_picture = NULL;
    const char* after_start = NULL;
    const char* fire = NULL;
    const char* aim_left = "Left";
    const char* aim_right = "Right";
    double fire_every = 1.0;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 >= argc) usage();
        if (strcmp(argv[i], "--settle") == 0) settle = atof(argv[++i]) / 1000;
        else if (strcmp(argv[i], "--timeout") == 0) timeout = atof(argv[++i]);
        else if (strcmp(argv[i], "--warm") == 0) warm = atof(argv[++i]);
        else if (strcmp(argv[i], "--sample") == 0) sample = atof(argv[++i]);
        else if (strcmp(argv[i], "--still") == 0) still_pct = atof(argv[++i]);
        else if (strcmp(argv[i], "--wait-exit") == 0) wait_exit = atof(argv[++i]);
        else if (strcmp(argv[i], "--picture") == 0) picture = argv[++i];
        else if (strcmp(argv[i], "--last-picture") == 0) last_picture = argv[++i];
        else if (strcmp(argv[i], "--after-start") == 0) after_start = argv[++i];
        else if (strcmp(argv[i], "--fire") == 0) fire = argv[++i];
        else if (strcmp(argv[i], "--fire-every") == 0) fire_every = atof(argv[++i]);
        else if (strcmp(argv[i], "--aim-left") == 0) aim_left = argv[++i];
        else if (strcmp(argv[i], "--aim-right") == 0) aim_right = argv[++i];
        else usage();
    }
    if (i >= argc) usage();

    Grabber g;
    if (!grabber_open(&g)) {
        fprintf(stderr, "xwatch: cannot open the display with the shared-memory extension\n");
        return 1;
    }
    size_t n = (size_t)g.w * g.h;
    uint32_t* empty = malloc(n * 4);
    uint32_t* prev = malloc(n * 4);
    uint32_t* cur = malloc(n * 4);
    uint32_t* candidate = malloc(n * 4);
    grab(&g, empty);

    double t0 = now_s();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(2, 1); /* our stdout carries only the figures */
        execvp(argv[i], argv + i);
        _exit(127);
    }

    /* Start-up: 20 ms polls. The first picture is the first poll that is not blank; the settled picture
     * is the first of a run of polls that each change less than --still percent of the drawn area
     * (idle animations keep changing a little) for the whole settle time. */
    const double poll = 0.020;
    const int trace = getenv("XWATCH_TRACE") != NULL; /* one line per poll, to tune the thresholds */
    double first_t = -1, start_t = -1, candidate_t = -1;
    int have_prev = 0, status;
    for (double next = t0; now_s() - t0 < timeout; next += poll) {
        sleep_until(next);
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "xwatch: the program ended before it settled\n");
            return 1;
        }
        double t = now_s();
        grab(&g, cur);
        size_t drawn;
        int ok = is_drawn(cur, empty, n, &drawn);
        size_t diff = have_prev ? count_diff(cur, prev, n) : n;
        int still = have_prev && ok && (double)diff * 100 < still_pct * (double)drawn;
        if (ok && first_t < 0) first_t = t;
        if (trace) fprintf(stderr, "xwatch: %6.0f ms drawn %zu changed %zu\n", (t - t0) * 1000, drawn, diff);
        if (!still) {
            candidate_t = ok ? t : -1;
            if (ok) memcpy(candidate, cur, n * 4);
        } else if (candidate_t >= 0 && t - candidate_t >= settle) {
            start_t = candidate_t;
            break;
        }
        uint32_t* s = prev;
        prev = cur;
        cur = s;
        have_prev = 1;
    }
    if (start_t < 0) {
        fprintf(stderr, "xwatch: the picture did not settle within %.0f s\n", timeout);
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        return 1;
    }
    printf("first_ms=%.0f\nsettled_ms=%.0f\n", (first_t - t0) * 1000, (start_t - t0) * 1000);
    if (picture) save_ppm(picture, candidate, g.w, g.h);
    fflush(stdout);

    if (after_start && system(after_start) != 0) fprintf(stderr, "xwatch: --after-start failed\n");
    Player player;
    if (!player_open(&player, g.dpy, fire, aim_left, aim_right, fire_every)) return 1;
    player_run_until(&player, start_t + warm);

    int damage_event, damage_error;
    if (!XDamageQueryExtension(g.dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "xwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    printf("rss_kb=%ld\n", rss_kb(pid));
    Damage damage = XDamageCreate(g.dpy, g.root, XDamageReportRawRectangles);
    XSync(g.dpy, False);
    double cpu0 = cpu_s(pid), w0 = now_s();
    size_t cap = 100000, frames = 0;
    double* gaps = malloc(cap * sizeof *gaps);
    double last_change = -1, end = w0 + sample;
    int fd = ConnectionNumber(g.dpy);
    for (double t = now_s(); t < end; t = now_s()) {
        while (XPending(g.dpy)) {
            XEvent e;
            XNextEvent(g.dpy, &e);
            if (e.type != damage_event + XDamageNotify) continue;
            /* The rectangles of one present arrive back to back; a gap of 3 ms starts a new frame. */
            double at = now_s();
            if (last_change < 0 || at - last_change > 0.003) {
                if (last_change >= 0 && frames - 1 < cap) gaps[frames - 1] = at - last_change;
                ++frames;
            }
            last_change = at;
        }
        double wake = player_next(&player) < end ? player_next(&player) : end;
        double wait = wake - now_s();
        if (wait > 0) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            struct timeval tv = {(time_t)wait, (suseconds_t)((wait - (double)(time_t)wait) * 1e6)};
            select(fd + 1, &readable, NULL, NULL, &tv);
        }
        player_step(&player);
    }
    double cpu1 = cpu_s(pid), w1 = now_s();
    XDamageDestroy(g.dpy, damage);
    if (last_picture) {
        grab(&g, cur);
        save_ppm(last_picture, cur, g.w, g.h);
    }
    player_close(&player);
    size_t ngaps = frames > 1 ? (frames - 1 < cap ? frames - 1 : cap) : 0;
    double p99 = 0;
    if (ngaps) {
        qsort(gaps, ngaps, sizeof *gaps, cmp_double);
        size_t k = (size_t)((double)ngaps * 0.99);
        p99 = gaps[k < ngaps ? k : ngaps - 1];
    }
    printf("seen_frames=%zu\nseen_fps=%.1f\nseen_p99_ms=%.1f\n", frames, (double)frames / (w1 - w0), p99 * 1000);
    printf("cpu_ms=%.0f\ncpu_per_s=%.0f\n", (cpu1 - cpu0) * 1000, (cpu1 - cpu0) * 1000 / (w1 - w0));
    fflush(stdout);

    /* The program may quit by itself (a --quit-after); otherwise ask it to. */
    for (int k = 0; k < wait_exit * 10 && waitpid(pid, &status, WNOHANG) == 0; ++k) usleep(100000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        for (int k = 0; k < 30 && waitpid(pid, &status, WNOHANG) == 0; ++k) usleep(100000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    return 0;
}
