#pragma once
#include <sys/resource.h>

#include <csignal>

// A full disk for this process, without root: while it lives, no file the process writes may grow
// beyond `room` bytes (the file-size limit); a write past it fails with EFBIG instead of raising
// SIGXFSZ, as a write to a full disk fails with ENOSPC. Existing files are left as they are.
// Keep it short: it holds for every file of the process, a test database's among them.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
