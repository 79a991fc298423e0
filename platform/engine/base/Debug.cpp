// The engine's debug log and its sinks.
#include "platform/engine/base/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace wl {
namespace {

struct SinkEntry {
    int token;
    Debug::Sink sink;
};

struct LogState {
    // Background writers log too: lines are written one at a time, and a sink may log again.
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextToken = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::string text(message);
    if (state.console) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
        std::fprintf(level == LogLevel::Log ? stdout : stderr, "%s%s\n", prefix, text.c_str());
    }
    // Sinks may add or remove sinks while they run: iterate over a copy.
    auto sinks = state.sinks;
    for (auto& entry : sinks) entry.sink(level, text);
}

int Debug::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.sinks.push_back({token, std::move(sink)});
    return token;
}

void Debug::RemoveSink(int token) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const SinkEntry& e) { return e.token == token; }),
                sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

LogCapture::LogCapture() {
    token_ = Debug::AddSink([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Debug::RemoveSink(token_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace wl
