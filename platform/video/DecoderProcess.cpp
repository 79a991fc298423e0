// DecoderProcess over posix_spawn and two pipes, each wait bounded by poll.
#include "platform/video/DecoderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/base/Statics.h"

extern char** environ;

namespace wl {

namespace {

std::string& ProgramOverride() {
    static std::string path;
    return path;
}

// The decoder started ahead and the clip it was started on.
struct WarmDecoder {
    std::string clipPath;
    std::unique_ptr<DecoderProcess> process;
};
WarmDecoder& WarmSlot() {
    static auto* warm = new WarmDecoder();  // never destroyed: a decoder left at exit ends with its input
    return *warm;
}
StaticReset reset{[] {
    ProgramOverride().clear();
    DecoderProcess::DropWarm();
}};

// Waits out a decoder whose input closed (killing it when it takes longer than the grace, at once when it hung)
// and reaps it.
void Reap(pid_t pid, bool hung) {
    if (!hung) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DecoderProcess::kExitGraceMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// What an answer that is not the decoder's protocol (a broken stream, another program) is told as.
constexpr const char* kGarbled = "its decoder's answer cannot be read";

// Room for a whole 640 x 360 frame in the pipe.
constexpr int kPipeBytes = 1 << 20;

// A decoder gone away must not take the game with it: writing to its closed input gives EPIPE, not SIGPIPE.
// A handler the game installed itself is left alone.
void IgnoreBrokenPipes() {
    static const bool once = [] {
        struct sigaction old {};
        if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) ::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)once;
}

}  // namespace

void DecoderProcess::UseProgram(std::string path) { ProgramOverride() = std::move(path); }

std::vector<std::string> DecoderProcess::Candidates() {
    if (!ProgramOverride().empty()) return {ProgramOverride()};
    namespace fs = std::filesystem;
    const fs::path exe = Application::ExecutableDir();
    std::vector<std::string> out;
    for (const fs::path& p : {exe / clip::kDecoderName, exe / ".." / "lib" / "wordloom" / clip::kDecoderName,
                              exe / ".." / clip::kDecoderName})
        out.push_back(p.lexically_normal().string());
    return out;
}

void DecoderProcess::Warm(const std::string& clipPath) {
    if (Warmed(clipPath)) return;
    DropWarm();
    std::string why;
    auto process = Start(clipPath, why);  // a failure is told when the clip is wanted
    WarmSlot() = WarmDecoder{clipPath, std::move(process)};
}

void DecoderProcess::DropWarm() { WarmSlot() = WarmDecoder{}; }

bool DecoderProcess::Warmed(const std::string& clipPath) {
    return WarmSlot().process != nullptr && WarmSlot().clipPath == clipPath;
}

std::unique_ptr<DecoderProcess> DecoderProcess::Start(const std::string& clipPath, std::string& why) {
    if (Warmed(clipPath)) return std::move(WarmSlot().process);
    std::string program;
    std::string looked;
    for (const std::string& c : Candidates()) {
        if (::access(c.c_str(), X_OK) == 0) {
            program = c;
            break;
        }
        looked += (looked.empty() ? "" : ", ") + c;
    }
    if (program.empty()) {
        why = std::string("its decoder ") + clip::kDecoderName + " was not found (looked for " + looked + ")";
        return nullptr;
    }
    IgnoreBrokenPipes();

    int in[2] = {-1, -1}, out[2] = {-1, -1};  // [0] read end, [1] write end; close-on-exec, so no other child holds them
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        why = std::string("its decoder cannot be started (") + std::strerror(errno) + ")";
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) ::close(fd);
        return nullptr;
    }
    // The decoder hands a frame over in one write (best effort: the system may allow less).
    ::fcntl(out[0], F_SETPIPE_SZ, kPipeBytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Nothing else the game has open (its fonts, pictures, logs, other programs' pipes) goes with it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The decoder starts with the signals as a fresh program has them, whatever the game ignores or blocks.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, mask;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&mask);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &mask);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string arg = clipPath;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        why = "its decoder " + program + " cannot be started (" + std::strerror(rc) + ")";
        ::close(in[1]);
        ::close(out[0]);
        return nullptr;
    }
    return std::unique_ptr<DecoderProcess>(new DecoderProcess(pid, in[1], out[0]));
}

