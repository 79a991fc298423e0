// The engine's debug log: log, warning and error lines go to every installed sink, from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

enum class LogLevel { Log, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveSink. The console sink is installed by default.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Console output on or off (tests keep it quiet unless asked).
    static void SetConsoleEnabled(bool enabled);
};

// Collects every log line while it lives; tests use it to check the game's own texts.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;  // a copy: lines may arrive from another thread meanwhile
    bool Contains(std::string_view text) const;           // any line equal to text
    bool ContainsSubstring(std::string_view text) const;  // any line containing text
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int token_ = 0;
};

}  // namespace wl
