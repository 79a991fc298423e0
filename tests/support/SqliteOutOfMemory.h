// SQLite with no memory to spare, for the length of a scope: every statement then fails with an error, the way
// a look-up fails on a lock or an I/O error, on a connection that is already open.
#pragma once

#include <sqlite3.h>

namespace wltest {

class SqliteOutOfMemory {
public:
    SqliteOutOfMemory() : previous_(sqlite3_hard_heap_limit64(1)) {}
    ~SqliteOutOfMemory() { sqlite3_hard_heap_limit64(previous_); }
    SqliteOutOfMemory(const SqliteOutOfMemory&) = delete;
    SqliteOutOfMemory& operator=(const SqliteOutOfMemory&) = delete;

private:
    sqlite3_int64 previous_;
};

}  // namespace wltest