DecoderProcess::~DecoderProcess() {
    ::close(input_);  // the end of its input: a healthy decoder ends now
    ::close(output_);
    if (reaped_ || ::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    // Ending takes it a few milliseconds (the codec libraries go with it): waited for off the game's thread.
    std::thread(Reap, pid_, hung_).detach();
}

std::string DecoderProcess::Ended() {
    int status = 0;
    // Its output closed, so it is ending: give it the grace an ending decoder gets to be reaped.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kExitGraceMs);
    for (;;) {
        pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) break;
        if (r < 0 && errno != EINTR) {  // reaped elsewhere: nothing more to learn of it
            reaped_ = true;
            return "its decoder ended";
        }
        if (std::chrono::steady_clock::now() >= deadline) return "its decoder closed its output";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reaped_ = true;
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        return "its decoder was ended by signal " + std::to_string(sig) + " (" + ::strsignal(sig) + ")";
    }
    return "its decoder ended with exit status " + std::to_string(WEXITSTATUS(status));
}

bool DecoderProcess::Read(void* data, size_t size, std::string& why) {
    auto* p = static_cast<char*>(data);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    while (size > 0) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{output_, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&fd, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            hung_ = true;
            char text[64];
            std::snprintf(text, sizeof text, "its decoder did not answer within %g s", kAnswerTimeoutMs / 1000.0);
            why = text;
            return false;
        }
        const ssize_t n = ready < 0 ? -1 : ::read(output_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("its decoder cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        if (n == 0) {
            why = Ended();
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string DecoderProcess::ReadReason(uint32_t length) {
    if (length > clip::kMaxText) return kGarbled;
    std::string text(length, '\0'), why;
    if (!Read(text.data(), length, why)) return why;
    return length > 0 ? text : "its decoder gave no reason";
}

bool DecoderProcess::ReadHeader(clip::ClipHeader& header, std::string& why) {
    if (haveHeader_) {
        header = header_;
        return true;
    }
    if (!Read(&header, sizeof header, why)) return false;
    if (header.magic != clip::kMagic) {
        why = kGarbled;
        return false;
    }
    if (!header.ok) {
        why = ReadReason(header.textLength);
        return false;
    }
    if (header.width == 0 || header.height == 0 || header.width > clip::kMaxSide || header.height > clip::kMaxSide ||
        header.frameCount == 0 || !std::isfinite(header.frameRate) || header.frameRate <= 0) {
        why = kGarbled;
        return false;
    }
    header_ = header;
    haveHeader_ = true;
    return true;
}

long DecoderProcess::ReadFrame(long f, uint8_t* pixels, int pitch, std::string& why) {
    clip::ClipHeader header;
    if (!ReadHeader(header, why)) return -1;
    clip::FrameRequest request{static_cast<int32_t>(f)};
    ssize_t sent;
    while ((sent = ::write(input_, &request, sizeof request)) < 0 && errno == EINTR) {
    }
    if (sent != static_cast<ssize_t>(sizeof request)) {
        // A write to a decoder that has gone fails with EPIPE; its exit status says more.
        why = errno == EPIPE ? Ended() : std::string("its decoder cannot be asked (") + std::strerror(errno) + ")";
        return -1;
    }
    clip::FrameAnswer answer;
    if (!Read(&answer, sizeof answer, why)) return -1;
    if (answer.frame < 0) {
        why = ReadReason(answer.textLength);
        return -1;
    }
    if (answer.frame >= static_cast<int32_t>(header.frameCount)) {
        why = kGarbled;
        return -1;
    }
    const size_t row = static_cast<size_t>(header.width) * 4;
    if (static_cast<size_t>(pitch) == row) {
        if (!Read(pixels, row * header.height, why)) return -1;
    } else {
        for (uint32_t y = 0; y < header.height; ++y)
            if (!Read(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), row, why)) return -1;
    }
    return answer.frame;
}

}  // namespace wl
