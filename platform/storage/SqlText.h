// SQL text that can only come from a literal in the code, so no statement is ever built from input.
#pragma once

#include <cstddef>
#include <string_view>

namespace wl {

// Values go through binds ("?" placeholders); the statement text itself is fixed at compile time.
class SqlText {
public:
    template <std::size_t N>
    consteval SqlText(const char (&text)[N]) : text_(text, N - 1) {}  // NOLINT: implicit by design

    constexpr std::string_view View() const { return text_; }

private:
    std::string_view text_;
};

}  // namespace wl
